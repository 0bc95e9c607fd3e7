#pragma once

#include <string>

namespace kestrova::sql {
class Error;
}

namespace kestrova::wemba {

/// What an error manager keeps for one thread.
struct ErrorStatusClass {
    std::string procedureName;
};

/// Tells the user of the errors of tables and lists, naming the procedure that is running.
class ErrorClass {
public:
    enum Id { DeleteNotAllowed = 14, InsertNotAllowed = 23, RecordGone = 35 };
    using StatusOfThread = ErrorStatusClass& (*)();

    void Init(StatusOfThread status) { status_ = status; }

    void SetProcedureName(const std::string& name = {}) { status_().procedureName = name; }
    std::string GetProcedureName() const { return status_().procedureName; }

    void Throw(Id error) const;
    void Throw(const sql::Error& error) const;

private:
    static ErrorStatusClass& OwnStatus();
    void Show(const std::string& text) const;

    StatusOfThread status_ = OwnStatus;
};

/// The manager of everything that was not given another: that of the thread's running window, or else the program's.
ErrorClass& DefaultErrors();
void SetDefaultErrors(ErrorClass* errors);

/// While it lives, a procedure is the calling thread's running one.
class RunningProcedure {
public:
    RunningProcedure(ErrorClass& errors, const std::string& name);
    RunningProcedure(const RunningProcedure&) = delete;
    RunningProcedure& operator=(const RunningProcedure&) = delete;
    ~RunningProcedure();

private:
    ErrorClass* callersErrors_;
    std::string callersName_;
};

} // namespace kestrova::wemba

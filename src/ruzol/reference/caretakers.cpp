/*
 * Lists and edits the employees who can be caretakers. The list opens the form for a single
 * record, and the form stamps who entered or changed it. Before a change it searches other tables
 * for the employee, to decide whether the ID may still be edited.
 */
#include "ruzol/windows/caretakers.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/shared/guarded_list.h"
#include "ruzol/shared/pass_through.h"

namespace kestrova::ruzol {
namespace {

struct EmployeeReference {
    const char* table;
    /// The column that names an employee, or the two that do.
    const char* columns;
};

// The array size has to match the entries: with fewer rows the rest would hold null pointers,
// which IsInUse would put into its queries.
constexpr std::array<EmployeeReference, 11> EmployeeReferences{{
    {"CATRHDR", "EmployeeID"},
    {"FA_Trans", "OldCaretakerID, NewCaretakerID"},
    {"FA_Item", "CaretakerID"},
    {"INLoadSheet", "DriverID, AssistantID"},
    {"PRTransHdr", "RequestorID"},
    {"MF_OrderHdr", "RequestorID"},
    {"MF_OrderPurchase", "RequestorID"},
    {"MF_PRTransHdr", "RequestorID"},
    {"MF_ShiftDtl", "EmployeeID"},
    {"FA_Category", "CaretakerID"},
    {"KVDispatch", "DriverID, AssistantID"},
}};

/// A table that cannot be read is reported, and counts as not naming the employee.
bool IsInUse(const std::string& employeeId) {
    bool inUse = false;
    for (const auto& [table, columns] : EmployeeReferences) {
        // The ID is looked for among the columns, so one condition serves a table with one or two
        // of them, as in ID in (DriverID, AssistantID).
        const std::string query = sql::format("select first 1 from DBA.{} where {} in ({})", sql::Fragment{table},
                                              employeeId, sql::Fragment{columns});
        // The probe runs for each table even after a hit, so all that cannot be read are reported.
        inUse |= Probe(query, OnError::Box()) == Answer::Yes;
    }
    return inUse;
}

class CaretakerForm : public FormProcedure {
public:
    explicit CaretakerForm(CaretakerFormWindow& w) : FormProcedure("fTFAKVEmployee", w, KVEM), w_(w) {
        SetTitles("New Caretaker", "Change Caretaker");
        Require({w.employeeId});
    }

private:
    void PrimeFields() override {
        KVEM.EntryUser = GLO.CURRENTLOGIN;
        // Date and time come from the server, not from the clock of the workstation.
        KVEM.RegisterDate_DATE = ServerDate(OnError::FileError());
        KVEM.RegisterDate_TIME = ServerTime(OnError::FileError());
    }

    Level Init() override {
        // A new record skips the search. An ID that is in use is locked because the rows that name
        // it would otherwise lose their employee.
        w_.employeeId.disable(Request == RequestChange && IsInUse(KVEM.EmployeeID));
        return Level::Proceed;
    }

    Level TakeCompleted() override {
        // Set before the base class completes the form, so that it is saved with the record.
        if (Request == RequestChange)
            KVEM.ChangeUser = GLO.CURRENTLOGIN;
        return FormProcedure::TakeCompleted();
    }

    CaretakerFormWindow& w_;
};

} // namespace

void TFA_KVEMPLOYEE() {
    CaretakerListWindow w;
    GuardedList procedure("TFA_KVEmployee", w, KVEM, FTFAKVEMPLOYEE);
    procedure.Run();
}

void FTFAKVEMPLOYEE() {
    CaretakerFormWindow w;
    CaretakerForm(w).Run();
}

} // namespace kestrova::ruzol

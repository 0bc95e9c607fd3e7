#pragma once

#include "ruzol/frame/procedure.h"
#include "ruzol/shared/counted_window.h"
#include "ruzol/shared/pass_through.h"
#include "ruzol/shared/rights.h"

namespace kestrova::ruzol {

/// Whether a process must not run: the obstacle is there, and the refusal is shown, or asking for it has failed.
bool Blocked(Answer obstacle, const std::string& refusal, const std::string& caption = "Warning",
             MessageIcon icon = IconWarning);

/// Whether the date lies in the period that was read into KVP.
bool InPeriod(Date date);

/// The frame of the period-end windows: each is guarded, works on the current period, and runs one stored routine.
class Process : public Procedure {
public:
    /// The access key is also the procedure's name.
    Process(const std::string& accessKey, Window& processWindow, const std::string& rightsList = "Access");

    /// Otherwise the focus goes to the first that is blank.
    bool FilledIn(const std::vector<std::reference_wrapper<BoundControl>>& fields);
    /// Ends the window with its work not done.
    Level GiveUp();
    /// Calls the routine, tells how it went, and ends the window either way.
    Level Conclude(const std::string& call, const OnError& onError, const std::string& success,
                   const std::string& caption);

    const int period = GLO.CURRENTPERIOD;
    Rights rights;

private:
    CountedWindow counted_{*this};
};

/// Shows on a window's progress line what is being done, and afterwards puts the line back as it was.
class Progress {
public:
    Progress(Window& window, Label& line, const std::string& text);
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    ~Progress();

    void Show(const std::string& text);

private:
    Window& window_;
    Label& line_;
    std::string idleText_;
    bool shownWhileIdle_;
};

} // namespace kestrova::ruzol

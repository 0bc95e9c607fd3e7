/*
 * Carries the steps that the period-end windows share, from checking input to running a stored
 * routine and reporting on it. A window refuses through Blocked, leaves early through GiveUp and
 * finishes through Conclude, while a Progress object on the stack keeps the user informed.
 */
#include "ruzol/period/process.h"

#include "ruzol/transactions/refusals.h"

#include <algorithm>

namespace kestrova::ruzol {

bool Blocked(Answer obstacle, const std::string& refusal, const std::string& caption, MessageIcon icon) {
    return !RefuseIf(obstacle, refusal, caption, icon);
}

bool InPeriod(Date date) {
    // Both end dates belong to the period.
    return KVP.StartDate <= date && KVP.EndDate >= date;
}

Process::Process(const std::string& accessKey, Window& processWindow, const std::string& rightsList)
    : Procedure(accessKey, processWindow), rights(*this, accessKey, rightsList) {}

bool Process::FilledIn(const std::vector<std::reference_wrapper<BoundControl>>& fields) {
    const auto blank = std::find_if(fields.begin(), fields.end(), std::mem_fn(&BoundControl::blank));
    if (blank != fields.end())
        window.select(*blank);
    return blank == fields.end();
}

Level Process::GiveUp() {
    Close(ResponseCancelled);
    return Level::Stop;
}

Level Process::Conclude(const std::string& call, const OnError& onError, const std::string& success,
                        const std::string& caption) {
    // The error handler does the reporting on failure, so the window is then closed as cancelled
    // without a second message.
    if (!SqlPassThrough(call, onError))
        return GiveUp();
    Message(success, caption, IconInfo);
    return Level::End;
}

// The caption and visibility are read before Show overwrites them, since the destructor needs the
// former state.
Progress::Progress(Window& window, Label& line, const std::string& text)
    : window_(window), line_(line), idleText_(line.caption()), shownWhileIdle_(line.visible()) {
    Show(text);
}

void Progress::Show(const std::string& text) {
    line_.setCaption(text);
    line_.show();
    // Redraws at once, because callers go straight on to a database call that holds up the window.
    window_.display();
}

Progress::~Progress() {
    line_.setCaption(idleText_);
    line_.show(shownWhileIdle_);
}

} // namespace kestrova::ruzol

/*
 * Turns the bit mask that access::ds_Allowed gives for a window's key into answers about named
 * rights, and applies them to controls through a list of rules. A right's position in the '|' list
 * is its bit, so the order of the names must not change. Admit reads and applies the rights at
 * opening; later the mask is refreshed on focus, and the rules run again after an event.
 */
#include "ruzol/shared/rights.h"

#include "sql/connection.h"

#include <algorithm>

namespace kestrova::ruzol {
namespace {

constexpr std::size_t Places = 32;

} // namespace

Rights::Rights(WindowManager& manager, std::string accessKey, const std::string& rightsList)
    : WindowComponent(manager), accessKey_(std::move(accessKey)), names_(split(rightsList, "|")) {
    // Short lists are filled up with empty names. In "Access||Print" Access has bit 0 and Print
    // bit 2.
    names_.resize(Places);
}

void Rights::Switches(const std::string& right, Off how, Control& control) {
    Derive(how, control, [this, right] { return Holds(right); });
}

void Rights::GuardUpdates(UpdateButtons& buttons, const std::string& suffix, Off how) {
    Switches("Insert" + suffix, how, buttons.insert);
    Switches("Change" + suffix, how, buttons.change);
    Switches("Delete" + suffix, how, buttons.remove);
}

void Rights::Derive(Off how, Control& control, std::function<bool()> allowed) {
    rules_.push_back({how, control, std::move(allowed)});
}

bool Rights::Holds(const std::string& right) const {
    const auto place = std::find(names_.begin(), names_.end(), right);
    // A misspelt name throws instead of passing for a right that is missing.
    if (place == names_.end())
        throw std::logic_error(accessKey_ + " has no right " + right);
    return ((rightsMask_ >> (place - names_.begin())) & 1U) != 0;
}

void Rights::ReadRights() {
    rightsMask_ = access::ds_Allowed(AppNumQueue, accessKey_);
}

void Rights::ApplyRights() const {
    // Rules that allow are passed on as well, so a right that has come back is no longer denied.
    for (const Rule& rule : rules_)
        rule.control.deny(rule.how, !rule.allowed());
}

bool Rights::Admit() {
    ReadRights();
    ApplyRights();
    if (!Holds("Access"))
        access::ds_AccessMessage("AccessRestricted");
    return Holds("Access");
}

Level Rights::TakeEvent(const Event& event) {
    CheckRightsEditorKey(event);
    try {
        if (event.kind == Event::GainFocus)
            ReadRights();
    } catch (const sql::Error&) {
        // The rights stay as they were. A box would give the focus back and so come again for ever.
    }
    return Level::Proceed;
}

void Rights::CheckRightsEditorKey(const Event& event) const {
    if (event.kind == Event::AlertKey && event.key == Key::CtrlF8)
        access::ds_SetAccess(AppNumQueue, accessKey_, fmt::format("{}", fmt::join(names_, "|")));
}

// Works without a Rights object, so another window's right can be tested while that window is
// closed.
bool HoldsRightOf(const std::string& accessKey, const std::string& rightsList, const std::string& right) {
    const std::vector<std::string> names = split(rightsList, "|");
    const auto place = std::find(names.begin(), names.end(), right);
    if (place == names.end())
        throw std::logic_error(accessKey + " has no right " + right);
    return ((access::ds_Allowed(AppNumQueue, accessKey) >> (place - names.begin())) & 1U) != 0;
}

bool IsSupervisor() {
    return access::ds_CurrentLevel(AppNumQueue) == access::SupervisorLevel;
}

} // namespace kestrova::ruzol

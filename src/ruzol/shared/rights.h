#pragma once

#include "ruzol/windows/list_window.h"
#include "wemba/window_manager.h"

namespace kestrova::ruzol {

/// Guards a window. Without the first right, "Access", it does not open; each other missing right switches its control
/// off, and only ever takes away. Rights are read again whenever the window gains the focus, and Ctrl+F8 opens their
/// editor.
class Rights : public WindowComponent {
public:
    /// The list is the names of the rights joined by '|'. An empty place keeps its bit.
    Rights(WindowManager& manager, std::string accessKey, const std::string& rightsList = "Access");

    void Disables(const std::string& right, Control& control) { Switches(right, Off::Disable, control); }
    void Hides(const std::string& right, Control& control) { Switches(right, Off::Hide, control); }
    void MakesReadOnly(const std::string& right, Control& control) { Switches(right, Off::ReadOnly, control); }
    /// For the three rights "Insert", "Change" and "Delete", each followed by the suffix.
    void GuardUpdates(UpdateButtons& buttons, const std::string& suffix = {}, Off how = Off::Disable);
    /// A rule of the window's own making over its rights, applied with them after every event.
    void Derive(Off how, Control& control, std::function<bool()> allowed);

    bool Holds(const std::string& right) const;
    void ReadRights();

private:
    struct Rule {
        Off how;
        Control& control;
        std::function<bool()> allowed;
    };

    bool Admit() override;
    Level TakeEvent(const Event& event) override;
    void AfterEvent() override { ApplyRights(); }

    void Switches(const std::string& right, Off how, Control& control);
    void ApplyRights() const;
    void CheckRightsEditorKey(const Event& event) const;

    std::string accessKey_;
    std::vector<std::string> names_;
    access::RightsMask rightsMask_ = 0;
    std::vector<Rule> rules_;
};

/// Whether the signed-on user holds the right of another window, read now. The list is that window's.
bool HoldsRightOf(const std::string& accessKey, const std::string& rightsList, const std::string& right);

/// Whether the signed-on user is at SupervisorLevel.
bool IsSupervisor();

} // namespace kestrova::ruzol

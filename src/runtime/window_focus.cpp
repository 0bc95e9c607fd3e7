// Where a window's focus may go, and how a check sends it back with a warning.
#include "runtime/window.h"

#include "runtime/message.h"

#include <algorithm>

namespace kestrova::runtime {

void Window::select(Control& control) {
    ++selections_;
    ++placements_;
    for (Control* inner = &control; inner->container_ != nullptr; inner = inner->container_)
        if (auto* sheet = dynamic_cast<Sheet*>(inner->container_))
            sheet->chosen_ = inner;
    if (&control != focus_ && canFocus(control)) {
        typed_.reset();
        focus_ = &control;
        post({Event::Selected, focus_});
    }
}

bool Window::refuse(const std::string& reason, Control& control) {
    Message(reason, title, IconWarning);
    select(control);
    return false;
}

/// The user's own move, which the checks of the field being left can refuse.
bool Window::moveTo(Control& control) {
    if (&control == focus_)
        return true;
    if (!leaveField() || !canFocus(control))
        return false;
    focus_ = &control;
    return deliver({Event::Selected, focus_}) || focus_ == &control;
}

void Window::tab(int direction) {
    if (!leaveField())
        return;
    ++placements_;
    if (Control* next = nextStop(direction))
        moveTo(*next);
}

bool Window::onScreen(const Control& control) const {
    for (const Control* inner = &control; inner->container_ != nullptr; inner = inner->container_)
        if (const auto* sheet = dynamic_cast<const Sheet*>(inner->container_); sheet && sheet->front() != inner)
            return false;
    return control.visible();
}

bool Window::canFocus(const Control& control) const {
    using enum ControlKind;
    constexpr std::array kinds{Entry, TextBox, Check, Drop, Button, List, Sheet};
    return std::find(kinds.begin(), kinds.end(), control.kind()) != kinds.end() && indexOf(&control) >= 0 &&
           control.enabled() && onScreen(control);
}

Control* Window::nextStop(int direction) const {
    const auto count = static_cast<int>(controls_.size());
    for (int step = 1; step <= count; ++step) {
        Control* candidate =
            controls_[static_cast<std::size_t>((indexOf(focus_) + direction * step + 2 * count) % count)];
        const auto* sheet = dynamic_cast<const Sheet*>(candidate);
        // A sheet is a stop so that the keyboard can reach its tabs, but no place to start.
        const bool passed = candidate->options_.skip || candidate->readOnly() ||
                            (sheet != nullptr && (sheet->tabs_.size() < 2 || focus_ == nullptr));
        if (!passed && canFocus(*candidate))
            return candidate;
    }
    return nullptr;
}

/// Gives a new window its focus, and moves it off a control that was switched off.
void Window::keepFocusUsable() {
    if (closed_ || (focus_ != nullptr && canFocus(*focus_)))
        return;
    typed_.reset();
    focus_ = nextStop(1);
    ++placements_;
    if (focus_ != nullptr) {
        deliver({Event::Selected, focus_});
        deliverPosted();
    }
}

} // namespace kestrova::runtime

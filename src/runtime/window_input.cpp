// How a window turns what the user does into events.
#include "runtime/window.h"

namespace kestrova::runtime {

// Input names its control by position in controls_, so text for a control other than the focused
// one, or an index out of range, is dropped.
void Window::take(const Input& input) {
    // The complaint about unfit text goes with the user's next action, but not when the window
    // merely regains the focus.
    if (input.kind != Input::Kind::GainFocus)
        hint_.clear();

    switch (input.kind) {
    case Input::Kind::Type:
        if (indexOf(focus_) == input.control && input.control >= 0 && dynamic_cast<Entry*>(focus_) != nullptr &&
            focus_->editable())
            typed_ = input.text;
        break;
    case Input::Kind::Key:
        takeKey(input.key);
        break;
    case Input::Kind::Command:
        // Ditto and Refresh reach the handler while text is still being typed. The other commands
        // first leave the field, and are dropped when its checks refuse.
        if (input.command == Command::Ditto || input.command == Command::Refresh || leaveField())
            deliver({.kind = Event::Toolbar, .command = input.command});
        break;
    case Input::Kind::Close:
        deliver({Event::CloseWindow});
        break;
    case Input::Kind::GainFocus:
        deliver({Event::GainFocus});
        break;
    default:
        if (input.control >= 0 && static_cast<std::size_t>(input.control) < controls_.size())
            takeControlInput(input, *controls_[static_cast<std::size_t>(input.control)]);
    }
}

void Window::takeControlInput(const Input& input, Control& control) {
    if (!onScreen(control) || !control.enabled())
        return;
    // Sorting moves the focus first and is dropped when the current field cannot be left;
    // scrolling leaves the focus and the typed text alone.
    if (input.kind == Input::Kind::Focus)
        moveTo(control);
    else if (input.kind == Input::Kind::Press)
        click(control);
    else if (input.kind == Input::Kind::Choose)
        choose(control, input.index);
    else if (input.kind == Input::Kind::Sort && moveTo(control))
        deliver({Event::HeaderClick, &control, input.index});
    else if (input.kind == Input::Kind::Scroll)
        deliver({Event::Scroll, &control, input.index});
}

void Window::takeKey(Key key) {
    // Without a focus, Label stands in as a kind that matches neither List nor Button, so Enter
    // falls through to the default button.
    const ControlKind focused = focus_ != nullptr ? focus_->kind() : ControlKind::Label;
    if (key == Key::Tab || key == Key::ShiftTab)
        tab(key == Key::Tab ? 1 : -1);
    else if (key == Key::Escape)
        deliver({Event::CloseWindow});
    else if (key != Key::Enter || focused == ControlKind::List)
        deliver({.kind = Event::AlertKey, .control = focus_, .key = key});
    else if (focused == ControlKind::Button)
        click(*focus_);
    else if (defaultButton != nullptr)
        click(*defaultButton);
    else
        leaveField();
}

void Window::click(Control& control) {
    auto* const lookup = dynamic_cast<LookupButton*>(&control);
    auto* const check = dynamic_cast<Check*>(&control);
    // Cancel works wherever the focus is, and whatever stands in its field.
    if (&control == cancelButton)
        return press(control);
    // While its own entry has the focus, the look-up button does not take it, so the typed text
    // can serve the look-up. From elsewhere the other field must be left first.
    if (lookup != nullptr && (&lookup->entry() == focus_ || moveTo(control))) {
        lookUpTyped(*lookup);
    } else if (check != nullptr && !check->readOnly() && moveTo(control) && control.editable()) {
        check->variable().assign(check->blank());
        deliver({Event::Accepted, check});
    } else if (control.kind() == ControlKind::Button && lookup == nullptr && moveTo(control)) {
        press(control);
    }
}

void Window::lookUpTyped(LookupButton& button) {
    if (typed_ && !storeTyped())
        return;
    press(button);
    // Storing the text raised no Accepted, so the entry's event is queued here, after the button's
    // own handler has run.
    post({Event::Accepted, &button.entry()});
}

void Window::press(Control& button) {
    if (button.reachable())
        deliver({Event::Accepted, &button});
}

void Window::choose(Control& control, int index) {
    // A negative index becomes a huge unsigned number, so -1 fails both size tests below.
    const auto at = static_cast<std::size_t>(index);
    if (control.readOnly() || !moveTo(control))
        return;
    if (auto* drop = dynamic_cast<Drop*>(&control); drop != nullptr && at < drop->choices().size()) {
        drop->variable().assign(drop->choices()[at].value);
        deliver({Event::Accepted, drop});
    } else if (auto* sheet = dynamic_cast<Sheet*>(&control); sheet != nullptr && at < sheet->tabs_.size()) {
        // A tab that is switched off stays behind, though the sheet already has the focus by now.
        if (!sheet->tabs_[at]->editable())
            return;
        sheet->chosen_ = sheet->tabs_[at];
        deliver({Event::NewSelection, sheet});
    } else if (control.kind() == ControlKind::List) {
        deliver({Event::RowChosen, &control, index});
    }
}

void Window::type(std::string text) {
    typed_ = std::move(text);
    ++placements_;
}

/// Text that does not fit stays where it is, and the variable keeps its value.
bool Window::storeTyped() {
    // Needs typed_ to be set and the focus to be on an Entry, since a failed reference cast
    // throws.
    auto& entry = dynamic_cast<Entry&>(*focus_);
    const Reading reading = entry.read(*typed_);
    hint_ = reading.complaint;
    if (!hint_.empty()) {
        ++placements_;
        return false;
    }
    entry.variable().assign(reading.value);
    // Cleared before Accepted is delivered, so that leaving the field again from a handler does
    // not store and accept it twice.
    typed_.reset();
    return true;
}

/// True when the focus may move on.
bool Window::leaveField() {
    if (!typed_)
        return true;
    if (!storeTyped())
        return false;
    // A handler may return true and still call select(). If the count goes from 5 to 6, the focus
    // has been placed elsewhere and the user's move is given up.
    const unsigned before = selections_;
    const bool accepted = deliver({Event::Accepted, focus_});
    deliverPosted();
    return accepted && selections_ == before && !closed_;
}

} // namespace kestrova::runtime

/*
 * Runs a window on its chain. arrange() collects the controls, and run() then alternates between
 * delivering events to the handler and waiting for input, until the window is closed. A control's
 * index in `controls_` is its number in both the layout and the frame, so the two must come from
 * the same arrangement. The window holds plain pointers to its controls, which must outlive their
 * use here.
 */
#include "runtime/window.h"

#include "runtime/chain.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace kestrova::runtime {
namespace {

// Atomic, so that windows made on different threads get different ids.
std::atomic<int> lastWindowId = 0;

bool isField(const Control& control) {
    return dynamic_cast<const BoundControl*>(&control) != nullptr && control.kind() != ControlKind::Display;
}

} // namespace

Window::Window(std::string caption, WindowStyle look) : title(std::move(caption)), id_(++lastWindowId), style_(look) {}

void Window::arrange(const Item& contents) {
    controls_.clear();
    layout_ = std::make_shared<const Layout>(place(contents, nullptr));
}

Layout Window::place(const Item& item, Control* container) {
    Layout layout{item.kind, -1, item.text};
    if (item.control != nullptr) {
        layout.control = static_cast<int>(controls_.size());
        controls_.push_back(item.control);
        item.control->container_ = container;
        if (auto* sheet = dynamic_cast<Sheet*>(container))
            sheet->tabs_.push_back(item.control);
    }
    // A row or column is no container itself, so controls inside it belong to the nearest control
    // around it.
    for (const Item& child : item.children)
        layout.children.push_back(place(child, item.control != nullptr ? item.control : container));
    return layout;
}

int Window::indexOf(const Control* control) const {
    const auto found = std::find(controls_.begin(), controls_.end(), control);
    return found == controls_.end() ? -1 : static_cast<int>(found - controls_.begin());
}

Frame Window::frame() const {
    Frame frame{id_, style_, title, icon, layout_, {}, indexOf(focus_), placements_, hint_, {}};
    for (const Control* control : controls_) {
        ControlState& state = frame.controls.emplace_back(control->state());
        state.isDefault = control == defaultButton;
        // Pending typed text takes the place of the focused control's own text in the frame.
        if (control == focus_ && typed_)
            state.text = *typed_;
    }
    if (commands)
        frame.commands = commands();
    return frame;
}

void Window::run(Handler handler) {
    handler_ = std::move(handler);
    Chain& chain = Chain::current();
    chain.push(*this);
    // Pops the chain on every way out of run(), an exception included.
    const std::unique_ptr<Chain, void (*)(Chain*)> popAtEnd(&chain, [](Chain* pushed) { pushed->pop(); });

    // Goes to the front so that the handler sees it before anything posted ahead of run().
    posted_.push_front({Event::OpenWindow});
    while (true) {
        deliverPosted();
        keepFocusUsable();
        if (closed_)
            return;
        display();
        // Input for another window is passed over.
        if (const Input input = chain.nextInput(); input.window == id_)
            take(input);
    }
}

void Window::display() {
    Chain::current().showTop();
}

void Window::post(const Event& event) {
    if (std::find(posted_.begin(), posted_.end(), event) == posted_.end())
        posted_.push_back(event);
}

/// True when what the user began may go on.
bool Window::deliver(const Event& event) {
    if (event.kind == Event::Accepted && !event.control->takesAccepted())
        return false;
    const unsigned before = selections_;
    // Even if the handler returns true, a change of `selections_` during the call or a closed
    // window stops the action.
    return handler_(event) && selections_ == before && !closed_;
}

void Window::deliverPosted() {
    while (!posted_.empty() && !closed_) {
        // The event is copied and removed before delivery, because the handler may post an equal
        // one, which post() would drop while this one was still queued.
        const Event event = posted_.front();
        posted_.pop_front();
        deliver(event);
    }
}

bool Window::acceptAll() {
    acceptingAll_ = true;
    const std::unique_ptr<bool, void (*)(bool*)> resetAtEnd(&acceptingAll_, [](bool* flag) { *flag = false; });
    return std::all_of(controls_.begin(), controls_.end(), [this](Control* control) {
        const bool on = isField(*control) && control->visible() && control->takesAccepted();
        // Controls that are not on count as accepted. The first refusal ends the walk, and later
        // fields get no event.
        return !on || deliver({Event::Accepted, control});
    });
}

} // namespace kestrova::runtime

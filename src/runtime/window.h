#pragma once

#include "runtime/controls.h"
#include "runtime/input.h"
#include "runtime/layout.h"
#include "runtime/list.h"

#include <deque>
#include <optional>

namespace kestrova::runtime {

struct Event {
    enum Kind {
        OpenWindow,
        /// A wish to close, which the handler grants by calling close().
        CloseWindow,
        GainFocus,
        /// A button was pressed, a box ticked, an entry of a drop list chosen, or a changed field left.
        Accepted,
        /// A control got the focus.
        Selected,
        /// Another row of a list is selected, or another tab of a sheet is in front.
        NewSelection,
        AlertKey,
        Toolbar,
        /// The user clicked row number `index` of a list.
        RowChosen,
        HeaderClick,
        Scroll,
    };

    Kind kind;
    Control* control = nullptr;
    int index = 0;
    Key key = Key::None;
    Command command = Command::Refresh;

    bool is(Kind wanted, const Control& of) const { return kind == wanted && control == &of; }
    bool operator==(const Event&) const = default;
};

/// A window as a plain model: controls, the focus, what is being typed, and a queue of events. A window structure
/// derives from it, has its controls as members, and arranges them in its constructor.
class Window {
public:
    /// Gives false to drop the event, and with it the rest of what the user began, such as leaving the field.
    using Handler = std::function<bool(const Event&)>;

    explicit Window(std::string caption = {}, WindowStyle look = WindowStyle::Normal);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window() = default;

    /// Shows the window and hands its events to the handler until it is closed.
    void run(Handler handler);
    void close() { closed_ = true; }
    /// Shows the window as it is now, in the middle of a long piece of work. Between events that needs no call.
    void display();

    /// Queues an event, unless the same one is queued already.
    void post(const Event& event);
    /// Moves the focus, bringing the control's tab to the front. It ends a pass over all fields.
    void select(Control& control);
    /// Warns under the window's title and selects the control; false, for a check to return.
    bool refuse(const std::string& reason, Control& control);
    Control* focus() const { return focus_; }
    /// Puts text into the entry that has the focus, as if the user had typed it.
    void type(std::string text);
    /// The user has typed something that is not in its variable yet.
    bool hasTypedText() const { return typed_.has_value(); }
    /// Presses a button for a key or the toolbar.
    void press(Control& button);

    /// Accepts every field that is on once more, in screen order; false when one of them stops the pass.
    bool acceptAll();
    bool acceptingAll() const { return acceptingAll_; }

    /// In screen order.
    const std::vector<Control*>& controls() const { return controls_; }
    /// False for a control on a tab that is not in front.
    bool onScreen(const Control& control) const;
    int id() const { return id_; }
    Frame frame() const;

    std::string title;
    std::string icon = "tev-gear.ico";
    /// What Enter presses.
    Control* defaultButton = nullptr;
    /// Pressing it, like closing the window, leaves what is being typed unchecked.
    Control* cancelButton = nullptr;
    /// What the toolbar may offer now.
    std::function<std::vector<Command>()> commands;

protected:
    void arrange(const Item& contents);

private:
    Layout place(const Item& item, Control* container);
    int indexOf(const Control* control) const;

    void take(const Input& input);
    void takeControlInput(const Input& input, Control& control);
    void takeKey(Key key);
    void click(Control& control);
    void choose(Control& control, int index);
    void lookUpTyped(LookupButton& button);
    bool deliver(const Event& event);
    void deliverPosted();

    bool storeTyped();
    bool leaveField();
    bool moveTo(Control& control);
    void tab(int direction);
    bool canFocus(const Control& control) const;
    Control* nextStop(int direction) const;
    void keepFocusUsable();

    int id_;
    WindowStyle style_;
    std::shared_ptr<const Layout> layout_;
    std::vector<Control*> controls_;
    Handler handler_;
    std::deque<Event> posted_;
    Control* focus_ = nullptr;
    std::optional<std::string> typed_;
    std::string hint_;
    /// Counts the calls of select(), by which a handler overrules what the user began.
    unsigned selections_ = 0;
    unsigned placements_ = 0;
    bool acceptingAll_ = false;
    bool closed_ = false;
};

} // namespace kestrova::runtime

#pragma once

#include "support/headless_screen.h"
#include "wemba/globals.h"

namespace kestrova::test {

using runtime::Command;
using runtime::Key;

/// A message box as it was shown. A line break in its text reads '|'.
struct Box {
    std::string text;
    std::string caption{};
    runtime::MessageIcon icon = runtime::IconNone;

    bool operator==(const Box&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Box& box);
};

/// Works the window that is on top as a person would, naming controls by their use-names. Whatever a person could not
/// do throws and so fails the test: using a control that is missing, hidden or off, or one behind a message box.
class User {
public:
    /// The procedure may first fill buffers and afterwards read them: they belong to its thread.
    void open(std::function<void()> procedure, wemba::RequestCode request = wemba::RequestNone);

    /// Goes into an entry, turning to its tab first, and types over its text.
    void type(const std::string& entry, const std::string& text);
    /// Types, and leaves the entry with the Tab key.
    void enter(const std::string& entry, const std::string& text);
    void press(const std::string& buttonOrCheck);
    /// The entry of a drop list with that text.
    void choose(const std::string& drop, const std::string& text);
    void turnTo(const std::string& tab);
    /// Clicks the first row that has a cell with that text.
    void selectRow(const std::string& cell, const std::string& list = "?LIST");
    /// In a lookup: clicks that row and presses Select.
    void pick(const std::string& cell);
    void clickHeader(const std::string& header, const std::string& list = "?LIST");
    /// Scrolls a list to the end (1) or the start (-1) of the rows that it holds.
    void scroll(int direction, const std::string& list = "?LIST");
    void key(Key key);
    void toolbar(Command command);
    void send(runtime::Input input);

    /// Reads the message box and presses one of its buttons: by default OK, No or Continue.
    Box answer(const std::string& button = {});
    Box confirm() { return answer("?YES"); }
    /// Closes a file dialog with that path, or a preview; any text there means that the document was printed.
    void reply(const std::string& text);

    const runtime::Frame& frame() const;
    const runtime::ControlState& control(const std::string& name) const;
    std::string title() const { return frame().title; }
    std::string text(const std::string& name) const { return control(name).text; }
    bool enabled(const std::string& name) const { return control(name).enabled; }
    bool visible(const std::string& name) const { return control(name).visible; }
    /// The use-name of the control that has the focus.
    std::string focus() const;
    /// The rows that a list holds, the cells of each joined by '|'.
    std::vector<std::string> rows(const std::string& list = "?LIST") const;
    std::vector<std::string> column(const std::string& header, const std::string& list = "?LIST") const;
    std::string selectedRow(const std::string& list = "?LIST") const;

    bool boxIsOpen() const;
    bool finished() const { return screen_->finished; }
    /// What the procedure left in GlobalResponse.
    wemba::ResponseCode response() const { return response_; }
    HeadlessScreen& screen() const { return *screen_; }

private:
    int indexOf(const std::string& name) const;
    int columnOf(const std::string& header, const std::string& list) const;
    int reach(const std::string& name);
    Box box() const;

    wemba::ResponseCode response_ = wemba::ResponseNone;
    std::unique_ptr<HeadlessScreen> screen_;
};

} // namespace kestrova::test

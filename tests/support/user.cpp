/*
 * Turns steps that name controls into inputs for a HeadlessScreen, and reads the outcome from the
 * last of its frames. open() has to come first, since it makes the screen that runs the procedure.
 * An action then finds its control in the top frame, checks that it can be used, turns the tabs
 * that lead to it and sends the input. Indices hold for one frame only, so they are looked up
 * again after an input that may have changed it.
 */
#include "support/user.h"

#include <algorithm>
#include <ostream>

namespace kestrova::test {

using namespace runtime;

namespace {

template <class... Arguments>
[[noreturn]] void fail(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
    throw std::runtime_error(fmt::format(pattern, std::forward<Arguments>(arguments)...));
}

// Gives the place of the first element that passes the test, or -1 for none, which callers check
// before they use it as an index.
template <class Range, class Test>
int placeIn(const Range& range, Test test) {
    const auto found = std::find_if(range.begin(), range.end(), test);
    return found == range.end() ? -1 : static_cast<int>(found - range.begin());
}

/// Whether the control stands in this part of the layout; if so, adds the tabs that lead to it, innermost first.
bool findTabs(const Frame& frame, const Layout& layout, int control, std::vector<Input>& turns) {
    // The place among a sheet's children is the number of the tab. Turns are added on the way back
    // out of the recursion: for a control on tab 2 of a sheet that lies on tab 1 of another, first
    // 2, then 1.
    for (int place = 0; const Layout& child : layout.children) {
        if (findTabs(frame, child, control, turns)) {
            const ControlState* sheet = layout.control < 0 ? nullptr : &frame.controls.at(layout.control);
            if (sheet != nullptr && sheet->kind == ControlKind::Sheet && sheet->chosen != place)
                turns.push_back({Input::Kind::Choose, 0, layout.control, place});
            return true;
        }
        ++place;
    }
    return layout.control == control;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << fmt::format("[{}] (icon {}) {}", box.caption, static_cast<int>(box.icon), box.text);
}

void User::open(std::function<void()> procedure, wemba::RequestCode request) {
    // The old screen must go before the new one is made. The assignment alone would build the
    // second while the first still existed.
    screen_.reset();
    screen_ = std::make_unique<HeadlessScreen>([this, procedure = std::move(procedure), request] {
        // Request and response are handled beside the call itself, in the thread that runs the
        // procedure. response_ therefore changes only once the procedure has returned.
        wemba::GlobalRequest = request;
        procedure();
        response_ = wemba::GlobalResponse;
    });
}

const Frame& User::frame() const {
    if (screen_->frames.empty())
        fail("no window is open");
    return screen_->frames.back();
}

int User::indexOf(const std::string& name) const {
    const int index = placeIn(frame().controls, [&](const ControlState& control) { return control.name == name; });
    // An open box is the top frame, so the controls of the window beneath it are not found.
    // Quoting the box tells more than calling the control missing.
    if (index < 0 && boxIsOpen())
        fail("{} is behind the box [{}] {}", name, box().caption, box().text);
    if (index < 0)
        fail("the window \"{}\" has no {}", title(), name);
    return index;
}

const ControlState& User::control(const std::string& name) const {
    return frame().controls.at(indexOf(name));
}

int User::reach(const std::string& name) {
    if (!visible(name) || !enabled(name) || control(name).readOnly)
        fail("{} is hidden, disabled or read-only", name);
    std::vector<Input> turns;
    findTabs(frame(), *frame().layout, indexOf(name), turns);
    // Sent in reverse, because an outer sheet has to be turned before the sheet inside it.
    std::for_each(turns.rbegin(), turns.rend(), [this](const Input& turn) { send(turn); });
    return indexOf(name);
}

void User::send(Input input) {
    if (finished())
        fail("the procedure has ended");
    screen_->send(std::move(input));
}

void User::type(const std::string& entry, const std::string& text) {
    send({Input::Kind::Focus, 0, reach(entry)});
    // The focus can stay where it was. Stopping here keeps the text from being sent to an entry
    // without the focus, and shows the frame's hint.
    if (frame().focus != indexOf(entry))
        fail("the focus stays on {} and does not go to {}. {}", focus(), entry, frame().hint);
    send({Input::Kind::Type, 0, indexOf(entry), 0, text});
}

void User::enter(const std::string& entry, const std::string& text) {
    type(entry, text);
    key(Key::Tab);
}

void User::press(const std::string& buttonOrCheck) {
    send({Input::Kind::Press, 0, reach(buttonOrCheck)});
}

void User::choose(const std::string& drop, const std::string& text) {
    const int place = placeIn(control(drop).choices, [&](const std::string& choice) { return choice == text; });
    if (place < 0)
        fail("{} offers no \"{}\", only: {}", drop, text, fmt::join(control(drop).choices, ", "));
    send({Input::Kind::Choose, 0, reach(drop), place});
}

void User::turnTo(const std::string& tab) {
    // reach() already sends the turn, so no input of its own is needed. A tab that is in front
    // sends nothing.
    reach(tab);
}

void User::selectRow(const std::string& cell, const std::string& list) {
    const int index = reach(list);
    // Taken only after reach(), whose inputs may replace the frame that this reference points
    // into.
    const ListState& state = control(list).list;
    const int place = placeIn(*state.rows, [&](const Cells& row) { return std::ranges::count(row, cell) > 0; });
    if (place < 0)
        fail("{} has no row with \"{}\", only:\n{}", list, cell, fmt::join(rows(list), "\n"));
    // The rows held begin at number firstRow, and the input wants the number in the whole list:
    // place 2 with firstRow 40 is sent as 42.
    send({Input::Kind::Choose, 0, index, state.firstRow + place});
}

void User::pick(const std::string& cell) {
    selectRow(cell);
    press("?SELECT");
}

int User::columnOf(const std::string& header, const std::string& list) const {
    const int place = placeIn(control(list).list.heads, [&](const ColumnHead& head) { return head.text == header; });
    if (place < 0)
        fail("{} has no column \"{}\"", list, header);
    return place;
}

void User::clickHeader(const std::string& header, const std::string& list) {
    // Braces evaluate from left to right, so the tabs are turned before columnOf() reads the
    // frame.
    send({Input::Kind::Sort, 0, reach(list), columnOf(header, list)});
}

void User::scroll(int direction, const std::string& list) {
    send({Input::Kind::Scroll, 0, reach(list), direction});
}

void User::key(Key key) {
    send({.kind = Input::Kind::Key, .key = key});
}

void User::toolbar(Command command) {
    send({.kind = Input::Kind::Command, .command = command});
}

bool User::boxIsOpen() const {
    // May be asked before open(), so the screen and its frames are checked first; frame() would
    // throw without one.
    return screen_ && !screen_->frames.empty() && frame().style == WindowStyle::Message;
}

Box User::box() const {
    if (!boxIsOpen())
        fail("no message box is open");
    // Must follow the values of MessageIcon, because the place found is cast to it.
    constexpr std::array icons{"", "error", "warning", "question", "info"};
    const int icon = placeIn(icons, [this](const char* name) { return frame().icon == name; });
    return {replaceAll(text("?MESSAGE"), '\n', "|"), title(), static_cast<MessageIcon>(icon)};
}

Box User::answer(const std::string& button) {
    // Read before the button is pressed, since the box is gone afterwards.
    Box shown = box();
    button.empty() ? key(Key::Enter) : press(button);
    return shown;
}

void User::reply(const std::string& text) {
    if (!screen_->choosingFile && !screen_->document)
        fail("neither a file dialog nor a preview is open");
    send({.kind = Input::Kind::Answer, .text = text});
}

std::string User::focus() const {
    return frame().focus < 0 ? "" : frame().controls.at(frame().focus).name;
}

std::vector<std::string> User::rows(const std::string& list) const {
    std::vector<std::string> lines;
    for (const Cells& row : *control(list).list.rows)
        lines.push_back(fmt::format("{}", fmt::join(row, "|")));
    return lines;
}

std::vector<std::string> User::column(const std::string& header, const std::string& list) const {
    std::vector<std::string> cells;
    for (const Cells& row : *control(list).list.rows)
        cells.push_back(row.at(columnOf(header, list)));
    return cells;
}

std::string User::selectedRow(const std::string& list) const {
    const int selected = control(list).list.selected;
    // An index into the rows held, so firstRow is not added as it is in selectRow().
    return selected < 0 ? "" : rows(list).at(selected);
}

} // namespace kestrova::test

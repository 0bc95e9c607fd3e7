/*
 * Ties a list control to the pages and the reader behind it. Clicks, keys and toolbar commands
 * become moves of the pages, and nearly all of them run through Show, which then loads the
 * selected row into the table's buffers, refreshes the control and posts NewSelection. Commands
 * that have a button press it, and the update buttons open the form through RunUpdate. The filter
 * can be set before Open without reading anything; from Open on, a new filter or a reset reads the
 * rows again.
 */
#include "wemba/sql_list.h"

#include "sql/connection.h"

#include <algorithm>
#include <map>

namespace kestrova::wemba {
namespace {

// Less than the 60 rows of a page, so the single Extend in MoveSelection is enough for a step of
// this size.
constexpr int RowsPerKeyPage = 15;

} // namespace

QBRSQL1::QBRSQL1(WindowManager& manager, List& list, FileManager& table)
    : WindowComponent(manager), list_(list), reader_(table, list.columns()) {}

void QBRSQL1::SetGlobalFilter(std::string filter) {
    reader_.SetFilter(std::move(filter));
    if (open_)
        Show([this] { pages_.ShowFirst(); });
}

void QBRSQL1::ForceHeaderClick(Variable& field) {
    // The order that a list opens in was not asked for, so asking for it does not reverse it.
    reader_.descending = orderAsked_ && reader_.sortField == &field && !reader_.descending;
    // Set only after the line above has compared it with the former field. Once an order has been
    // asked for, a click on the same field turns it round, while another field starts ascending.
    reader_.sortField = &field;
    orderAsked_ = true;
    // The list starts again from its first row, because the positions of the rows held belong to
    // the former order.
    Show([this] { pages_.ShowFirst(); });
}

void QBRSQL1::Search(const std::string& text) {
    reader_.search = text;
    Show([this] { pages_.ShowFirst(); });
}

void QBRSQL1::InitUpdate(Button& insert, Button& change, Button& remove, Call form) {
    insertButton_ = &insert;
    changeButton_ = &change;
    deleteButton_ = &remove;
    form_ = std::move(form);
    // Change and delete need a row, so their handlers load the selected one afresh and answer Stop
    // when there is none. Insert needs no row and gets no handler.
    manager_.OnAccepted(change, [this] { return RequireRow(); });
    manager_.OnAccepted(remove, [this] { return RequireRow(); });
}

void QBRSQL1::InitSelect(Button& select, Variable* locate) {
    selectButton_ = &select;
    locate_ = locate;
    select.show(SelectMode());
    // The window ends only in select mode and with the row freshly loaded, since the buffers are
    // what hands the choice to the caller.
    manager_.OnAccepted(select,
                        [this] { return SelectMode() && RequireRow() == Level::Proceed ? Level::End : Level::Stop; });
}

void QBRSQL1::OnRowAction(Button& button, Handler action) {
    manager_.OnAccepted(button, [this, action = std::move(action)] {
        if (RequireRow() != Level::Proceed)
            return Level::Stop;
        // The action runs with the selected row in the buffers. Its answer is kept until the
        // manager has been reset, so that the window shows what the action changed.
        const Level level = action();
        manager_.Reset();
        return level;
    });
}

void QBRSQL1::OnSelection(Handler handler) {
    manager_.On(Event::NewSelection, list_, std::move(handler));
}

void QBRSQL1::Open() {
    open_ = true;
    // InitUpdate sets the three buttons together, so testing one of them is enough.
    if (insertButton_ != nullptr && manager_.Request == RequestView)
        disable({*insertButton_, *changeButton_, *deleteButton_});
    // The buffers must be saved before Show, which overwrites them with the selected row.
    if (SelectMode())
        callersBuffers_ = reader_.view.Save();
    Show([this] { SelectMode() ? ShowCallersValue() : pages_.ShowFirst(); });
}

void QBRSQL1::ShowCallersValue() {
    Variable& field = locate_ != nullptr ? *locate_ : *reader_.sortField;
    std::optional<ListRow> row;
    // The sort field may find a near match: with rows A, B and D in ascending order, the value C
    // selects D. Any other field must agree exactly, or the list opens at its first row.
    if (!field.blank())
        row = &field == reader_.sortField ? reader_.FindNearest() : reader_.Find({field});
    row ? pages_.ShowAround(*row) : pages_.ShowFirst();
}

void QBRSQL1::Kill() {
    // After a completed selection the buffers keep the chosen row. Otherwise the caller gets back
    // what it had when the list opened.
    if (SelectMode() && manager_.Response != ResponseCompleted)
        reader_.view.Restore(callersBuffers_);
}

void QBRSQL1::Reset(bool) {
    ResetQueue();
}

void QBRSQL1::ResetQueue() {
    if (open_)
        Show([this] { pages_.Reload(false); });
}

bool QBRSQL1::Update() {
    // The row is read again from the database, as the one held may be out of date. If there is
    // none, the buffers are cleared, so that they do not go on showing an earlier row.
    if (HasRow() && reader_.Load(*pages_.Selected()))
        return true;
    reader_.view.Clear();
    return false;
}

/// Makes a move, and brings the control and the buffers in line with it.
void QBRSQL1::Show(const std::function<void()>& move) {
    // A failed read is reported here and the steps below still run, so the control shows what the
    // pages hold at that point.
    try {
        move();
        Update();
    } catch (const sql::Error& error) {
        manager_.Errors->Throw(error);
    }
    pages_.Describe(list_.contents);
    DescribeOrder();
    // Posted even if the same row is still selected, because its contents may have changed. The
    // handlers given to OnSelection depend on it.
    manager_.window.post({Event::NewSelection, &list_});
}

/// The heading of the column that the list is sorted by shows it from the start; a field that no column shows, none.
void QBRSQL1::DescribeOrder() {
    const auto& columns = list_.columns();
    const auto shown = std::find_if(columns.begin(), columns.end(),
                                    [this](const Column& column) { return &column.source.get() == reader_.sortField; });
    list_.contents.sortColumn = shown == columns.end() ? -1 : static_cast<int>(shown - columns.begin());
    list_.contents.descending = reader_.descending;
}

Level QBRSQL1::RequireRow() {
    if (!HasRow())
        return Level::Stop;
    if (Update())
        return Level::Proceed;
    // The list still shows a row that the database no longer has, so the user is told and the list
    // is read again.
    manager_.Errors->Throw(ErrorClass::RecordGone);
    ResetQueue();
    return Level::Stop;
}

Level QBRSQL1::TakeEvent(const Event& event) {
    if (event.control == &list_)
        return TakeListEvent(event);
    if (event.kind == Event::Toolbar && TakesToolbar())
        TakeCommand(event.command);
    if (event.kind == Event::Accepted && event.control == insertButton_)
        RunUpdate(RequestInsert);
    if (event.kind == Event::Accepted && event.control == changeButton_)
        RunUpdate(RequestChange);
    if (event.kind == Event::Accepted && event.control == deleteButton_)
        RunUpdate(RequestDelete);
    return Level::Proceed;
}

Level QBRSQL1::TakeListEvent(const Event& event) {
    // A negative index turns into a huge number here, so the single comparison with the column
    // count below rejects it as well.
    const auto column = static_cast<std::size_t>(event.index);
    if (event.kind == Event::RowChosen) {
        Show([&] { pages_.SelectNumber(event.index); });
    } else if (event.kind == Event::Selected) {
        // The empty move loads this list's row again, since another list on the same table may
        // have filled the buffers meanwhile.
        Show([] {});
    } else if (event.kind == Event::HeaderClick && column < list_.columns().size()) {
        ForceHeaderClick(list_.columns()[column].source);
    } else if (event.kind == Event::Scroll) {
        // Scrolling leaves the selection and the buffers alone, so it does without Show and posts
        // no NewSelection.
        pages_.Extend(event.index > 0 ? ListReader::Forward : ListReader::Backward);
        pages_.Describe(list_.contents);
    } else if (event.kind == Event::AlertKey) {
        TakeKey(event.key);
    }
    return Level::Proceed;
}

void QBRSQL1::TakeKey(Key key) {
    static const std::map<Key, Command> commands{
        {Key::Home, Command::First},    {Key::PageUp, Command::PageUp},     {Key::Up, Command::Up},
        {Key::Down, Command::Down},     {Key::PageDown, Command::PageDown}, {Key::End, Command::Last},
        {Key::Insert, Command::Insert}, {Key::Delete, Command::Delete}};
    // In select mode a double click chooses the row, whereas Enter still prefers the change button
    // where there is one and selects only without it.
    if (commands.contains(key))
        TakeCommand(commands.at(key));
    else if (key == Key::DoubleClick)
        TakeCommand(SelectMode() ? Command::Select : Command::Change);
    else if (key == Key::Enter)
        TakeCommand(changeButton_ != nullptr ? Command::Change : Command::Select);
}

void QBRSQL1::TakeCommand(Command command) {
    static const std::map<Command, int> steps{
        {Command::PageUp, -RowsPerKeyPage}, {Command::Up, -1}, {Command::Down, 1}, {Command::PageDown, RowsPerKeyPage}};
    // Pressing the button, instead of calling RunUpdate, sends a key or toolbar command the same
    // way as a click, with the handlers that check the row. Without a button, Insert, Change,
    // Delete and Select match no branch and do nothing.
    if (Button* button = ButtonFor(command))
        manager_.window.press(*button);
    else if (steps.contains(command))
        Show([&] { pages_.MoveSelection(steps.at(command)); });
    else if (command == Command::First)
        Show([this] { pages_.ShowFirst(); });
    else if (command == Command::Last)
        Show([this] { pages_.ShowLast(); });
}

Button* QBRSQL1::ButtonFor(Command command) const {
    switch (command) {
    case Command::Insert:
        return insertButton_;
    case Command::Change:
        return changeButton_;
    case Command::Delete:
        return deleteButton_;
    case Command::Select:
        // Outside select mode the command finds no button, even if InitSelect has been given one.
        return SelectMode() ? selectButton_ : nullptr;
    default:
        return nullptr;
    }
}

/// Of several lists the toolbar serves the one with the focus, and otherwise the first that is on the screen.
bool QBRSQL1::TakesToolbar() const {
    const Window& window = manager_.window;
    const auto isShownList = [&](const Control* control) {
        return control != nullptr && control->kind() == ControlKind::List && window.onScreen(*control);
    };
    const auto first = std::find_if(window.controls().begin(), window.controls().end(), isShownList);
    // A list that has the focus decides alone. If the focus is on an entry, the first list on the
    // screen answers, so that two lists do not both take one command.
    const bool active =
        isShownList(window.focus()) ? window.focus() == &list_ : first != window.controls().end() && *first == &list_;
    return ToolbarTarget && active && list_.enabled();
}

void QBRSQL1::AddCommands(std::vector<Command>& commands) const {
    using enum Command;
    // Offered before the toolbar test, so a list that the toolbar does not serve still allows a
    // refresh.
    commands.push_back(Refresh);
    if (!TakesToolbar())
        return;
    commands.insert(commands.end(), {First, PageUp, Up, Down, PageDown, Last});
    for (const Command command : {Insert, Change, Delete, Select})
        if (const Button* button = ButtonFor(command); button != nullptr && button->reachable())
            commands.push_back(command);
}

bool QBRSQL1::CallUpdate(RequestCode request) {
    return WindowManager::Perform(request, form_);
}

void QBRSQL1::RunUpdate(RequestCode request) {
    const bool completed = CallUpdate(request);
    Show([&] {
        // A new row is looked up by the primary key in the buffers. If the filter or the search
        // hides it, Find returns nothing and the list is just reloaded.
        const auto added =
            completed && request == RequestInsert ? reader_.Find(reader_.view.Primary().Key()) : std::nullopt;
        // After a completed change the selection keeps its place and does not follow the row: if
        // the row at index 4 now sorts to index 20, index 4 stays selected. After a deletion or a
        // cancelled form it follows the row while that exists.
        added ? pages_.ShowAround(*added) : pages_.Reload(completed && request == RequestChange);
    });
    // The focus goes back to the list, so the keys work on it again, unless the list is not on the
    // screen.
    if (manager_.window.onScreen(list_))
        manager_.window.select(list_);
}

} // namespace kestrova::wemba

/*
 * Runs the whole program against a test database and works it with real key, mouse and menu
 * events. Helpers that act look up their target in the front window and then call settle(), so the
 * next step finds the program at rest. A target that is missing, hidden or disabled ends the test
 * with an exception that says what was sought. Fixtures with a database of their own pass a
 * callback, which takes the place of openTestDatabase().
 */
#include "qt/program_test.h"

#include "host/installer.h"
#include "support/waiting.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace kestrova::test {
namespace {

// A disabled action counts as missing. The '&' that marks a shortcut letter is removed first, so
// "&Register" is found as "Register".
QAction& actionNamed(const QList<QAction*>& actions, const QString& text) {
    for (QAction* action : actions)
        if (action->text().remove('&') == text && action->isEnabled())
            return *action;
    throw std::runtime_error("the menu does not offer " + text.toStdString());
}

} // namespace

ProgramTest::ProgramTest(Contents contents) : ProgramTest(contents, [this] { openTestDatabase(); }) {}

// The callback may use the database member, which therefore has to be built before the program.
ProgramTest::ProgramTest(Contents contents, std::function<void()> openDatabase)
    : database(contents), program([openDatabase = std::move(openDatabase)] {
          RUZOL_INIT(nullptr, nullptr);
          // The login is global and would otherwise carry over from an earlier test in the same
          // process.
          GLO.CURRENTLOGIN.clear();
          openDatabase();
      }) {
    program.show();
    program.activateWindow();
    settle();
}

void ProgramTest::openTestDatabase() {
    host::install(database.target(), host::Company::AsItIs);
    UseDatabase(database.target());
}

// Moves the end of each recorded wait to the present, so a test can sign on again at once.
void ProgramTest::letWaitsPass() {
    database.execute("update sec.sign_on_failures set next_try = now()");
}

// Roles belong to the whole PostgreSQL server and not to one database. The database's name in the
// role keeps tests on the same server apart.
std::string ProgramTest::desk() {
    return "desk_" + database.value("select current_database()");
}

void ProgramTest::createDesk() {
    database.execute("create role " + desk() + " login in role kestrova_desk");
}

std::string ProgramTest::asDesk() {
    return database.target() + " user=" + desk();
}

// Fixtures call this from their destructors, where an escaping exception would end the process.
void ProgramTest::dropDesk() noexcept {
    try {
        database.execute("drop role " + desk());
    } catch (const std::exception&) {
        // It goes with the server.
    }
}

void ProgramTest::settle() {
    // A chain that ends sets off the next step on a later turn of the event loop.
    const QDeadlineTimer patience(Patience);
    // Three quiet turns in a row are needed, and a busy one starts the count again: quiet, busy,
    // quiet, quiet, quiet counts 1, 0, 1, 2, 3.
    for (int quietTurns = 0; quietTurns < 3; quietTurns = program.desktop().busy() ? 0 : quietTurns + 1) {
        if (patience.hasExpired())
            giveUp(fmt::format("The program never settled: {} was still busy after {} seconds.",
                               program.desktop().activeView() != nullptr ? describeFront() : "the desktop",
                               Patience.count()));
        QTest::qWait(1);
    }
}

// Expects the cursor in the login entry: Tab moves on to the password and Return confirms.
void ProgramTest::signOnAs(const std::string& login, const std::string& password) {
    type(QString::fromStdString(login + "\t" + password + "\n"));
}

void ProgramTest::menu(const QString& title, const QString& choice) {
    startFromMenu(title, choice);
    settle();
}

// Returns without settling, for tests that look at the program while it is still at work.
void ProgramTest::startFromMenu(const QString& title, const QString& choice) {
    actionNamed(actionNamed(program.menuBar()->actions(), title).menu()->actions(), choice).trigger();
}

void ProgramTest::sendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QTest::sendKeyEvent(QTest::Click, program.windowHandle(), key, text, modifiers, 0);
}

void ProgramTest::type(const QString& keys) {
    // Qt's codes for letters and digits equal the upper-case character, so 'a' is sent as 65,
    // Qt::Key_A. These three characters have codes of their own.
    static const std::map<QChar, int> special{{'\t', Qt::Key_Tab}, {'\n', Qt::Key_Return}, {'\x1b', Qt::Key_Escape}};
    // As QTest delivers keys, but without the turn of the event loop that it takes after each, in which a quick window
    // would catch up with the typing.
    for (const QChar key : keys)
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            qt_handleKeyEvent(program.windowHandle(), type,
                              special.contains(key) ? special.at(key) : key.toUpper().unicode(), {}, key);
    settle();
}

void ProgramTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    sendKey(key, {}, modifiers);
    settle();
}

// Turns to the tabs that hold the widget before checking it, since a widget on a tab behind
// another is not visible.
QWidget& ProgramTest::reach(const QString& name) {
    QWidget& target = widget(name);
    for (const QTabWidget* sheet : front().findChildren<QTabWidget*>())
        for (int tab = 0; tab < sheet->count(); ++tab)
            if (sheet->widget(tab)->isAncestorOf(&target) && tab != sheet->currentIndex())
                QTest::mouseClick(sheet->tabBar(), Qt::LeftButton, {}, sheet->tabBar()->tabRect(tab).center());
    settle();
    if (!target.isVisible() || !target.isEnabled())
        throw std::runtime_error(name.toStdString() + " is off in " + describeFront());
    return target;
}

void ProgramTest::click(const QString& name) {
    QWidget& target = reach(name);
    // Clicks near the left edge, because a wide check box reacts only over its box and label and
    // not over the blank space beside them.
    QTest::mouseClick(&target, Qt::LeftButton, {}, {8, target.height() / 2});
    settle();
}

void ProgramTest::enter(const QString& name, const QString& text) {
    // A composite entry has its editor as a child, which has to get the click; a plain one has no
    // child there.
    QWidget* inside = reach(name).childAt(8, 8);
    QTest::mouseClick(inside != nullptr ? inside : &widget(name), Qt::LeftButton);
    settle();
    // Selects the old content so that typing replaces it, and the Tab then leaves the entry. An
    // empty text replaces nothing, so the old content stays.
    press(Qt::Key_A, Qt::ControlModifier);
    type(text + "\t");
}

void ProgramTest::choose(const QString& name, const QString& text) {
    click(name);
    const auto& drop = widget<QComboBox>(name);
    // The first entry that starts with the text is taken. Without one, findText() gives -1 and the
    // index is invalid.
    const QModelIndex entry = drop.model()->index(drop.findText(text, Qt::MatchStartsWith), 0);
    if (!entry.isValid() || !drop.view()->isVisible())
        throw std::runtime_error(name.toStdString() + " does not offer " + text.toStdString());
    drop.view()->setCurrentIndex(entry);
    QTest::keyClick(drop.view(), Qt::Key_Return);
    settle();
}

void ProgramTest::clickRow(const QString& cell, const QString& list) {
    // The cast is unchecked, so the name must be that of a table view.
    auto& table = static_cast<QTableView&>(reach(list));
    for (int number = 0; number < table.model()->columnCount(); ++number) {
        // Searches column by column, so a match further left wins over one in a higher row. An
        // empty table yields no match and ends in the exception.
        const auto found =
            table.model()->match(table.model()->index(0, number), Qt::DisplayRole, cell, 1, Qt::MatchExactly);
        if (found.empty())
            continue;
        // A row outside the visible part has its rectangle outside the viewport too, and the click
        // would miss it.
        table.scrollTo(found.front());
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(found.front()).center());
        return settle();
    }
    throw std::runtime_error(list.toStdString() + " has no row with " + cell.toStdString());
}

std::string ProgramTest::dismiss() {
    // Read before Return is typed, since the label may go with its window.
    std::string message = widget<QLabel>("?MESSAGE").text().toStdString();
    type("\n");
    return message;
}

qt::WindowView& ProgramTest::front() const {
    if (program.desktop().activeView() == nullptr)
        throw std::runtime_error("no window is open");
    return *program.desktop().activeView();
}

std::string ProgramTest::describeFront() const {
    const auto* message = front().findChild<QLabel*>("?MESSAGE");
    return fmt::format("the window \"{}\" {}", title(), message != nullptr ? message->text().toStdString() : "");
}

std::string ProgramTest::text(const QString& entry) const {
    return widget<QLineEdit>(entry).text().toStdString();
}

// Reads the model, so rows that are scrolled out of sight are included.
std::vector<std::string> ProgramTest::column(int number, const QString& list) const {
    const QAbstractItemModel& model = *widget<QTableView>(list).model();
    std::vector<std::string> cells;
    for (int row = 0; row < model.rowCount(); ++row)
        cells.push_back(model.index(row, number).data().toString().toStdString());
    return cells;
}

} // namespace kestrova::test

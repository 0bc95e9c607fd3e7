/*
 * Puts menu, toolbar and status line around the desktop, and hands work to desktop_->start as a
 * pair of functions: the first does the work on the procedure's own thread, the second then brings
 * the window up to date. Starting up chains two such pairs, the opening of the database and the
 * sign-on, and the program ends if the first fails or the second is cancelled. From then on
 * showState, called through onChanged, decides what can be chosen, from signedOn_ and the active
 * view.
 */
#include "host/main_window.h"

#include "host/menu.h"
#include "host/sign_on.h"
#include "qt/images.h"
#include "qt/strings.h"
#include "ruzol/ruzol.h"
#include "sql/connection.h"
#include "wemba/globals.h"
#include "wemba/services.h"

#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace kestrova::host {

using runtime::Command;
using wemba::GLO;

namespace {

struct Tool {
    Command command;
    const char* image;
    const char* tip;
    bool endsGroup = false;
};

// Each command stands here once, because tools_ keeps one action for each; a second entry would
// replace the first there, and showState would no longer reach the first button.
constexpr std::array<Tool, 12> Tools{{
    {Command::First, "first", "First record (Home)"},
    {Command::PageUp, "pageup", "Previous page (Page Up)"},
    {Command::Up, "up", "Previous record"},
    {Command::Down, "down", "Next record"},
    {Command::PageDown, "pagedown", "Next page (Page Down)"},
    {Command::Last, "last", "Last record (End)", true},
    {Command::Insert, "insert", "Insert (Insert)"},
    {Command::Change, "edit", "Change (Enter)"},
    {Command::Delete, "delete", "Delete (Delete)"},
    {Command::Select, "yes3", "Select", true},
    {Command::Ditto, "ditto", "As in the record saved last (Ctrl+')"},
    {Command::Refresh, "refresh", "Read the lists again"},
}};

} // namespace

MainWindow::MainWindow(std::function<void()> openDatabase)
    : desktop_(new qt::Desktop(this)), context_(qt::plainLabel({}, this)) {
    setWindowTitle("Kestrova Fixed-Assets Management");
    setWindowIcon(qt::ownIcon("tev-gear"));
    setCentralWidget(desktop_);
    // With 1366 x 768 available this gives 1280 x 768; the height then equals the screen's, and
    // the window is maximized below.
    resize(QSize(1280, 860).boundedTo(screen()->availableSize()));
    // On a small screen the frame would push the status line over the edge.
    if (height() == screen()->availableSize().height())
        setWindowState(Qt::WindowMaximized);
    context_->setObjectName("context");
    statusBar()->addPermanentWidget(context_);
    // Menus and toolbar come before onChanged is set, since showState uses signOn_, choices_ and
    // tools_, and startUp comes last because its procedure reports through both hooks.
    addMenus();
    addToolbar();
    desktop_->onChanged = [this] { showState(); };
    desktop_->onEndProgram = [this] { end(); };
    startUp(std::move(openDatabase));
}

/// The procedures end first, while what they report to is still there.
MainWindow::~MainWindow() {
    // Left to Qt, the desktop would go in the base class's destructor, when choices_, tools_ and
    // the flags no longer exist.
    delete desktop_;
}

void MainWindow::addMenus() {
    for (const Menu& entry : menus()) {
        QMenu* menu = menuBar()->addMenu(entry.title);
        for (const MenuChoice& choice : entry.choices) {
            if (choice.text == nullptr)
                menu->addSeparator();
            else
                choices_.push_back(menu->addAction(choice.text, [this, choice] {
                    desktop_->start(
                        [this, choice] {
                            choice.procedure();
                            readPeriodState();
                        },
                        [this] {
                            showContext();
                            desktop_->refreshLists();
                        });
                }));
        }
    }
    // Relies on menus() giving the File menu first. Sign On and Quit stay out of choices_: the one
    // has a stricter rule in showState, the other can be chosen before anybody has signed on.
    QMenu* file = menuBar()->actions().front()->menu();
    file->addSeparator();
    signOn_ = file->addAction("&Sign On...", [this] { askForSignOn(); });
    file->addAction("&Quit", QKeySequence("Ctrl+Q"), [this] { close(); });
}

void MainWindow::addToolbar() {
    QToolBar* bar = addToolBar("Toolbar");
    bar->setMovable(false);
    bar->setIconSize({20, 20});
    // Takes the toolbar out of the window's context menu, where it could otherwise be hidden.
    bar->toggleViewAction()->setVisible(false);
    for (const Tool& tool : Tools) {
        tools_[tool.command] = bar->addAction(qt::ownIcon(tool.image), tool.tip, [this, tool] {
            if (qt::WindowView* view = desktop_->activeView())
                view->send({.kind = runtime::Input::Kind::Command, .command = tool.command});
        });
        if (tool.endsGroup)
            bar->addSeparator();
    }
}

void MainWindow::startUp(std::function<void()> openDatabase) {
    desktop_->setBackdrop(ruzol::FAGL_LOGO2, Qt::AlignCenter);
    desktop_->start(
        [this, openDatabase = std::move(openDatabase)] {
            openDatabase();
            opened_ = true;
        },
        [this] {
            // opened_ is still false when openDatabase has thrown; failedToStart then gives true,
            // and the exit code is 1.
            if (!opened_)
                return end();
            desktop_->setBackdrop(ruzol::FA_LOGO, Qt::AlignRight | Qt::AlignBottom);
            askForSignOn();
        });
}

void MainWindow::askForSignOn() {
    // Shared by both functions, which run after askForSignOn has returned.
    const auto done = std::make_shared<bool>(false);
    signedOn_ = false;
    desktop_->start(
        [this, done] {
            *done = signOn();
            readPeriodState();
        },
        [this, done] {
            // Cancelling a change of the sign-on leaves the one before in force.
            signedOn_ = *done || !context_->text().isEmpty();
            // Cancelled at the start, *done is false and the status text still empty, so the
            // program ends. Cancelled later, the text that showContext wrote is there, so
            // signedOn_ is true again.
            if (!signedOn_)
                return end();
            showContext();
        });
}

void MainWindow::readPeriodState() {
    try {
        // When this throws, periodClosed_ keeps its last value.
        periodClosed_ = signedOnToClosedPeriod();
    } catch (const sql::Error&) {
        // The next statement tells what has happened to the database.
    }
}

void MainWindow::showContext() {
    context_->setText(qt::toQt(fmt::format("Login: {}     Entity: {}     Site: {}     Period: {}{}  ", GLO.CURRENTLOGIN,
                                           GLO.CURRENTENTITYID, GLO.CURRENTSITEID, GLO.CURRENTPERIOD,
                                           periodClosed_ ? "  (closed)" : "")));
}

void MainWindow::showState() {
    for (QAction* choice : choices_)
        choice->setEnabled(signedOn_);
    // Another login can be chosen only while no procedure runs and no counted window is open.
    signOn_->setEnabled(signedOn_ && !desktop_->hasProcedures() && wemba::CountedWindows() == 0);
    const qt::WindowView* view = desktop_->activeView();
    // A button works only if the active window's frame lists its command; without an active window
    // all are disabled.
    for (const auto& [command, action] : tools_)
        action->setEnabled(view != nullptr && std::ranges::count(view->frame().commands, command) > 0);
}

// Closing takes two rounds: the first event is refused and asks the desktop to close everything,
// and end, called when that is done, sets ended_ and closes again, which is accepted.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(ended_);
    if (!ended_)
        desktop_->closeAll([this] { end(); });
}

void MainWindow::end() {
    ended_ = true;
    // Waits for the event loop, so that the desktop's callback that led here returns before the
    // window closes.
    QTimer::singleShot(0, this, [this] { close(); });
}

} // namespace kestrova::host

/*
 * Runs a procedure on its own thread and keeps its windows as a stack on the desktop. What the
 * procedure wants shown is posted to the GUI thread by onGuiThread(), and the stack, the held
 * input and the counters are used only there. Input goes back through send(), which counts it, and
 * idle() reports how much has been taken; while the two counts differ, the chain is busy. Keys and
 * early clicks that arrive meanwhile are held, and becomeIdle() replays them.
 */
#include "qt/chain_view.h"

#include "qt/print_preview.h"
#include "qt/strings.h"

#include <QApplication>
#include <QFileDialog>

#include <mutex>

namespace kestrova::qt {

using runtime::Input;

namespace {

// Until a chain has been busy for this long, clicks are held for it. After that it is shown as
// busy, clicks are discarded, and keys with Alt or Ctrl get through to the menu.
constexpr std::chrono::milliseconds LongWait(400);

/// Calls back when a widget is closed.
class CloseWatch : public QObject {
public:
    // The watched widget becomes the parent, so the watch is deleted with it.
    CloseWatch(QWidget* watched, std::function<void()> closed) : QObject(watched), closed_(std::move(closed)) {
        watched->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        // The exchange empties the callback, so it runs once however often the widget is hidden.
        // The timer lets the hiding finish first, and drops the call if the watch is deleted
        // before then.
        if (event->type() == QEvent::HideToParent && closed_)
            QTimer::singleShot(0, this, std::exchange(closed_, nullptr));
        return false;
    }

    std::function<void()> closed_;
};

} // namespace

ChainView::ChainView(QMdiArea& area, std::function<void()> procedure, Listener listener)
    : area_(area), listener_(std::move(listener)) {
    busyDelay_.setSingleShot(true);
    connect(&busyDelay_, &QTimer::timeout, [this] { showBusy(); });
    // Nothing has been taken yet, so the chain counts as busy from the start, and a slow first
    // window is treated like any other long wait.
    busyDelay_.start(LongWait);
    thread_ = std::thread([this, procedure = std::move(procedure)] {
        chain_.run(procedure);
        // Queued behind all that the procedure has posted, so its last window changes are done
        // before the listener hears of the end.
        onGuiThread(listener_.ended);
    });
}

ChainView::~ChainView() {
    // Abandoning comes before the join, which would otherwise wait for a procedure that is itself
    // waiting for input. The widgets go last, when the other thread can post no more work.
    chain_.abandon();
    thread_.join();
    for (const Shown& shown : shown_)
        delete (shown.holder != nullptr ? shown.holder : shown.contents);
}

void ChainView::onGuiThread(std::function<void()> work) {
    // Qt's queue orders the two threads already, but by a lock that the thread sanitizer cannot see.
    static std::mutex handOver;
    // The receiver takes the same mutex once, which makes the writes of the posting thread visible
    // to it. It lets go before the work runs, so that the work can post again.
    const std::lock_guard posting(handOver);
    auto receive = [work = std::move(work)] {
        std::unique_lock{handOver}.unlock();
        work();
    };
    QMetaObject::invokeMethod(this, std::move(receive), Qt::QueuedConnection);
}

void ChainView::show(runtime::Frame frame) {
    onGuiThread([this, frame = std::move(frame)] { showFrame(frame); });
}

void ChainView::remove(int window) {
    onGuiThread([this, window] {
        // A window that never sent a frame has no view, so its removal must not close the one that
        // happens to be on top.
        if (top() != nullptr && top()->frame().window == window)
            closeTop();
    });
}

void ChainView::idle(unsigned inputsTaken) {
    onGuiThread([this, inputsTaken] { becomeIdle(inputsTaken); });
}

void ChainView::chooseFile(const std::string& filterName, const std::string& pattern, const std::string& current) {
    // *.* would hide the files without a dot, which most programs are.
    const QString filter = QString("%1 (%2)").arg(toQt(filterName), pattern == "*.*" ? "*" : toQt(pattern));
    onGuiThread([this, filter, current] {
        auto* dialog = new QFileDialog(nullptr, "Choose a File", toQt(current), filter);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setFileMode(QFileDialog::ExistingFile);
        // A cancelled dialog answers with an empty text.
        openDialog(dialog, [dialog] {
            return dialog->result() == QDialog::Accepted ? dialog->selectedFiles().value(0).toStdString() : "";
        });
    });
}

void ChainView::preview(const runtime::Document& document) {
    onGuiThread([this, document] {
        auto* preview = new PrintPreview(document);
        openDialog(preview, [preview] { return preview->printed() ? "printed" : ""; });
    });
}

void ChainView::endProgram() {
    onGuiThread(listener_.endProgram);
}

WindowView* ChainView::top() const {
    return shown_.empty() ? nullptr : dynamic_cast<WindowView*>(shown_.back().contents);
}

bool ChainView::owns(const QWidget* widget) const {
    return std::any_of(shown_.begin(), shown_.end(), [widget](const Shown& shown) {
        return shown.holder != nullptr && (shown.holder == widget || shown.holder->isAncestorOf(widget));
    });
}

// Needs a window on top that has a holder, so ask owns() about the widget first.
bool ChainView::blocks(const QWidget& widget) const {
    return shown_.back().holder != &widget && !shown_.back().holder->isAncestorOf(&widget);
}

bool ChainView::boxOnTop() const {
    return top() != nullptr && top()->frame().style == runtime::WindowStyle::Message;
}

void ChainView::showFrame(const runtime::Frame& frame) {
    // A frame with the number of the top window updates it in place; any other number opens a new
    // view above it.
    if (top() == nullptr || top()->frame().window != frame.window)
        open(new WindowView(frame, [this](Input input) { send(std::move(input)); }),
             frame.style == runtime::WindowStyle::Bare);
    top()->showFrame(frame);
    if (shown_.back().holder != nullptr)
        shown_.back().holder->fitContents();
}

void ChainView::open(QWidget* contents, bool bare) {
    // Held clicks were aimed at what was on the screen before. Held keys stay, since they go to
    // whatever has the focus later.
    held_.dropClicks();
    if (bare) {
        area_.viewport()->layout()->addWidget(contents);
        contents->lower();
        shown_.push_back({nullptr, contents});
        return;
    }
    if (top() != nullptr)
        top()->showBusy(false);
    // Noted before the new sub-window exists, since that may become the current one.
    const QPointer<QMdiSubWindow> usersWindow = area_.currentSubWindow();
    // A copy, because push_back may move the entries of the stack.
    const Shown below = shown_.empty() ? Shown{} : shown_.back();
    shown_.push_back({new SubWindow(area_, contents, below.holder,
                                    [this, contents] {
                                        if (shown_.back().contents == contents)
                                            askToClose();
                                    }),
                      contents});
    // A window of a chain in the background must not take the keys that the user is typing into another.
    active_ || usersWindow == nullptr ? focusTop() : area_.setActiveSubWindow(usersWindow);
    if (below.contents != nullptr)
        below.contents->setEnabled(false);
}

void ChainView::closeTop() {
    held_.dropClicks();
    const Shown closed = shown_.back();
    shown_.pop_back();
    if (!shown_.empty())
        shown_.back().contents->setEnabled(true);
    if (active_)
        focusTop();
    // Deleted last, when the stack and the focus have already moved to the window below.
    delete (closed.holder != nullptr ? closed.holder : closed.contents);
}

void ChainView::openDialog(QWidget* dialog, std::function<std::string()> answer) {
    open(dialog, false);
    // The answer is read while the dialog still exists. Closing is posted, because closeTop()
    // deletes the dialog and with it the watch that is making this call. The answer is sent after
    // that, so the procedure goes on with the dialog gone.
    new CloseWatch(dialog, [this, answer = std::move(answer)] {
        const std::string text = answer();
        onGuiThread([this, text] {
            closeTop();
            send({.kind = Input::Kind::Answer, .text = text});
        });
    });
}

void ChainView::setActive(bool active) {
    active_ = active;
    if (active)
        focusTop();
}

void ChainView::focusTop() {
    if (shown_.empty() || shown_.back().holder == nullptr)
        return;
    area_.setActiveSubWindow(shown_.back().holder);
    if (top() != nullptr)
        top()->takeFocus();
}

void ChainView::askToClose() {
    // A busy window ignores the request. A dialog is hidden instead, which its CloseWatch turns
    // into an answer.
    if (top() != nullptr && !busy())
        top()->send({Input::Kind::Close});
    else if (top() == nullptr && !shown_.empty())
        shown_.back().contents->hide();
}

void ChainView::send(Input input) {
    // Tested before counting, so the delay runs from the first unanswered input and later ones do
    // not prolong it.
    if (!busy())
        busyDelay_.start(LongWait);
    ++sent_;
    chain_.send(std::move(input));
}

void ChainView::showBusy() {
    held_.dropClicks();
    if (top() != nullptr)
        top()->showBusy(true);
}

void ChainView::becomeIdle(unsigned inputsTaken) {
    taken_ = inputsTaken;
    // The report may be older than the latest input: with five sent, a report of four leaves the
    // chain busy, and the report of five ends it.
    if (busy())
        return;
    busyDelay_.stop();
    if (top() != nullptr)
        top()->showBusy(false);
    if (active_)
        focusTop();
    else
        held_ = {}; // The user has moved on to another window.
    // Comes after the focus is set, since held keys go to the focused widget. It may send input
    // and make the chain busy again, hence the second test below.
    replay();
    if (top() != nullptr && !busy())
        top()->settle();
    listener_.changed();
}

/// What was typed before a message box appeared is no answer to it, and waits until the box is closed.
void ChainView::replay() {
    // Keeps takeMouse() from holding a replayed click a second time.
    replaying_ = true;
    // Tested again for each event, since one may send input or close the window. What is left
    // waits for the next time the chain is idle.
    while (!held_.empty() && !busy() && top() != nullptr && !boxOnTop()) {
        const HeldInput::Held held = held_.takeFirst();
        // A key has no receiver of its own and goes to the widget with the focus. A click whose
        // widget has been deleted meanwhile finds null and is dropped.
        QWidget* receiver = held.receiver ? held.receiver->data() : top()->focusWidget();
        if (receiver != nullptr)
            QApplication::sendEvent(receiver, held.event.get());
    }
    replaying_ = false;
}

bool ChainView::takeKey(QEvent& event) {
    const auto* key = dynamic_cast<QKeyEvent*>(&event);
    // The menu stays within reach during a long run.
    const bool forMenu = key != nullptr && !busyDelay_.isActive() &&
                         key->modifiers().testAnyFlags(Qt::AltModifier | Qt::ControlModifier);
    if (busy() && !forMenu) {
        // Accepting the override makes Qt deliver the key as an ordinary key press instead of
        // firing a shortcut, and that press is then held.
        event.type() == QEvent::ShortcutOverride ? event.accept() : held_.holdKey(event);
        return true;
    }
    const auto meaning = key != nullptr && top() != nullptr && !busy() ? top()->meaningOf(*key) : std::nullopt;
    if (meaning)
        event.type() == QEvent::ShortcutOverride ? event.accept() : top()->send(*meaning);
    return meaning.has_value();
}

bool ChainView::takeMouse(QWidget& receiver, QMouseEvent& event) {
    const bool release = event.type() == QEvent::MouseButtonRelease;
    if (blocks(receiver)) {
        focusTop(); // A blocked window stays behind the one that blocks it.
        return true;
    }
    if (top() == nullptr || !top()->isAncestorOf(&receiver))
        return false;
    // A release passes while nothing is held, since its press got through before the chain became
    // busy and the widget must not stay pressed. Once something is held, the release has to queue
    // behind it.
    if (busy() && !replaying_ && (!release || !held_.empty())) {
        if (busyDelay_.isActive())
            held_.holdClick(receiver, event);
        return true;
    }
    if (!release)
        top()->noteClick(&receiver);
    return false;
}

} // namespace kestrova::qt

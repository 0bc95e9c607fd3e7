/*
 * Runs procedures as chains of windows, listed in the order in which they were last active, with
 * the active one at the end. An event filter on the whole application leads keys to the active
 * chain, while a mouse press first activates the chain it lands on. When a chain ends or reports a
 * change, a pending request to close everything takes its next step. The backdrop is kept outside
 * the list, so it is neither activated nor counted as busy.
 */
#include "qt/desktop.h"

#include <QApplication>

namespace kestrova::qt {

using runtime::Input;

Desktop::Desktop(QWidget* parent) : QMdiArea(parent) {
    setBackground(QColor("#dfe5ea"));
    setOption(DontMaximizeSubWindowOnActivation);
    new QGridLayout(viewport());
    qApp->installEventFilter(&watch_);
}

void Desktop::start(std::function<void()> procedure, std::function<void()> then) {
    // The slot is made first because `ended` refers to it. A list keeps that reference valid while
    // `activate` moves the entry about.
    auto& chain = chains_.emplace_back();
    const auto ended = [this, &chain, then = std::move(then)] {
        // Later, since the chain is the caller.
        QTimer::singleShot(0, this, [this, over = chain.get(), then] {
            // `then` runs once the chain has gone, so it may start the next procedure before a
            // pending closing looks at what is left.
            finish(over);
            if (then)
                then();
            changed();
        });
    };
    chain = std::make_unique<ChainView>(*this, std::move(procedure),
                                        ChainView::Listener{[this] { changed(); }, ended, [this] { onEndProgram(); }});
    activate(chain.get());
    changed();
}

void Desktop::setBackdrop(std::function<void()> procedure, Qt::Alignment place) {
    backdrop_.reset();
    viewport()->layout()->setAlignment(place);
    backdrop_ = std::make_unique<ChainView>(*this, std::move(procedure), ChainView::Listener{[] {}, [] {}, [] {}});
}

void Desktop::finish(const ChainView* chain) {
    const bool wasActive = active_ == chain;
    // Cleared before the chain is destroyed, or `activate` would call `setActive` on a dead
    // object.
    if (wasActive)
        active_ = nullptr;
    chains_.remove_if([chain](const auto& each) { return each.get() == chain; });
    if (wasActive && !chains_.empty())
        activate(chains_.back().get());
}

/// The chains are kept in the order in which they were last active.
void Desktop::activate(ChainView* chain) {
    if (chain == nullptr || chain == active_)
        return;
    if (active_ != nullptr)
        active_->setActive(false);
    active_ = chain;
    const auto place =
        std::find_if(chains_.begin(), chains_.end(), [chain](auto& each) { return each.get() == chain; });
    // With A, B, C in the list, activating A gives B, C, A.
    chains_.splice(chains_.end(), chains_, place);
    chain->setActive(true);
    if (chain->top() != nullptr && !chain->busy())
        chain->top()->send({Input::Kind::GainFocus});
    onChanged();
}

bool Desktop::busy() const {
    return std::any_of(chains_.begin(), chains_.end(), [](const auto& chain) { return chain->busy(); });
}

WindowView* Desktop::activeView() const {
    return active_ != nullptr ? active_->top() : nullptr;
}

void Desktop::refreshLists() {
    for (const auto& chain : chains_)
        if (chain->top() != nullptr && !chain->busy())
            chain->top()->send({.kind = Input::Kind::Command, .command = runtime::Command::Refresh});
}

void Desktop::closeAll(std::function<void()> then) {
    afterClosing_ = std::move(then);
    asked_ = 0;
    continueClosing();
}

void Desktop::changed() {
    onChanged();
    continueClosing();
}

void Desktop::continueClosing() {
    if (!afterClosing_)
        return;
    if (chains_.empty())
        return std::exchange(afterClosing_, nullptr)();

    const WindowView* view = active_->top();
    // A message has to be answered first. `asked_` stays as it is meanwhile, so the window that
    // was asked is still recognised afterwards.
    if (active_->busy() || (view != nullptr && view->frame().style == runtime::WindowStyle::Message))
        return;
    // Meeting the same window again, now idle, means that it stayed open. With window 7 in front,
    // `asked_` goes from 0 to 7 and the chain is asked to close; if 7 is met again the closing is
    // dropped, but if it is 5, that one is asked in turn.
    if (view != nullptr && std::exchange(asked_, view->frame().window) == view->frame().window)
        afterClosing_ = nullptr;
    else
        active_->askToClose();
}

ChainView* Desktop::chainOf(const QWidget* widget) const {
    const auto owner =
        std::find_if(chains_.begin(), chains_.end(), [widget](auto& chain) { return chain->owns(widget); });
    return owner == chains_.end() ? nullptr : owner->get();
}

bool Desktop::takeEvent(QObject& receiver, QEvent& event) {
    auto* const widget = qobject_cast<QWidget*>(&receiver);
    if (widget == nullptr || widget->window() != window())
        return false;

    switch (event.type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        return active_ != nullptr && QApplication::activePopupWidget() == nullptr && !widget->inherits("QMenuBar") &&
               takeKey(event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return takeMouse(*widget, static_cast<QMouseEvent&>(event));
    default:
        return false;
    }
}

bool Desktop::takeKey(QEvent& event) {
    const auto* key = dynamic_cast<QKeyEvent*>(&event);
    // With Shift too: the area's own handling would bring a window to the front whose chain does not get the keys.
    const bool switches = key != nullptr && key->modifiers().testFlag(Qt::ControlModifier) &&
                          (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab);
    if (!switches)
        return active_->takeKey(event);
    // Qt sends the ShortcutOverride ahead of the key press, so it is merely accepted, or one
    // stroke would switch twice. The front of the list has been inactive longest, so repeated
    // strokes go round all chains.
    event.type() == QEvent::ShortcutOverride ? event.accept() : activate(chains_.front().get());
    return true;
}

bool Desktop::takeMouse(QWidget& receiver, QMouseEvent& event) {
    ChainView* chain = chainOf(&receiver);
    if (chain == nullptr)
        return false;
    // A blocked window has not seen the press, and would jump when it is dragged.
    if (event.type() == QEvent::MouseMove)
        return chain->blocks(receiver);
    if (event.type() != QEvent::MouseButtonRelease)
        activate(chain);
    return chain->takeMouse(receiver, event);
}

} // namespace kestrova::qt

/*
 * Joins the widgets of one window to the frames that describe it. The constructor makes a
 * ControlView for each control state, and showFrame later passes new states to those same views.
 * Going the other way, clicks and widget signals go through send, which puts the window's number
 * on them and hands them to the report callback, while meaningOf only translates a key and leaves
 * the sending to its caller. A control is known everywhere by its index, which is the same in the
 * frame and in views_.
 */
#include "qt/window_view.h"

#include "qt/images.h"
#include "qt/strings.h"

#include <QTabWidget>

#include <map>

namespace kestrova::qt {

using runtime::ControlKind;
using runtime::Input;
using runtime::Key;

namespace {

// A range of 0 to 0 makes Qt draw a bar that moves without showing progress. Its size is retained
// while hidden, so that the layout does not jump when it comes and goes.
QProgressBar* busyIndicator(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName("busy");
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(6);
    QSizePolicy policy = bar->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    bar->setSizePolicy(policy);
    bar->hide();
    return bar;
}

Input keyInput(Key key) {
    return {.kind = Input::Kind::Key, .key = key};
}

} // namespace

WindowView::WindowView(const runtime::Frame& frame, Report report)
    : frame_(frame), report_(std::move(report)), hint_(plainLabel({}, this)), busy_(busyIndicator(this)) {
    // The index is captured by value, so each view stamps its own control number on what it sends,
    // whatever the view itself put there.
    for (int control = 0; const runtime::ControlState& state : frame.controls) {
        views_.push_back(ControlView::create(state, this, [this, control](Input input) {
            input.control = control;
            send(std::move(input));
        }));
        ++control;
    }
    hint_->setObjectName("hint");
    hint_->setStyleSheet("color: #b3261e");

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(12, 12, 12, 2);
    window->setSpacing(4);
    texts_ = LayoutBuilder(frame_, views_, this).build(*window);
    window->addWidget(hint_);
    window->addWidget(busy_);
    setWindowIcon(ownIcon(frame.icon.empty() ? "tev-gear" : frame.icon));
    showFrame(frame);
}

// Needs a state for every view, in the order of the frame given to the constructor, because views
// are neither added nor removed here. Setting widgets can make them emit signals, and showing_ has
// send drop these until the end.
void WindowView::showFrame(const runtime::Frame& frame) {
    showing_ = true;
    frame_ = frame;
    setWindowTitle(frame.title.empty() ? "Kestrova" : toQt(frame.title).simplified());
    // Backwards, so that a sheet turns to its tab after that tab is on.
    for (std::size_t control = views_.size(); control-- > 0;)
        views_[control]->show(frame.controls[control]);
    // A fixed text that belongs to controls is shown while at least one of them is visible. One
    // without controls always stays.
    for (const auto& [label, controls] : texts_)
        label->setVisible(controls.empty() || std::any_of(controls.begin(), controls.end(), [&](int control) {
                              return frame.controls.at(control).visible;
                          }));
    hint_->setText(toQt(frame.hint));
    hint_->setVisible(!frame.hint.empty());
    showing_ = false;
}

// Every view but the focused one is told to withdraw before the focus moves. A negative focus
// means that no control has it, and then this widget takes the keyboard itself, so that keys still
// arrive.
void WindowView::takeFocus() {
    for (int control = 0; const auto& view : views_)
        if (control++ != frame_.focus)
            view->withdraw();
    if (frame_.focus < 0)
        return setFocus();
    ControlView& focused = *views_.at(frame_.focus);
    if (!focused.widget()->hasFocus())
        focused.widget()->setFocus(Qt::OtherFocusReason);
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    // The exchange stores the new count and returns the old one, so the text is selected only when
    // the count has changed. Another frame with the same count leaves the selection alone while
    // the user is typing.
    if (std::exchange(placements_, frame_.placements) != frame_.placements)
        focused.selectText();
}

void WindowView::settle() {
    for (const auto& view : views_)
        view->settle();
}

// Typed text stays in the views until something else is sent. Collecting it first keeps the order:
// after typing in control 2 and pressing button 5, the report gets Type for 2 and then Press for
// 5.
void WindowView::send(Input input) {
    if (showing_)
        return;
    for (int control = 0; const auto& view : views_) {
        if (auto typed = view->takeTyped())
            report_({Input::Kind::Type, frame_.window, control, 0, std::move(*typed)});
        ++control;
    }
    input.window = frame_.window;
    report_(std::move(input));
}

// The click may land on an inner part of a field, so ancestors count as well. Fields that have the
// focus already, and other kinds of control, send nothing from here.
void WindowView::noteClick(const QWidget* widget) {
    for (int control = 0; const runtime::ControlState& state : frame_.controls) {
        const QWidget* own = views_.at(control)->widget();
        const bool field =
            state.kind == ControlKind::Entry || state.kind == ControlKind::TextBox || state.kind == ControlKind::Drop;
        if (field && control != frame_.focus && (own == widget || own->isAncestorOf(widget)))
            return send({.kind = Input::Kind::Focus, .control = control});
        ++control;
    }
}

// The test for a negative focus must come first, as at() would throw on it.
bool WindowView::focusIs(ControlKind kind) const {
    return frame_.focus >= 0 && frame_.controls.at(frame_.focus).kind == kind;
}

// The order of the tests decides between meanings. Control is looked at first, so Ctrl+Tab is not
// taken for Tab, and the mnemonic comes last. Without a meaning the result is empty.
std::optional<Input> WindowView::meaningOf(const QKeyEvent& event) const {
    static const std::map<int, Key> anywhere{
        {Qt::Key_Tab, Key::Tab}, {Qt::Key_Backtab, Key::ShiftTab}, {Qt::Key_Escape, Key::Escape}};
    static const std::map<int, Key> withControl{{Qt::Key_F8, Key::CtrlF8}, {Qt::Key_Apostrophe, Key::Ditto}};
    static const std::map<int, Key> inLists{
        {Qt::Key_Home, Key::Home},     {Qt::Key_PageUp, Key::PageUp},     {Qt::Key_Up, Key::Up},
        {Qt::Key_Down, Key::Down},     {Qt::Key_PageDown, Key::PageDown}, {Qt::Key_End, Key::End},
        {Qt::Key_Insert, Key::Insert}, {Qt::Key_Delete, Key::Delete}};
    static const std::map<int, Key> onButtons{{Qt::Key_Left, Key::ShiftTab},
                                              {Qt::Key_Up, Key::ShiftTab},
                                              {Qt::Key_Right, Key::Tab},
                                              {Qt::Key_Down, Key::Tab}};
    const int key = event.key();
    const bool onButton = focusIs(ControlKind::Button) || focusIs(ControlKind::Check);
    if (event.modifiers().testFlag(Qt::ControlModifier))
        return withControl.contains(key) ? std::optional(keyInput(withControl.at(key))) : std::nullopt;
    if (anywhere.contains(key))
        return keyInput(anywhere.at(key));
    // In a text box the Enter key is left out, so it does not become the window's Enter.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !focusIs(ControlKind::TextBox))
        return keyInput(Key::Enter);
    if (focusIs(ControlKind::List) && inLists.contains(key))
        return keyInput(inLists.at(key));
    // Arrows walk between buttons and check boxes as Tab and Shift+Tab do. Lists were handled
    // above, where Up and Down keep their own meaning.
    if (onButton && onButtons.contains(key))
        return keyInput(onButtons.at(key));
    if (onButton && key == Qt::Key_Space)
        return pressOf(frame_.focus);
    return mnemonic(event);
}

/// Matched here and not by Qt's shortcuts, so that it keeps its place among keys that were held.
std::optional<Input> WindowView::mnemonic(const QKeyEvent& event) const {
    // A window in the Message style takes the bare letter too. Alt is added to the key below in
    // either case, because Qt gives the mnemonic of "&Yes" as Alt+Y, and so a plain Y matches
    // there.
    if (!event.modifiers().testFlag(Qt::AltModifier) && frame_.style != runtime::WindowStyle::Message)
        return std::nullopt;
    const QKeySequence pressed(Qt::AltModifier | static_cast<Qt::Key>(event.key()));
    for (int control = 0; const runtime::ControlState& state : frame_.controls) {
        const bool captioned =
            state.kind == ControlKind::Button || state.kind == ControlKind::Check || state.kind == ControlKind::Tab;
        // The page of a tab is hidden while another tab is turned up, yet its tab can still be
        // chosen, so the frame's state decides. For other controls the widget's own visibility
        // also rules out those on a hidden page.
        const bool reachable =
            state.kind == ControlKind::Tab ? state.visible : views_.at(control)->widget()->isVisible();
        if (reachable && state.enabled &&
            QKeySequence::mnemonic(toQt(captioned ? state.text : state.prompt)) == pressed)
            return captioned ? pressOf(control) : Input{.kind = Input::Kind::Focus, .control = control};
        ++control;
    }
    return std::nullopt;
}

// A tab is not pressed but chosen in its sheet, which must come before it among the controls. With
// a sheet at 3 whose pages are controls 4 and 9, pressing 9 searches back to 3, finds the page at
// index 1 and gives Choose for control 3 with index 1.
std::optional<Input> WindowView::pressOf(int control) const {
    if (frame_.controls.at(control).kind != ControlKind::Tab)
        return Input{.kind = Input::Kind::Press, .control = control};
    for (int sheet = control; sheet-- > 0;)
        if (const auto* tabs = qobject_cast<QTabWidget*>(views_.at(sheet)->widget()))
            if (const int tab = tabs->indexOf(views_.at(control)->widget()); tab >= 0)
                return Input{.kind = Input::Kind::Choose, .control = sheet, .index = tab};
    return std::nullopt;
}

} // namespace kestrova::qt

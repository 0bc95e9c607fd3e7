#pragma once

#include "qt/chain_view.h"

#include <list>

namespace kestrova::qt {

/// The area in which all windows lie. It runs procedures, and leads keys and clicks to the chain that they are for.
class Desktop : public QMdiArea {
public:
    explicit Desktop(QWidget* parent = nullptr);

    /// Runs a procedure on a thread of its own. `then` is called on this one when it has ended.
    void start(std::function<void()> procedure, std::function<void()> then = {});
    /// Runs the splash or the logo, in place of the one before.
    void setBackdrop(std::function<void()> procedure, Qt::Alignment place);

    bool hasProcedures() const { return !chains_.empty(); }
    /// Some procedure has work in hand.
    bool busy() const;
    /// The window that takes the keys, if any.
    WindowView* activeView() const;
    /// Has every list that is in front read again.
    void refreshLists();
    /// Closes window after window, each asking what it has to. A window that stays open ends that, without `then`.
    void closeAll(std::function<void()> then);

    /// Another window is in front, or the one in front has changed.
    std::function<void()> onChanged = [] {};
    /// The user chose to end the program in a stop box.
    std::function<void()> onEndProgram = [] {};

private:
    /// Sees every event of the application. The area's own event filter is taken by its sub-windows.
    struct Watch : QObject {
        explicit Watch(Desktop& watched) : desktop(watched) {}
        bool eventFilter(QObject* receiver, QEvent* event) override { return desktop.takeEvent(*receiver, *event); }

        Desktop& desktop;
    };

    bool takeEvent(QObject& receiver, QEvent& event);
    bool takeKey(QEvent& event);
    bool takeMouse(QWidget& receiver, QMouseEvent& event);
    ChainView* chainOf(const QWidget* widget) const;
    void activate(ChainView* chain);
    void finish(const ChainView* chain);
    void changed();
    void continueClosing();

    std::list<std::unique_ptr<ChainView>> chains_;
    std::unique_ptr<ChainView> backdrop_;
    ChainView* active_ = nullptr;
    std::function<void()> afterClosing_;
    /// The window that was last asked to close.
    int asked_ = 0;
    Watch watch_{*this};
};

} // namespace kestrova::qt

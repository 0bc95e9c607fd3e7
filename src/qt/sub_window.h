#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>

namespace kestrova::qt {

/// A window on the desktop. Its close box only asks to close; it goes when it is deleted.
class SubWindow : public QMdiSubWindow {
public:
    /// Opens over `below`, or in a free place without one.
    SubWindow(QMdiArea& area, QWidget* contents, const QWidget* below, std::function<void()> askToClose);

    /// Makes room for contents that have grown beyond their size at opening, as far as the desktop allows, and gives
    /// it back when they shrink again, as when the line of a failed check goes.
    void fitContents();

private:
    void closeEvent(QCloseEvent* event) override;
    void keepOnDesktop(QRect place);

    std::function<void()> askToClose_;
    QSize opened_;
    /// What it has grown by for its contents.
    QSize grown_{0, 0};
};

} // namespace kestrova::qt

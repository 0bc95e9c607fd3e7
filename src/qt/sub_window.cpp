/*
 * Places a subwindow on the desktop, lets it grow and shrink with its contents, and turns its
 * close box into a question. The size hint at opening is the baseline against which fitContents
 * measures growth, and both opening and fitting go through keepOnDesktop.
 */
#include "qt/sub_window.h"

#include <QCloseEvent>
#include <QLayout>

namespace kestrova::qt {

SubWindow::SubWindow(QMdiArea& area, QWidget* contents, const QWidget* below, std::function<void()> askToClose)
    : askToClose_(std::move(askToClose)) {
    constexpr int Step = 28;
    // Counted before this window is added, so the first window has 0 others.
    const auto others = static_cast<int>(area.subWindowList().size());
    setWidget(contents);
    setWindowIcon(contents->windowIcon());
    area.addSubWindow(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // The style has to be applied first, since the size hint and the font metrics below depend on
    // it.
    ensurePolished();

    opened_ = sizeHint();
    const QSize forTitle(fontMetrics().horizontalAdvance(windowTitle()) + 6 * Step, 0);
    QRect place({}, opened_.expandedTo(forTitle).boundedTo(area.viewport()->size()));
    place.moveCenter(below != nullptr ? below->geometry().center() : area.viewport()->rect().center());
    // With 7 others, 7 % 5 gives two steps: 56 right and 56 down, less the 56 up, so the window
    // sits 56 to the right of the centre.
    keepOnDesktop(
        place.translated(below != nullptr ? QPoint(0, Step) : QPoint(Step, Step) * (others % 5) - QPoint(0, 2 * Step)));
    show();
}

void SubWindow::fitContents() {
    if (widget()->layout() != nullptr)
        widget()->layout()->activate();
    // Only what the window grew by for its contents is given back, whatever size the user has made it.
    const QSize extra = (sizeHint() - opened_).expandedTo({0, 0});
    if (extra == grown_ || isMaximized())
        return;
    const QSize before = size();
    const QSize wanted = (size() + extra - grown_).expandedTo(minimumSizeHint());
    keepOnDesktop({pos(), wanted.boundedTo(mdiArea()->viewport()->size())});
    // Counts the growth that really happened. If the contents want 40 more but the desktop allows
    // 25, 25 is given back later.
    grown_ += size() - before;
}

void SubWindow::keepOnDesktop(QRect place) {
    const QRect desktop = mdiArea()->viewport()->rect();
    // The outer max wins for a window larger than the desktop, which keeps its top left corner in
    // view.
    place.moveTo(std::max(0, std::min(place.left(), desktop.width() - place.width())),
                 std::max(0, std::min(place.top(), desktop.height() - place.height())));
    setGeometry(place);
}

void SubWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    askToClose_();
}

} // namespace kestrova::qt

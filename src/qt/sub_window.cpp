#include "qt/sub_window.h"

#include <QCloseEvent>
#include <QLayout>

namespace kestrova::qt {

SubWindow::SubWindow(QMdiArea& area, QWidget* contents, const QWidget* below, std::function<void()> askToClose)
    : askToClose_(std::move(askToClose)) {
    constexpr int Step = 28;
    const auto others = static_cast<int>(area.subWindowList().size());
    setWidget(contents);
    setWindowIcon(contents->windowIcon());
    area.addSubWindow(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ensurePolished();

    fitted_ = sizeHint();
    const QSize forTitle(fontMetrics().horizontalAdvance(windowTitle()) + 6 * Step, 0);
    QRect place({}, fitted_.expandedTo(forTitle).boundedTo(area.viewport()->size()));
    place.moveCenter(below != nullptr ? below->geometry().center() : area.viewport()->rect().center());
    keepOnDesktop(
        place.translated(below != nullptr ? QPoint(0, Step) : QPoint(Step, Step) * (others % 5) - QPoint(0, 2 * Step)));
    show();
}

void SubWindow::growToFit() {
    if (widget()->layout() != nullptr)
        widget()->layout()->activate();
    const QSize wanted = sizeHint();
    const QSize growth = (wanted - fitted_).expandedTo({0, 0});
    fitted_ = fitted_.expandedTo(wanted);
    if (!growth.isNull() && !isMaximized())
        keepOnDesktop({pos(), (size() + growth).boundedTo(mdiArea()->viewport()->size())});
}

void SubWindow::keepOnDesktop(QRect place) {
    const QRect desktop = mdiArea()->viewport()->rect();
    place.moveTo(std::max(0, std::min(place.left(), desktop.width() - place.width())),
                 std::max(0, std::min(place.top(), desktop.height() - place.height())));
    setGeometry(place);
}

void SubWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    askToClose_();
}

} // namespace kestrova::qt

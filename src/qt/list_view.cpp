/*
 * Shows the part of a list that is held at the moment and reports what the user does with it.
 * Table turns clicks into reports and leaves its selection alone; ListView applies the state that
 * comes back through showContents(). settle() runs when the scroll bar's value or range changes
 * and asks for more rows near an end. askedForRows_ limits that to one request for a set of rows
 * and also keeps settle() quiet during an update.
 */
#include "qt/list_view.h"

#include "qt/list_model.h"
#include "qt/strings.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

namespace kestrova::qt {

using runtime::Input;

namespace {

// Counted in rows, because the table scrolls vertically by item.
constexpr int RowsBeforeTheEnd = 10;
constexpr int WidestColumn = 280;
constexpr int WidestList = 1080;

/// Reports clicks instead of acting on them: the selection is the window's to move.
class Table : public QTableView {
public:
    Table(const runtime::ListState& state, QWidget* parent, Report report)
        : QTableView(parent), rows(new ListModel(state, this)), report_(std::move(report)) {
        setHorizontalHeader(new GroupedHeader(state.heads, this));
        setModel(rows);
        setSelectionBehavior(SelectRows);
        setSelectionMode(SingleSelection);
        setHorizontalScrollMode(ScrollPerPixel);
        setVerticalScrollMode(ScrollPerItem);
        setAlternatingRowColors(true);
        setShowGrid(false);
        // A light selection, on which the icons can still be seen. Without the border only that row gets the padding.
        setStyleSheet("QTableView::item { border: 0; padding: 0 3px }"
                      "QTableView::item:selected { background: #bcdcf5; color: black }"
                      "QHeaderView::section { padding: 2px 4px }");
        setWordWrap(false);
        setAutoScroll(false);
        verticalHeader()->hide();
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 7);
        // Comes last: the sections exist only once header and model are set, and the widths depend
        // on the font.
        setUpHeader();
    }

    QSize sizeHint() const override {
        bool onTab = false;
        for (const QWidget* around = parentWidget(); around != nullptr; around = around->parentWidget())
            onTab = onTab || around->inherits("QTabWidget");
        // A natural width of 250 with a scroll bar of 16 makes 270 and is raised to 320. The
        // height is 6 rows inside a tab widget and 14 elsewhere.
        return {std::clamp(naturalWidth_ + verticalScrollBar()->sizeHint().width() + 4, 320, WidestList),
                verticalHeader()->defaultSectionSize() * (onTab ? 6 : 14)};
    }

    /// The user cannot widen a fixed column, nor the last, so these grow with the rows that they show.
    void widenUndraggableColumns() {
        const auto& heads = rows->state().heads;
        for (int column = 0; const runtime::ColumnHead& head : heads) {
            // A width of 0 leaves the other columns as the user set them. Columns grow here and do
            // not shrink.
            const int width = head.fixed || &head == &heads.back() ? widthOf(column, head) : 0;
            if (width > columnWidth(column))
                setColumnWidth(column, width);
            ++column;
        }
    }

    ListModel* const rows;

private:
    void setUpHeader() {
        QHeaderView* header = horizontalHeader();
        header->setSectionsMovable(true);
        header->setSectionsClickable(true);
        header->setHighlightSections(false);
        header->setMinimumSectionSize(16);
        // A stretched right-aligned column would carry its values off to the far edge.
        header->setStretchLastSection(!rows->state().heads.back().rightAligned);
        for (int column = 0; const runtime::ColumnHead& head : rows->state().heads) {
            // The cap holds for columns that the user can drag wider. widenUndraggableColumns()
            // lifts it below for the fixed ones and the last, while naturalWidth_ counts the
            // capped width.
            const int width = std::min(widthOf(column, head), WidestColumn);
            header->resizeSection(column, width);
            naturalWidth_ += width;
            if (head.fixed)
                header->setSectionResizeMode(column, QHeaderView::Fixed);
            ++column;
        }
        widenUndraggableColumns();
        // The signal gives the column's own number, not its place, so the report stays right after
        // columns were moved.
        connect(header, &QHeaderView::sectionClicked,
                [this](int column) { report_({.kind = Input::Kind::Sort, .index = column}); });
    }

    /// For its heading, for the rows that it holds, and for a fair share of what its picture allows.
    int widthOf(int column, const runtime::ColumnHead& head) const {
        const QFontMetrics metrics = fontMetrics();
        if (head.icons)
            return metrics.height() + 14;
        // 30 characters count as 12, 15 as 6, and 4 as 4.
        const auto share = static_cast<int>(std::min(head.characters, head.characters < 20 ? 6 : std::size_t{12}));
        int width = std::max(metrics.horizontalAdvance(toQt(head.text)) + 8, metrics.horizontalAdvance('0') * share);
        for (const runtime::Cells& row : *rows->state().rows)
            width = std::max(width, metrics.horizontalAdvance(toQt(row.at(column))));
        return width + 20;
    }

    void mousePressEvent(QMouseEvent* event) override {
        const int row = rowAt(event->position().toPoint().y());
        // The index counts from the start of the whole list: row 3 with firstRow 200 reports 203.
        // Below the last row rowAt() gives -1, and the click asks for the focus alone. The base
        // class is not called, as it would select the row itself.
        report_({.kind = row < 0 ? Input::Kind::Focus : Input::Kind::Choose, .index = rows->state().firstRow + row});
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        const int row = rowAt(event->position().toPoint().y());
        // Here the row is compared as it is, since selected counts within the rows held, unlike
        // the index that a click reports.
        if (row >= 0 && row == rows->state().selected && event->button() == Qt::LeftButton)
            report_({.kind = Input::Kind::Key, .key = runtime::Key::DoubleClick});
    }

    // Left empty so that dragging does not select rows.
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}

    void keyPressEvent(QKeyEvent* event) override {
        const int step = (event->key() == Qt::Key_Right ? 1 : 0) - (event->key() == Qt::Key_Left ? 1 : 0);
        // One step is 280 / 3 = 93 pixels. Other keys give step 0, and as the base class is not
        // called, the arrows up and down do not move the selection here.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + step * WidestColumn / 3);
    }

    Report report_;
    int naturalWidth_ = 0;
};

class ListView : public ControlView {
public:
    ListView(Table* table, Report report) : ControlView(table), table_(table), report_(std::move(report)) {
        QObject::connect(table->verticalScrollBar(), &QScrollBar::valueChanged, table, [this] { settle(); });
        QObject::connect(table->verticalScrollBar(), &QScrollBar::rangeChanged, table, [this] { settle(); });
    }

    // The lambdas hold this object but are tied to the table, so Qt would drop them with the table
    // and not with this object.
    ~ListView() override { table_->verticalScrollBar()->disconnect(table_); }

    void settle() override {
        const runtime::ListState& state = table_->rows->state();
        const QScrollBar* bar = table_->verticalScrollBar();
        if (!table_->isVisible() || !table_->isEnabled() || askedForRows_)
            return;
        // With a maximum of 86 the request goes out from 76 on. When both ends are near, the rows
        // after come first.
        if (state.moreAfter && bar->value() + RowsBeforeTheEnd >= bar->maximum())
            askForRows(1);
        else if (state.moreBefore && bar->value() <= RowsBeforeTheEnd)
            askForRows(-1);
    }

private:
    /// Once for each set of rows, so that a read that fails is not tried again and again.
    void askForRows(int direction) {
        askedForRows_ = true;
        report_({.kind = Input::Kind::Scroll, .index = direction});
    }

    void showContents(const runtime::ControlState& control) override {
        const runtime::ListState& state = control.list;
        const bool otherRows = state.rows != table_->rows->state().rows;
        // Setting rows and scrolling fire signals that call settle(). The flag stops it from
        // asking halfway, and the old value is needed at the end.
        const bool asked = std::exchange(askedForRows_, true);
        // The top row's number in the whole list: firstRow 100 and value 40 give 140. If the new
        // rows start at 120, the bar goes to 20 and the same row stays on top.
        const int topRow = table_->rows->state().firstRow + table_->verticalScrollBar()->value();
        table_->rows->setState(state);
        if (otherRows) {
            table_->widenUndraggableColumns();
            // Brings the scroll range up to date first; the old range could cut off the new value.
            table_->doItemsLayout();
            table_->verticalScrollBar()->setValue(topRow - state.firstRow);
        }
        showSelection(state);
        table_->horizontalHeader()->setSortIndicatorShown(state.sortColumn >= 0);
        table_->horizontalHeader()->setSortIndicator(state.sortColumn,
                                                     state.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        // Other rows allow a new request. With the same rows an earlier request still counts.
        askedForRows_ = asked && !otherRows;
    }

    void showSelection(const runtime::ListState& state) {
        // columnAt() gives -1 where there is no column, hence the lower bound. With no selected
        // row the index is invalid, and the selection is just cleared.
        const QModelIndex selected = table_->rows->index(state.selected, std::max(table_->columnAt(0), 0));
        table_->selectionModel()->select(selected, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // placements_ is updated only while the table is visible, so a placement that arrives
        // earlier is made up for by the first update after it shows.
        if (table_->isVisible() && std::exchange(placements_, state.placements) != state.placements) {
            // scrollTo() may also move sideways, which would undo the user's own scrolling.
            const int left = table_->horizontalScrollBar()->value();
            table_->scrollTo(selected);
            table_->horizontalScrollBar()->setValue(left);
        }
    }

    Table* table_;
    Report report_;
    unsigned placements_ = 0;
    bool askedForRows_ = false;
};

} // namespace

std::unique_ptr<ControlView> listView(const runtime::ControlState& state, QWidget* parent, const Report& report) {
    return std::make_unique<ListView>(new Table(state.list, parent, report), report);
}

} // namespace kestrova::qt

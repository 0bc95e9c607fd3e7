/*
 * Feeds a table view from a ListState and draws a header in which neighbouring columns can share a
 * heading. setState() replaces the whole state and tells the view when the rows differ; data() and
 * headerData() read from it on request. GroupedHeader works from its own copy of the column heads.
 */
#include "qt/list_model.h"

#include "qt/images.h"
#include "qt/strings.h"

#include <QPainter>

namespace kestrova::qt {
namespace {

QVariant alignmentOf(const runtime::ColumnHead& head) {
    const Qt::Alignment across = head.icons ? Qt::AlignHCenter : (head.rightAligned ? Qt::AlignRight : Qt::AlignLeft);
    return static_cast<int>(across | Qt::AlignVCenter);
}

} // namespace

void ListModel::setState(const runtime::ListState& state) {
    // A change of layout, not a reset, which would undo what the user has done to the columns.
    const bool otherRows = state.rows != state_.rows;
    if (otherRows)
        emit layoutAboutToBeChanged({}, VerticalSortHint);
    // Must stand between the two signals: the view prepares for the change on the first and reads
    // the new rows on the second.
    state_ = state;
    if (otherRows) {
        // Old rows have no counterpart among the new, so remembered indexes become invalid and the
        // selection is lost. ListView selects again after this call.
        changePersistentIndexList(persistentIndexList(), QModelIndexList(persistentIndexList().size()));
        emit layoutChanged({}, VerticalSortHint);
    }
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    const runtime::ColumnHead& head = state_.heads.at(index.column());
    const std::string& cell = state_.rows->at(index.row()).at(index.column());
    if (role == Qt::TextAlignmentRole)
        return alignmentOf(head);
    // An icon column gives no text, so the drawing's name is not shown.
    if (role == Qt::DecorationRole && head.icons && !cell.empty())
        return ownIcon(cell);
    if (role == Qt::DisplayRole && !head.icons)
        return toQt(cell).replace('\n', ' ');
    return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return alignmentOf(state_.heads.at(section));
    return role == Qt::DisplayRole ? toQt(state_.heads.at(section).text) : QVariant();
}

GroupedHeader::GroupedHeader(std::vector<runtime::ColumnHead> heads, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), heads_(std::move(heads)) {}

QSize GroupedHeader::sizeHint() const {
    // One grouped column is enough to double the height for the whole header.
    const bool grouped =
        std::any_of(heads_.begin(), heads_.end(), [](const auto& head) { return !head.group.empty(); });
    return {QHeaderView::sizeHint().width(), QHeaderView::sizeHint().height() * (grouped ? 2 : 1)};
}

void GroupedHeader::paintSection(QPainter* painter, const QRect& rect, int column) const {
    const std::string& group = heads_.at(column).group;
    if (group.empty())
        return QHeaderView::paintSection(painter, rect, column);

    // Goes by places on the screen, since the user can move columns. A group that is split this
    // way gets a heading over each part.
    int first = visualIndex(column);
    int last = first;
    while (first > 0 && groupAt(first - 1) == group)
        --first;
    while (last + 1 < count() && groupAt(last + 1) == group)
        ++last;
    QStyleOptionHeader above;
    initStyleOption(&above);
    above.text = toQt(group);
    above.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // setCoords() takes the last pixel inside: a last column at 180 that is 60 wide ends at 239.
    above.rect.setCoords(sectionViewportPosition(logicalIndex(first)), rect.top(),
                         sectionViewportPosition(logicalIndex(last)) + sectionSize(logicalIndex(last)) - 1,
                         rect.center().y());
    painter->save();
    style()->drawControl(QStyle::CE_Header, &above, painter, this);
    painter->restore();
    QHeaderView::paintSection(painter, rect.adjusted(0, above.rect.height(), 0, 0), column);
}

} // namespace kestrova::qt

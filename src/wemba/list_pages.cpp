/*
 * Keeps a sliding stretch of a sorted list's rows, and the selection in it. Reads go through
 * ReadPage, which also notes whether the list goes on beyond that end; the Show methods replace
 * the rows held, while Extend adds to one end. The selection is kept as a row and not as an index,
 * so it outlives scrolling and is found again by its key.
 */
#include "wemba/list_pages.h"

#include <algorithm>

namespace kestrova::wemba {
namespace {

constexpr std::size_t MostRowsHeld = 5 * ListPages::PageSize;

} // namespace

/// In the list's order. One row more is asked for, to learn whether the list goes on.
std::vector<ListRow> ListPages::ReadPage(ListReader::Direction direction, const ListRow* from, ListReader::Start start,
                                         std::size_t count) {
    std::vector<ListRow> rows = reader_.Read(direction, from, start, count + 1);
    (direction == ListReader::Forward ? moreAfter_ : moreBefore_) = rows.size() > count;
    rows.resize(std::min(rows.size(), count));
    // The reader gives a backward page with the nearest row first, so it is turned round only
    // after the extra row, the farthest, has been cut off.
    if (direction == ListReader::Backward)
        std::reverse(rows.begin(), rows.end());
    return rows;
}

void ListPages::Hold(std::vector<ListRow> rows) {
    rows_.assign(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}

void ListPages::ShowFirst() {
    Hold(ReadPage(ListReader::Forward, nullptr, ListReader::At));
    moreBefore_ = false;
    SelectIndex(0);
}

void ListPages::ShowLast() {
    Hold(ReadPage(ListReader::Backward, nullptr, ListReader::At));
    moreAfter_ = false;
    SelectIndex(Count() - 1);
}

// With 60 rows before it, index 60 is selected: the row itself or, if that is gone, its successor.
// If nothing follows either, SelectIndex falls back to the last row.
void ListPages::ShowAround(const ListRow& row) {
    std::vector<ListRow> rows = ReadPage(ListReader::Backward, &row, ListReader::After);
    const auto index = static_cast<int>(rows.size());
    for (ListRow& later : ReadPage(ListReader::Forward, &row, ListReader::At))
        rows.push_back(std::move(later));
    Hold(std::move(rows));
    SelectIndex(index);
}

void ListPages::Reload(bool keepPlace) {
    const int place = SelectedIndex();
    if (place < 0)
        return selected_ ? ShowAround(*selected_) : ShowFirst();

    // Asks for one row more than is held, to make room for an inserted one, but within 60 to 300.
    // With nothing before the stretch the read starts at the list's beginning, so that a new first
    // row shows up too.
    Hold(ReadPage(ListReader::Forward, moreBefore_ ? &rows_.front() : nullptr, ListReader::At,
                  std::clamp(rows_.size() + 1, PageSize, MostRowsHeld)));
    if (rows_.empty() && moreBefore_)
        return ShowLast();
    // When the row at index 4 was deleted it is not found, so index 4 is selected again, which is
    // now the row that followed it.
    SelectIndex(keepPlace || SelectedIndex() < 0 ? place : SelectedIndex());
}

void ListPages::Extend(ListReader::Direction direction) {
    if (rows_.empty()) // A read that failed half-way can leave word of further rows, and none to go on from.
        return;
    if (direction == ListReader::Forward && moreAfter_) {
        const auto page = ReadPage(direction, &rows_.back(), ListReader::After);
        rows_.insert(rows_.end(), page.begin(), page.end());
        // Reading 60 rows on top of 300 drops 60 in front and raises firstNumber_ by 60, so the
        // rows that stay keep their numbers.
        for (; rows_.size() > MostRowsHeld; ++firstNumber_, moreBefore_ = true)
            rows_.pop_front();
    } else if (direction == ListReader::Backward && moreBefore_) {
        const auto page = ReadPage(direction, &rows_.front(), ListReader::After);
        rows_.insert(rows_.begin(), page.begin(), page.end());
        firstNumber_ -= static_cast<int>(page.size());
        for (; rows_.size() > MostRowsHeld; moreAfter_ = true)
            rows_.pop_back();
    }
}

void ListPages::SelectNumber(int number) {
    SelectIndex(number - firstNumber_);
}

void ListPages::MoveSelection(int rows) {
    if (selected_ && SelectedIndex() < 0)
        ShowAround(*selected_);
    if (SelectedIndex() + rows >= Count())
        Extend(ListReader::Forward);
    else if (SelectedIndex() + rows < 0)
        Extend(ListReader::Backward);
    // The index is looked up again because Extend shifts the rows: a move by -15 from index 3
    // reads 60 rows in front, and 63 - 15 selects 48.
    SelectIndex(SelectedIndex() + rows);
}

void ListPages::SelectIndex(int index) {
    ++placements_;
    if (rows_.empty())
        selected_.reset();
    else
        selected_ = rows_[static_cast<std::size_t>(std::clamp(index, 0, Count() - 1))];
}

int ListPages::SelectedIndex() const {
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [this](const ListRow& row) { return selected_ && row.SameRowAs(*selected_); });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void ListPages::Describe(ListState& state) const {
    std::vector<Cells> cells;
    for (const ListRow& row : rows_)
        cells.push_back(row.cells);
    if (cells != *state.rows)
        state.rows = std::make_shared<const std::vector<Cells>>(std::move(cells));
    state.firstRow = firstNumber_;
    state.selected = SelectedIndex();
    state.placements = placements_;
    state.moreBefore = moreBefore_;
    state.moreAfter = moreAfter_;
}

} // namespace kestrova::wemba

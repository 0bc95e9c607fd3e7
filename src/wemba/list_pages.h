#pragma once

#include "wemba/list_reader.h"

namespace kestrova::wemba {

/// The few pages of a list that are held in memory, and its selected row. The pages slide as the user scrolls, so
/// memory does not grow with the table. Everything here throws sql::Error.
class ListPages {
public:
    static constexpr std::size_t PageSize = 60;

    explicit ListPages(const ListReader& reader) : reader_(reader) {}

    void ShowFirst();
    void ShowLast();
    /// Selects the row, or the one that now stands in its place.
    void ShowAround(const ListRow& row);
    /// Reads the same stretch again. The selection follows its row, unless that is gone or `keepPlace` is set.
    void Reload(bool keepPlace);
    /// Reads the next page in that direction, letting go of one at the other end.
    void Extend(ListReader::Direction direction);

    void SelectNumber(int number);
    void MoveSelection(int rows);
    /// Null in an empty list. The row may have scrolled out of the pages.
    const ListRow* Selected() const { return selected_ ? &*selected_ : nullptr; }

    void Describe(ListState& state) const;

private:
    void Hold(std::vector<ListRow> rows);
    std::vector<ListRow> ReadPage(ListReader::Direction direction, const ListRow* from, ListReader::Start start,
                                  std::size_t count = PageSize);
    void SelectIndex(int index);
    int SelectedIndex() const;
    int Count() const { return static_cast<int>(rows_.size()); }

    const ListReader& reader_;
    std::deque<ListRow> rows_;
    std::optional<ListRow> selected_;
    int firstNumber_ = 0;
    unsigned placements_ = 0;
    bool moreBefore_ = false;
    bool moreAfter_ = false;
};

} // namespace kestrova::wemba

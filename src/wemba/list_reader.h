#pragma once

#include "wemba/view_manager.h"

#include <optional>

namespace kestrova::wemba {

struct ListRow {
    Cells cells;
    /// The sort value and then the row's key, as the database wrote them.
    std::vector<std::string> position;

    bool SameRowAs(const ListRow& other) const;
};

/// Reads a list's rows a page at a time. A page begins at the position of a row, never at an offset, so it costs the
/// same wherever it lies. Everything here throws sql::Error.
class ListReader {
public:
    enum Direction { Forward, Backward };
    enum Start { After, At };

    ListReader(FileManager& table, const std::vector<Column>& columns);

    /// From the list's end when `from` is null. The rows come in the order of reading.
    std::vector<ListRow> Read(Direction direction, const ListRow* from, Start start, std::size_t count) const;
    /// The first row that agrees with the buffers in these fields.
    std::optional<ListRow> Find(const Fields& fields) const;
    /// The first row whose sort value is not before the one in the buffer.
    std::optional<ListRow> FindNearest() const;
    /// Of the whole list, whatever is read of it.
    int Count() const;
    /// Puts the whole row into the buffers, with the rows that are joined to it; false when it is gone.
    bool Load(const ListRow& row) const;
    /// The search as it is matched, with a date or a number written the way the database writes it.
    std::string SearchPrefix() const;

    /// Takes a condition of the suite's SQL on the aliases.
    void SetFilter(std::string condition);

    ViewManager view;
    /// What the sort column must begin with, whatever the case; % stands for any text.
    std::string search;
    Variable* sortField = nullptr;
    bool descending = false;

private:
    Fields PositionFields() const;
    std::string SearchCondition() const;
    const std::string& TranslatedFilter() const;
    std::vector<ListRow> Select(const std::string& condition, bool ascending, std::size_t count) const;

    const std::vector<Column>& columns_;
    std::string filter_;
    /// The filter in PostgreSQL's SQL, like the rest of what the reader writes, so that a page is sent as it is. It is
    /// turned so at the first page, where a failure is reported as any other.
    mutable std::optional<std::string> translatedFilter_;
};

} // namespace kestrova::wemba

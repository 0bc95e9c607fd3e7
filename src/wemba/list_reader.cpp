/*
 * Turns a list's sort field, filter and search into select statements. Read, Find and FindNearest
 * each build one condition and pass it to Select, which adds the filter and the search, so rows
 * outside these are not found; Load goes by the key alone. Each row carries its sort value and key
 * in its position, from which Read goes on. The filter is translated once and kept until SetFilter
 * replaces it.
 */
#include "wemba/list_reader.h"

#include "sql/literal.h"
#include "sql/session.h"

#include <algorithm>

namespace kestrova::wemba {

bool ListRow::SameRowAs(const ListRow& other) const {
    // The sort value at index 0 is skipped, so a row whose sort value has changed is still
    // recognised by its key. A position must not be empty.
    return std::equal(position.begin() + 1, position.end(), other.position.begin() + 1, other.position.end());
}

ListReader::ListReader(FileManager& table, const std::vector<Column>& columns) : view(table), columns_(columns) {
    // The list needs at least one column whose marked is null; the first such column gives the
    // opening order.
    const auto firstText =
        std::find_if(columns.begin(), columns.end(), [](const Column& column) { return column.marked == nullptr; });
    sortField = &firstText->source.get();
}

Fields ListReader::PositionFields() const {
    Fields fields = view.RowKey();
    fields.insert(fields.begin(), *sortField);
    return fields;
}

std::vector<ListRow> ListReader::Read(Direction direction, const ListRow* from, Start start, std::size_t count) const {
    // Reading forward in a descending list, or backward in an ascending one, both go down the
    // values.
    const bool ascending = (direction == Forward) != descending;
    if (from == nullptr)
        return Select("true", ascending, count);

    const Fields fields = PositionFields();
    std::vector<std::string> expressions;
    std::vector<std::string> values;
    for (std::size_t place = 0; place < fields.size(); ++place) {
        // The sort field may itself be part of the key. Its second place adds nothing to the
        // comparison, but it stays in the position, where SameRowAs needs it.
        if (place > 0 && &fields[place].get() == sortField)
            continue;
        expressions.push_back(view.SortExpression(fields[place]));
        values.push_back(sql::literal(from->position[place]));
    }
    // The fields are compared as one tuple. After sort value 'B' and key '7', (sort, key) > ('B',
    // '7') gives the other rows with 'B' from key '7' on and then those with 'C', so rows with
    // equal sort values are neither repeated nor skipped.
    return Select(fmt::format("({}) {}{} ({})", fmt::join(expressions, ", "), ascending ? ">" : "<",
                              start == At ? "=" : "", fmt::join(values, ", ")),
                  ascending, count);
}

std::optional<ListRow> ListReader::Find(const Fields& fields) const {
    std::string condition = "true";
    for (const Variable& field : fields)
        condition += fmt::format(" and {} = {}", view.Expression(field), sql::literal(field.value()));
    const auto rows = Select(condition, !descending, 1);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

std::optional<ListRow> ListReader::FindNearest() const {
    const auto rows = Select(fmt::format("{} {} {}", view.SortExpression(*sortField),
                                         descending ? "<=" : ">=", sql::literal(sortField->value())),
                             !descending, 1);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

bool ListReader::Load(const ListRow& row) const {
    // The parameters follow the order of RowKey, which is also the order of the position after its
    // first element.
    std::string condition = "true";
    for (int place = 0; const Variable& field : view.RowKey())
        condition += fmt::format(" and {} = ${}", view.SortExpression(field), ++place);
    const sql::Result answer = sql::session().executePrepared(
        fmt::format("select {} from {} where {}", view.AllExpressions(), view.From(), condition),
        {row.position.begin() + 1, row.position.end()});
    if (!answer.empty())
        view.Load(answer, 0);
    return !answer.empty();
}

std::string ListReader::SearchPrefix() const {
    // Dates are matched as yyyy-mm-dd, but a whole one may also be typed the way the list shows it.
    if (sortField->kind() == Value::Kind::Date)
        if (const Reading shown = Picture("@d6-").read(search); shown.complaint.empty())
            return shown.value.text();
    return sortField->kind() == Value::Kind::Number ? replaceAll(search, ',', "") : search;
}

std::string ListReader::SearchCondition() const {
    if (search.empty())
        return "true";
    const std::string text = SearchPrefix();
    std::string column = view.Expression(*sortField) + "::text";
    // Ids sort by "C", which knows the case of ASCII letters only; without the need, their indexes are left to serve.
    if (length(text) != text.size())
        column += R"( collate "default")";
    // Backslashes are doubled first, or the ones put before underscores would be doubled too. A_1
    // becomes A\_1%, while a typed % stays a wildcard.
    const std::string pattern = replaceAll(replaceAll(text, '\\', "\\\\"), '_', "\\_") + "%";
    return fmt::format("upper({}) like upper({})", column, sql::literal(pattern));
}

void ListReader::SetFilter(std::string condition) {
    filter_ = std::move(condition);
    translatedFilter_.reset();
}

int ListReader::Count() const {
    const sql::Result answer = sql::session().execute(
        fmt::format("select count(*) from {} where ({}) and {}", view.From(), TranslatedFilter(), SearchCondition()));
    return std::stoi(answer.text(0, 0));
}

const std::string& ListReader::TranslatedFilter() const {
    // A translation that throws leaves nothing stored, so the next read tries it again.
    if (!translatedFilter_)
        translatedFilter_ = filter_.empty() ? "true" : sql::toPostgres(filter_);
    return *translatedFilter_;
}

std::vector<ListRow> ListReader::Select(const std::string& condition, bool ascending, std::size_t count) const {
    std::vector<std::string> selected;
    std::vector<std::string> order;
    for (const Column& column : columns_)
        selected.push_back(view.Expression(column.source));
    // The sort terms are also selected, so that a row's position holds the very values it was
    // ordered by. The key at the end gives rows with equal sort values a fixed order.
    for (const Variable& field : PositionFields()) {
        selected.push_back(view.SortExpression(field));
        order.push_back(selected.back() + (ascending ? "" : " desc"));
    }
    // The condition is joined without brackets, so a caller must not pass one with a bare "or" in
    // it.
    const sql::Result answer = sql::session().execute(
        fmt::format("select {} from {} where ({}) and {} and {} order by {} limit {}", fmt::join(selected, ", "),
                    view.From(), TranslatedFilter(), SearchCondition(), condition, fmt::join(order, ", "), count));

    std::vector<ListRow> rows(static_cast<std::size_t>(answer.rows()));
    for (int number = 0; ListRow & row : rows) {
        // The place runs on from the cells into the position, so the select list must name the
        // columns first.
        int place = 0;
        for (const Column& column : columns_)
            row.cells.push_back(column.cell(answer.text(number, place++)));
        while (place < answer.columns())
            row.position.push_back(answer.text(number, place++));
        ++number;
    }
    return rows;
}

} // namespace kestrova::wemba

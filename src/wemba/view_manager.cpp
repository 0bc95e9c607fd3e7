/*
 * Builds the SQL for a primary table with its left joins, and moves answer rows into the tables'
 * buffers. AllExpressions() and Load() walk loaded_ in the same order, so selected and read
 * columns line up. Both cached texts are built on first use.
 */
#include "wemba/view_manager.h"

#include <algorithm>
#include <stdexcept>

namespace kestrova::wemba {

// Compares addresses, so the SiteID fields of two tables count as different.
bool Contains(const Fields& fields, const Variable& field) {
    return std::any_of(fields.begin(), fields.end(), [&](const Variable& each) { return &each == &field; });
}

void ViewManager::AddRelation(Relation relation) {
    // Takes as many key fields as there are in `from`, which must not be longer than the key.
    if (relation.to.empty())
        std::copy_n(relation.table.Key().begin(), relation.from.size(), std::back_inserter(relation.to));
    if (relation.loadsBuffer)
        loaded_.push_back(&relation.table);
    relations_.push_back(std::move(relation));
    // Both texts depend on the relations, so a new one makes them stale.
    from_.clear();
    allExpressions_.clear();
}

const std::string& ViewManager::From() const {
    if (!from_.empty())
        return from_;
    from_ = fmt::format("dba.{} {}", primary_.Table(), primary_.Alias());
    for (const Relation& relation : relations_) {
        from_ += fmt::format(" left join dba.{} {}", relation.table.Table(), relation.table.Alias());
        for (std::size_t link = 0; link < relation.from.size(); ++link)
            from_ += fmt::format(" {} {} = {}", link == 0 ? "on" : "and", Expression(relation.to[link]),
                                 Expression(relation.from[link]));
    }
    return from_;
}

const FileManager& ViewManager::TableOf(const Variable& field) const {
    if (primary_.Owns(field))
        return primary_;
    for (const Relation& relation : relations_)
        if (relation.table.Owns(field))
            return relation.table;
    throw std::logic_error(field.name() + " is in none of the view's tables");
}

std::string ViewManager::Expression(const Variable& field) const {
    return TableOf(field).Expression(field);
}

std::string ViewManager::SortExpression(const Variable& field) const {
    // Bare wherever it can be, so that an index can serve the order.
    if (primary_.Owns(field) && (Contains(primary_.Key(), field) || !primary_.Nullable(field)))
        return Expression(field);
    // Indexed by the field's kind, so the order must follow that enum; at() throws beyond the
    // four. A null number sorts as 0.
    constexpr std::array lowest{"''", "0", "'-infinity'", "'00:00'"};
    return fmt::format("coalesce({}, {})", Expression(field), lowest.at(static_cast<std::size_t>(field.kind())));
}

// FA_TransDtl joined on SiteID and Sys adds its LineNo; a join on a whole key adds nothing, since
// at most one row matches.
Fields ViewManager::RowKey() const {
    Fields key = primary_.Key();
    for (const Relation& relation : relations_)
        for (Variable& field : relation.table.Key())
            if (!Contains(relation.to, field))
                key.emplace_back(field);
    return key;
}

const std::string& ViewManager::AllExpressions() const {
    if (allExpressions_.empty())
        for (const FileManager* table : loaded_)
            allExpressions_ += (allExpressions_.empty() ? "" : ", ") + table->Expressions(table->AllFields());
    return allExpressions_;
}

void ViewManager::Load(const sql::Result& answer, int row) const {
    int column = 0;
    for (FileManager* table : loaded_) {
        table->Load(answer, row, column);
        // The next table's columns begin where this one's end.
        column += static_cast<int>(table->AllFields().size());
    }
}

void ViewManager::Clear() const {
    for (FileManager* table : loaded_)
        table->Clear();
}

std::vector<RecordImage> ViewManager::Save() const {
    std::vector<RecordImage> images;
    for (const FileManager* table : loaded_)
        images.push_back(table->Save());
    return images;
}

// Images are matched by place, so they must come from Save() on this view, with no relation that
// loads a buffer added since.
void ViewManager::Restore(const std::vector<RecordImage>& images) const {
    for (std::size_t place = 0; place < images.size(); ++place)
        loaded_[place]->Restore(images[place]);
}

} // namespace kestrova::wemba

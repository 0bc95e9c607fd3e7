#pragma once

#include "wemba/file_manager.h"

namespace kestrova::wemba {

struct Relation {
    FileManager& table;
    /// Fields of the tables before it.
    Fields from;
    /// The fields of `table` that they equal; without them, the first fields of its primary key.
    Fields to{};
    /// False where the table's buffer holds something that the caller still needs.
    bool loadsBuffer = true;
};

/// A table with the tables that are joined to it, each under its alias. Every join is a left join.
class ViewManager {
public:
    explicit ViewManager(FileManager& primary) : primary_(primary), loaded_{&primary} {}

    void AddRelation(Relation relation);

    FileManager& Primary() const { return primary_; }
    const std::string& From() const;
    std::string Expression(const Variable& field) const;
    /// Never null, so that rows can be compared by it.
    std::string SortExpression(const Variable& field) const;
    /// What tells the rows apart: the primary key, and the key of each join that can repeat a row.
    Fields RowKey() const;

    /// Every field of the buffers that Load() fills.
    const std::string& AllExpressions() const;
    void Load(const sql::Result& answer, int row) const;
    void Clear() const;
    std::vector<RecordImage> Save() const;
    void Restore(const std::vector<RecordImage>& images) const;

private:
    const FileManager& TableOf(const Variable& field) const;

    FileManager& primary_;
    std::vector<Relation> relations_;
    std::vector<FileManager*> loaded_;
    // Written once a view, but asked for at every move of a list.
    mutable std::string from_;
    mutable std::string allExpressions_;
};

bool Contains(const Fields& fields, const Variable& field);

} // namespace kestrova::wemba

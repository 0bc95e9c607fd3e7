#pragma once

#include "wemba/errors.h"
#include "wemba/wemba.h"

namespace kestrova::sql {
class Result;
}

namespace kestrova::wemba {

/// A copy of a record buffer.
struct RecordImage {
    std::vector<Value> values;
    /// The row as it was last read or written; empty for a record that is not in the database.
    std::vector<Value> stored;
};

/// One table with its record buffer, whose fields are members of the class that derives from it.
///
/// A read or write that fails is shown to the user by the error manager, and gives false. The database keeps the
/// relations between tables: it follows a changed id, and refuses to delete a row that is in use.
class FileManager {
public:
    /// The alias is the record's prefix, and the table's name in the SQL of lists.
    FileManager(std::string table, std::string alias);
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;

    void SetErrors(ErrorClass* errors) { errors_ = errors; }

    /// Reads the row with the primary key that is in the buffer. Without one, the other fields are cleared.
    bool Fetch() { return FetchBy(key_); }
    /// Puts the key into the buffer first: FAT.Fetch(site, sys).
    template <class... Parts>
    bool Fetch(const Parts&... key) {
        std::size_t place = 0;
        (key_.at(place++).get().assign(valueOf(key)), ...);
        return Fetch();
    }
    /// Reads the first row, in the order of the primary key, that agrees with the buffer in these fields.
    bool FetchBy(const Fields& fields);
    /// Every such row, each to be had with Restore(). The buffer stays as it is.
    std::vector<RecordImage> FetchAll(const Fields& fields);

    /// Blank fields are left to the database's defaults. Afterwards the buffer holds the row as it is stored.
    bool Insert();
    /// Writes only the fields that were changed since the row was read, so that a stale buffer cannot undo what
    /// others have stored meanwhile. Afterwards the buffer holds the row as it is stored.
    bool Update();
    bool Delete();

    /// Makes it a new, blank record.
    void Clear();
    /// Whether the buffer holds a row of the database, as against a new record.
    bool Stored() const { return !stored_.empty(); }
    /// Whether there is anything to write.
    bool Changed() const;
    /// Drops the changes that were not written.
    void Revert();
    RecordImage Save() const;
    void Restore(const RecordImage& image);

    // For those that build their own selects.
    const std::string& Table() const { return table_; }
    const std::string& Alias() const { return alias_; }
    const Fields& AllFields() const { return fields_; }
    const Fields& Key() const { return key_; }
    bool Owns(const Variable& field) const;
    /// Such as FAT.TrDate.
    std::string Expression(const Variable& field) const;
    std::string Expressions(const Fields& fields) const;
    bool Nullable(const Variable& field) const;
    /// Takes the expressions of all fields from an answer. A null key is a join that found no row.
    void Load(const sql::Result& answer, int row, int firstColumn = 0);

private:
    template <class T>
    friend class Field;
    class Statement;

    bool Differs(std::size_t place) const;
    std::size_t PlaceOf(const Variable& field) const;
    std::string SelectWhere(const Fields& fields, Statement& statement) const;
    std::string StoredRow(Statement& statement) const;
    std::vector<std::pair<std::string, std::string>> ChangedColumns(Statement& statement) const;
    bool Write(const std::string& text, const Statement& statement);
    const ErrorClass& Errors() const { return errors_ != nullptr ? *errors_ : DefaultErrors(); }

    std::string table_;
    std::string alias_;
    Fields fields_;
    Fields key_;
    std::vector<Value> stored_;
    ErrorClass* errors_ = nullptr;
};

enum FieldRole { Data, InKey };

/// A field of a record buffer, named like its column. X_DATE and X_TIME are the two halves of the timestamp X.
template <class T>
class Field : public Var<T> {
public:
    Field(FileManager* table, const std::string& name, Capacity capacity, FieldRole role = Data)
        : Var<T>(table->alias_ + ":" + name, capacity) {
        table->fields_.emplace_back(*this);
        if (role == InKey)
            table->key_.emplace_back(*this);
    }
    Field(FileManager* table, const std::string& name, FieldRole role = Data)
        : Field(table, name, std::same_as<T, int> ? rangeOf<int>() : Capacity{}, role) {}

    using Var<T>::operator=;
    Field& operator=(const Field& other) {
        this->assign(other.value());
        return *this;
    }
};

using TextField = Field<std::string>;
using IntField = Field<int>;
using DecimalField = Field<Decimal>;
using DateField = Field<Date>;
using TimeField = Field<Time>;

constexpr Capacity Short = rangeOf<short>();

} // namespace kestrova::wemba

/*
 * Moves the rows of one table between the database and a record buffer. Load() fills the fields
 * and keeps a copy of their values in stored_; comparing the two decides which columns a write
 * names, and the copy's key decides which row it hits. The statements built here give back all
 * fields in the order of fields_, so that Load() can take each answer. That order also ties
 * together stored_ and the saved images, and an empty stored_ marks a new record.
 */
#include "wemba/file_manager.h"

#include "sql/session.h"
#include "wemba/catalog.h"

#include <algorithm>

namespace kestrova::wemba {
namespace {

constexpr std::string_view DateHalf = "_DATE";
constexpr std::string_view TimeHalf = "_TIME";

bool isHalf(const Variable& field) {
    return field.name().ends_with(DateHalf) || field.name().ends_with(TimeHalf);
}

std::string columnOf(const Variable& field) {
    const std::string name = field.name().substr(field.name().find(':') + 1);
    // Both endings are five characters long, so one length cuts either: FAT:POSTED_DATE and
    // FAT:POSTED_TIME both give POSTED.
    return isHalf(field) ? name.substr(0, name.size() - DateHalf.size()) : name;
}

} // namespace

/// Collects the values of a statement.
class FileManager::Statement {
public:
    std::string Bind(const Value& value) {
        // A blank date or time is sent as null, and other blanks as their text. In a condition, a
        // comparison with null matches no row.
        const bool noDay = value.blank() && (value.kind() == Value::Kind::Date || value.kind() == Value::Kind::Time);
        parameters.push_back(noDay ? std::nullopt : std::optional(value.text()));
        // The size is taken after the value was added, so the first placeholder is $1.
        return fmt::format("${}", parameters.size());
    }

    sql::Parameters parameters;
};

FileManager::FileManager(std::string table, std::string alias) : table_(std::move(table)), alias_(std::move(alias)) {}

bool FileManager::FetchBy(const Fields& fields) {
    try {
        Statement statement;
        const std::string select = SelectWhere(fields, statement);
        const sql::Result answer = sql::session().executePrepared(select + " limit 1", statement.parameters);
        if (!answer.empty()) {
            Load(answer, 0);
            return true;
        }
        // With no row found, the buffer becomes a new record that keeps the values searched for. A
        // failed query throws before this point and leaves the buffer alone.
        stored_.clear();
        for (Variable& field : fields_)
            if (std::none_of(fields.begin(), fields.end(), [&](const Variable& given) { return &given == &field; }))
                field.clear();
    } catch (const sql::Error& error) {
        Errors().Throw(error);
    }
    return false;
}

std::vector<RecordImage> FileManager::FetchAll(const Fields& fields) {
    // Load() overwrites the buffer for each row, so the caller's record is set aside here and put
    // back even after a failed query.
    const RecordImage before = Save();
    std::vector<RecordImage> rows;
    try {
        Statement statement;
        const std::string select = SelectWhere(fields, statement);
        const sql::Result answer = sql::session().execute(select, statement.parameters);
        for (int row = 0; row < answer.rows(); ++row) {
            Load(answer, row);
            rows.push_back(Save());
        }
    } catch (const sql::Error& error) {
        Errors().Throw(error);
    }
    Restore(before);
    return rows;
}

std::string FileManager::SelectWhere(const Fields& fields, Statement& statement) const {
    // Starting from a true condition lets each field add its own "and"; without fields, the whole
    // table is selected.
    std::string condition = "true";
    for (const Variable& field : fields)
        condition += fmt::format(" and {} = {}", Expression(field), statement.Bind(field.value()));
    return fmt::format("select {} from dba.{} {} where {} order by {}", Expressions(fields_), table_, alias_, condition,
                       Expressions(key_));
}

bool FileManager::Insert() {
    // With no stored copy, each field that is not blank counts as changed and so gets into the
    // statement. If the insert fails, the record stays a new one.
    stored_.clear();
    Statement statement;
    std::vector<std::string> columns;
    std::vector<std::string> values;
    for (const auto& [column, value] : ChangedColumns(statement)) {
        columns.push_back(column);
        values.push_back(value);
    }
    // SQL takes no empty column list, so a wholly blank record needs this form.
    const std::string row = columns.empty()
                                ? "default values"
                                : fmt::format("({}) values ({})", fmt::join(columns, ", "), fmt::join(values, ", "));
    return Write(fmt::format("insert into dba.{} as {} {} returning {}", table_, alias_, row, Expressions(fields_)),
                 statement);
}

bool FileManager::Update() {
    Statement statement;
    std::vector<std::string> assignments;
    for (const auto& [column, value] : ChangedColumns(statement))
        assignments.push_back(fmt::format("{} = {}", column, value));
    // Placeholders carry their numbers, so values are bound as the parts are built: two changed
    // columns take $1 and $2, and a single key field takes $3.
    const std::string row = StoredRow(statement);
    // An update cannot have an empty set list. Reading the row instead still refreshes the buffer
    // and still reports a row that is gone.
    if (assignments.empty())
        return Write(fmt::format("select {} from dba.{} {} where {}", Expressions(fields_), table_, alias_, row),
                     statement);
    return Write(fmt::format("update dba.{} {} set {} where {} returning {}", table_, alias_,
                             fmt::join(assignments, ", "), row, Expressions(fields_)),
                 statement);
}

bool FileManager::Delete() {
    Statement statement;
    const std::string row = StoredRow(statement);
    if (!Write(fmt::format("delete from dba.{} {} where {} returning {}", table_, alias_, row, Expressions(fields_)),
               statement))
        return false;
    // Write() has just loaded the deleted row as a stored one. Clearing the copy makes it a new
    // record, with its values still in the buffer.
    stored_.clear();
    return true;
}

/// The row that the buffer was read from, whatever has been typed over its key since.
std::string FileManager::StoredRow(Statement& statement) const {
    // A new record matches no row, so updating or deleting it ends in the RecordGone message.
    if (!Stored())
        return "false";
    std::string condition = "true";
    // After a key is changed from 7 to 9, the update sets 9 where the key is 7.
    for (const Variable& field : key_)
        condition += fmt::format(" and {} = {}", Expression(field), statement.Bind(stored_[PlaceOf(field)]));
    return condition;
}

std::vector<std::pair<std::string, std::string>> FileManager::ChangedColumns(Statement& statement) const {
    std::vector<std::pair<std::string, std::string>> columns;
    for (std::size_t place = 0; place < fields_.size(); ++place) {
        const Variable& field = fields_[place];
        // The time half must be declared right after its date half, as it is found at the next
        // place. A change to either half writes the whole timestamp, and a blank date writes null
        // whatever the time holds.
        if (field.name().ends_with(DateHalf) && (Differs(place) || Differs(place + 1))) {
            const Value stamp = field.value().text() + " " + fields_[place + 1].get().value().text();
            columns.emplace_back(columnOf(field), field.blank() ? "null" : statement.Bind(stamp));
        } else if (!isHalf(field) && Differs(place)) {
            // A blank in a nullable reference goes as null, since a foreign key would look for a
            // row with the blank value. Other blank fields are bound as values.
            const bool none = field.blank() && Nullable(field) && FactsOf(table_, columnOf(field)).reference;
            columns.emplace_back(columnOf(field), none ? "null" : statement.Bind(field.value()));
        }
    }
    return columns;
}

bool FileManager::Write(const std::string& text, const Statement& statement) {
    try {
        const sql::Result answer = sql::session().execute(text, statement.parameters);
        if (!answer.empty()) {
            Load(answer, 0);
            return true;
        }
        // The statements sent here return the row they touch, so an empty answer means that the
        // condition matched nothing.
        Errors().Throw(ErrorClass::RecordGone);
    } catch (const sql::Error& error) {
        Errors().Throw(error);
    }
    return false;
}

void FileManager::Load(const sql::Result& answer, int row, int firstColumn) {
    stored_.clear();
    int column = firstColumn;
    for (Variable& field : fields_) {
        field.assign(answer.text(row, column++));
        // The copy is taken from the field and not from the answer, so a value that the field
        // converts on assignment does not look like an edit.
        stored_.push_back(field.value());
    }
    // The key's column is counted from where this table's columns begin: with firstColumn 12 and
    // the key at place 2, it is column 14.
    if (answer.isNull(row, firstColumn + static_cast<int>(PlaceOf(key_.front()))))
        stored_.clear();
}

void FileManager::Clear() {
    // Restore() reads a value for each field, so the image needs as many blanks as there are
    // fields.
    Restore({std::vector<Value>(fields_.size()), {}});
}

bool FileManager::Differs(std::size_t place) const {
    const Variable& field = fields_[place];
    return Stored() ? field != stored_[place] : !field.blank();
}

bool FileManager::Changed() const {
    for (std::size_t place = 0; place < fields_.size(); ++place)
        if (Differs(place))
            return true;
    return false;
}

void FileManager::Revert() {
    // A new record has nothing to go back to and keeps what was typed.
    if (Stored())
        Restore({stored_, stored_});
}

RecordImage FileManager::Save() const {
    RecordImage image{{}, stored_};
    for (const Variable& field : fields_)
        image.values.push_back(field.value());
    return image;
}

void FileManager::Restore(const RecordImage& image) {
    for (std::size_t place = 0; place < fields_.size(); ++place)
        fields_[place].get().assign(image.values.at(place));
    stored_ = image.stored;
}

std::size_t FileManager::PlaceOf(const Variable& field) const {
    // Addresses are compared because two fields may hold equal values. A field of another table
    // gives fields_.size(), which Owns() relies on.
    const auto isIt = [&](const Variable& own) { return &own == &field; };
    return static_cast<std::size_t>(std::find_if(fields_.begin(), fields_.end(), isIt) - fields_.begin());
}

bool FileManager::Owns(const Variable& field) const {
    return PlaceOf(field) < fields_.size();
}

std::string FileManager::Expression(const Variable& field) const {
    // Both halves read the same column, so the cast tells them apart: FAT.POSTED::date and
    // FAT.POSTED::time.
    const char* cast = !isHalf(field) ? "" : (field.kind() == Value::Kind::Date ? "::date" : "::time");
    return fmt::format("{}.{}{}", alias_, columnOf(field), cast);
}

std::string FileManager::Expressions(const Fields& fields) const {
    std::string list;
    for (const Variable& field : fields)
        list += (list.empty() ? "" : ", ") + Expression(field);
    return list;
}

bool FileManager::Nullable(const Variable& field) const {
    return FactsOf(table_, columnOf(field)).nullable;
}

} // namespace kestrova::wemba

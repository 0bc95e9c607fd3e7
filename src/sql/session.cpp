/*
 * Gives each thread its own Connection to the database named by setDatabase(), and runs the
 * suite's statements on it. run() translates first, and the translation may itself query the
 * session for foreign keys to complete a join. explain() goes the other way, from a failed
 * statement to a sentence built from the comments in the schema.
 */
#include "sql/session.h"

#include "sql/dialect.h"

#include <fmt/format.h>

#include <mutex>

namespace kestrova::sql {
namespace {

// Guards the three settings below, which any thread may read through session(). The connections
// need no lock, being one per thread.
std::mutex databaseMutex;
std::string databaseTarget;
std::string databaseOnConnect;
Connection::Revive databaseRevive;

KeyColumns foreignKeyBetween(const std::string& left, const std::string& right) {
    // The text is PostgreSQL's already, so it goes to execute() and not through run(). The key may
    // point either way between the tables. An unknown name makes to_regclass null, which gives no
    // rows instead of an error.
    const Result found = session().execute(R"(
        select l.attname, r.attname
        from pg_constraint c, unnest(c.conkey, c.confkey) as k(child, parent), pg_attribute l, pg_attribute r
        where c.contype = 'f' and l.attrelid = to_regclass($1) and r.attrelid = to_regclass($2)
          and ((c.conrelid, k.child, c.confrelid, k.parent) = (l.attrelid, l.attnum, r.attrelid, r.attnum)
            or (c.conrelid, k.child, c.confrelid, k.parent) = (r.attrelid, r.attnum, l.attrelid, l.attnum)))",
                                           {left, right});
    KeyColumns columns;
    for (int row = 0; row < found.rows(); ++row)
        columns.emplace_back(found.text(row, 0), found.text(row, 1));
    return columns;
}

/// A table's comment begins with what its rows are called, such as "departments".
std::string explainConstraint(const Error& error) {
    // The thread's own connection may be inside the transaction that has failed, and would answer nothing.
    Connection apart(session().target());
    // Constraint names may repeat across tables, hence the check on the table; a constraint that
    // belongs to no table passes with a null t.oid.
    const Result found = apart.execute(R"(
        select obj_description(c.oid, 'pg_constraint'),
               substring(obj_description(c.conrelid, 'pg_class') from '^[^:.]*'),
               substring(obj_description(c.confrelid, 'pg_class') from '^[^:.]*')
        from pg_constraint c left join pg_class t on t.oid = c.conrelid
        where c.conname = $1 and (t.oid is null or t.relname = $2))",
                                       {error.constraint, error.table});
    if (found.empty())
        return error.what();
    // A comment on the constraint itself wins over the sentences built below.
    if (!found.isNull(0, 0))
        return found.text(0, 0);
    if (error.state == "23505")
        return fmt::format("There is already such a record among the {}.", found.text(0, 1));
    if (error.state != "23503")
        return error.what();
    // A foreign key breaks from either side: a new row lacks its parent, or a parent still has
    // children. The server's wording tells which.
    if (std::string_view(error.what()).starts_with("insert or update"))
        return fmt::format("The record refers to something that is not among the {}.", found.text(0, 2));
    return fmt::format("The record is still in use by {}.", found.text(0, 1));
}

} // namespace

void setDatabase(const std::string& target, const std::string& onConnect, Connection::Revive revive) {
    const std::scoped_lock lock(databaseMutex);
    databaseTarget = target;
    databaseOnConnect = onConnect;
    databaseRevive = std::move(revive);
}

Connection& session() {
    thread_local Connection connection("");
    const std::scoped_lock lock(databaseMutex);
    // A changed target takes effect here, at the thread's next call, and brings its onConnect and
    // revive along. The object is assigned in place, so references to it stay valid.
    if (connection.target() != databaseTarget)
        connection = Connection(databaseTarget, databaseOnConnect, databaseRevive);
    return connection;
}

std::string toPostgres(const std::string& statement) {
    return translate(statement, foreignKeyBetween);
}

Result run(const std::string& statement, const Parameters& parameters) {
    return session().execute(toPostgres(statement), parameters);
}

std::string explain(const Error& error) {
    if (error.state == "23502")
        return "A required value is missing.";
    // If looking up the constraint fails as well, the user still gets the first error's message.
    try {
        return error.constraint.empty() ? error.what() : explainConstraint(error);
    } catch (const Error&) {
        return error.what();
    }
}

} // namespace kestrova::sql

/*
 * Answers whether a column may be null or belongs to a foreign key, reading a table's columns from
 * PostgreSQL's catalog on first request and keeping them while the program runs.
 */
#include "wemba/catalog.h"

#include "runtime/text.h"
#include "sql/session.h"

#include <map>
#include <mutex>

namespace kestrova::wemba {
namespace {

using TableFacts = std::map<std::string, ColumnFacts>;

TableFacts readFacts(const std::string& table) {
    const sql::Result columns = sql::session().execute(R"(
        select attname, not attnotnull,
               exists (select from pg_constraint where conrelid = attrelid and contype = 'f' and attnum = any (conkey))
        from pg_attribute where attrelid = $1::regclass and attnum > 0)",
                                                       {"dba." + table});
    TableFacts facts;
    for (int row = 0; row < columns.rows(); ++row)
        facts[columns.text(row, 0)] = {columns.text(row, 1) == "t", columns.text(row, 2) == "t"};
    return facts;
}

} // namespace

ColumnFacts FactsOf(const std::string& table, const std::string& column) {
    static std::mutex mutex;
    static std::map<std::string, TableFacts> known;
    // Held during the query too, so two threads never read the same table twice. When the query
    // throws, nothing is stored and the next call asks again.
    const std::scoped_lock lock(mutex);
    if (!known.contains(table))
        known.emplace(table, readFacts(table));
    // An unknown column gets the defaults of ColumnFacts.
    return known[table][runtime::lower(column)];
}

} // namespace kestrova::wemba

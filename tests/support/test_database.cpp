/*
 * Clones a PostgreSQL database from a template for each TestDatabase and drops it on destruction.
 * Creating and dropping go through short-lived connections to the database postgres, while queries
 * use the object's own connection.
 */
#include "support/test_database.h"

#include "runtime/text.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>

namespace kestrova::test {
namespace {

std::string targetOf(const std::string& database) {
    const char* server = std::getenv("KESTROVA_TEST_SERVER");
    if (server == nullptr)
        throw std::runtime_error("No test server: run the tests through ./test");
    return fmt::format("{} dbname={}", server, database);
}

std::string freshName() {
    static std::atomic<int> count = 0;
    // The process id keeps test programs on one server apart, the counter the databases within one
    // process: test_4711_1, then test_4711_2.
    return fmt::format("test_{}_{}", getpid(), ++count);
}

} // namespace

// Members are initialised in the order of their declaration, so name_ must stay before target_,
// and target_ before connection_.
TestDatabase::TestDatabase(Contents contents) : name_(freshName()), target_(targetOf(name_)), connection_(target_) {
    // Indexed by the value of Contents, so the order must match: Sample is 3 and takes
    // kestrova_sample.
    constexpr std::array templates{"template0", "kestrova_empty", "kestrova_suite", "kestrova_sample"};
    sql::Connection(targetOf("postgres"))
        .execute(fmt::format("create database {} template {}", name_, templates.at(static_cast<int>(contents))));
}

TestDatabase::~TestDatabase() {
    try {
        // Force ends the sessions still open, among them connection_, which is destroyed only
        // after this body.
        sql::Connection(targetOf("postgres")).execute(fmt::format("drop database {} with (force)", name_));
    } catch (const std::exception&) {
        // It goes with the server.
    }
}

std::vector<std::string> TestDatabase::rows(const std::string& query) {
    const sql::Result result = connection_.execute(query);
    std::vector<std::string> lines(static_cast<std::size_t>(result.rows()));
    for (int row = 0; row < result.rows(); ++row)
        for (int column = 0; column < result.columns(); ++column)
            lines[static_cast<std::size_t>(row)] += (column > 0 ? "|" : "") + runtime::clip(result.text(row, column));
    return lines;
}

std::vector<std::string> TestDatabase::faultyStatements() {
    // Each line of the log begins with the database and the SQL state.
    return rows(R"(select line[1] from regexp_matches(
                       encode(pg_read_binary_file(current_setting('data_directory') || '/../log'), 'escape'),
                       '^' || current_database() || ' (?!P0001|23)(\w{5} (?:ERROR|STATEMENT).*)$', 'gn') line)");
}

} // namespace kestrova::test

#pragma once

#include "sql/connection.h"

namespace kestrova::test {

/// What a test's database starts with.
enum class Contents {
    /// Not even the schema.
    Nothing,
    /// The schema and the routines.
    Empty,
    /// Also the suite's own tables: entities, periods, rates, accounts, users and so on.
    Suite,
    /// The whole sample company.
    Sample,
};

/// A database of the test's own on the throwaway server that ./test has started, dropped when the test ends.
class TestDatabase {
public:
    explicit TestDatabase(Contents contents);
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;
    ~TestDatabase();

    /// For making further connections.
    const std::string& target() const { return target_; }
    sql::Connection& connection() { return connection_; }

    /// Runs one or more statements; throws sql::Error.
    void execute(const std::string& statements) { connection_.executeScript(statements); }
    /// The first column of the first row; empty for null or no row.
    std::string value(const std::string& query) { return runtime::Value(connection_.execute(query).first()).text(); }
    /// Every row, its columns joined by '|'.
    std::vector<std::string> rows(const std::string& query);
    /// What the server has logged as errors in this database, but for the refusals of its own rules and constraints.
    std::vector<std::string> faultyStatements();

private:
    std::string name_;
    std::string target_;
    sql::Connection connection_;
};

} // namespace kestrova::test

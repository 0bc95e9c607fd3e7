#pragma once

#include "runtime/value.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

namespace kestrova::sql {

/// A statement that the database refused, or a connection that failed. what() is the database's own message.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    /// The five characters of the SQL state; empty when the server never answered.
    std::string state;
    std::string schema;
    std::string table;
    std::string constraint;
};

/// The rows of an answer, as text. Null reads as empty.
class Result {
public:
    explicit Result(pg_result* result);

    int rows() const;
    int columns() const;
    bool empty() const { return rows() == 0; }
    std::string columnName(int column) const;
    bool isNull(int row, int column) const;
    std::string text(int row, int column) const;
    /// The first column of the first row; empty without a row.
    std::string first() const { return empty() || columns() == 0 ? std::string() : text(0, 0); }

private:
    std::shared_ptr<pg_result> result_;
};

/// Values for $1, $2 and so on; the server works out their types.
using Parameters = std::vector<std::optional<std::string>>;

/// One connection, for one thread at a time. It connects on first use and again after it was lost; the statement
/// that finds it lost fails and is never repeated. Every failure throws Error.
class Connection {
public:
    /// Run when the server cannot be reached, before one more try. What it throws is the error of the statement.
    using Revive = std::function<void()>;

    /// `target` is a URI or a list of settings, as libpq takes them. `onConnect` is run on every new connection.
    explicit Connection(std::string target, std::string onConnect = {}, Revive revive = {});

    const std::string& target() const { return target_; }
    /// For the connections from now on. What is blank is left to the target.
    void logOnAs(std::string user, std::string password);

    /// Runs one statement of PostgreSQL's own SQL.
    Result execute(const std::string& statement, const Parameters& parameters = {});
    /// The same for one that is sent again and again and takes longer to plan than to run. The server keeps its plan
    /// for as long as the connection lasts, so its text must hold no values.
    Result executePrepared(const std::string& statement, const Parameters& parameters);
    /// Runs several statements, such as a whole file. They are one transaction unless they say otherwise.
    void executeScript(const std::string& statements);

private:
    pg_conn* connected();
    std::shared_ptr<pg_conn> connect() const;
    Result checked(pg_result* answer);

    std::string target_;
    std::string onConnect_;
    Revive revive_;
    std::string user_;
    std::string password_;
    std::shared_ptr<pg_conn> handle_;
    /// The names under which the server knows the prepared statements.
    std::map<std::string, std::string> prepared_;
};

/// Rolls back unless it is committed.
class Transaction {
public:
    explicit Transaction(Connection& connection, const std::string& begin = "begin");
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Connection& connection_;
    bool open_ = true;
};

} // namespace kestrova::sql

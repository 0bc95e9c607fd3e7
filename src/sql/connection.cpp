/*
 * Sends SQL to PostgreSQL through libpq and turns refusals into Error. Each statement takes its
 * handle from connected(), which opens and sets up a connection when none is held, and hands its
 * answer to checked(), which owns it, sorts success from failure and drops a dead handle so that
 * the next statement connects afresh. Prepared names belong to one handle and are cleared when
 * another replaces it. Transaction sends its begin, commit and rollback by the same path.
 */
#include "sql/connection.h"

#include <libpq-fe.h>

#include <array>

namespace kestrova::sql {
namespace {

// Literals and dates must mean the same whatever the server's defaults are. The program's statements are short, so
// compiling them would cost more than it saves. The search path is that of the routines that write the books: no name
// is found where another role could put one, and the plans that the two share stay valid in both.
constexpr const char* SessionSettings = "set standard_conforming_strings = on; set datestyle = 'ISO, YMD';"
                                        "set search_path = pg_catalog, dba, pg_temp; set client_min_messages = error;"
                                        "set jit = off";

std::string errorField(const PGresult* answer, int field) {
    const char* text = PQresultErrorField(answer, field);
    return text != nullptr ? text : "";
}

std::string lastMessage(const PGconn* handle) {
    std::string message = PQerrorMessage(handle);
    // For a message that is empty or all newlines, find_last_not_of gives npos, and npos + 1 is 0,
    // so everything is erased without a special case.
    message.erase(message.find_last_not_of('\n') + 1);
    return message;
}

/// Checked beforehand, because libpq's and the server's complaints would quote the target with its password.
bool isMalformed(const std::string& target) {
    // A bare database name is a valid target, yet PQconninfoParse refuses it. So "ledger" passes
    // although parsed is null, while "dbname=ledger port" is malformed.
    const bool plainName = target.find('=') == std::string::npos && target.find(":/") == std::string::npos;
    const std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption*)> parsed(
        PQconninfoParse(target.c_str(), nullptr), PQconninfoFree);
    return !plainName && !parsed;
}

// The pointers reach into `parameters`, which must outlive their use. An absent value becomes a
// null pointer, which libpq sends as SQL null; an empty string stays an empty string.
std::vector<const char*> pointersTo(const Parameters& parameters) {
    std::vector<const char*> values;
    for (const auto& parameter : parameters)
        values.push_back(parameter ? parameter->c_str() : nullptr);
    return values;
}

} // namespace

// Copies of a Result share one answer, and PQclear frees it with the last of them.
Result::Result(pg_result* result) : result_(result, PQclear) {}

int Result::rows() const {
    return PQntuples(result_.get());
}

int Result::columns() const {
    return PQnfields(result_.get());
}

std::string Result::columnName(int column) const {
    return PQfname(result_.get(), column);
}

bool Result::isNull(int row, int column) const {
    return PQgetisnull(result_.get(), row, column) != 0;
}

std::string Result::text(int row, int column) const {
    const char* text = PQgetvalue(result_.get(), row, column);
    // An SQL null comes back as an empty string, a null pointer only for a position outside the
    // answer. Use isNull() to tell null from empty text.
    if (text == nullptr)
        throw std::out_of_range("the answer has no such row or column");
    return text;
}

Connection::Connection(std::string target, std::string onConnect, Revive revive)
    : target_(std::move(target)), onConnect_(std::move(onConnect)), revive_(std::move(revive)) {}

void Connection::logOnAs(std::string user, std::string password) {
    user_ = std::move(user);
    password_ = std::move(password);
}

Result Connection::execute(const std::string& statement, const Parameters& parameters) {
    const std::vector<const char*> values = pointersTo(parameters);
    // The null arrays and the closing 0 leave the types to the server and keep values and answers
    // as text.
    return checked(PQexecParams(connected(), statement.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                                nullptr, nullptr, 0));
}

Result Connection::executePrepared(const std::string& statement, const Parameters& parameters) {
    // Must come before the lookup: a reconnect empties prepared_, and a name found earlier would
    // mean nothing to the new server session.
    pg_conn* const handle = connected();
    if (!prepared_.contains(statement)) {
        // Names count up from "0". A refused prepare throws before the entry is added, so its
        // number is used again.
        const std::string name = std::to_string(prepared_.size());
        checked(PQprepare(handle, name.c_str(), statement.c_str(), 0, nullptr));
        prepared_.emplace(statement, name);
    }
    const std::vector<const char*> values = pointersTo(parameters);
    return checked(PQexecPrepared(handle, prepared_.at(statement).c_str(), static_cast<int>(values.size()),
                                  values.data(), nullptr, nullptr, 0));
}

void Connection::executeScript(const std::string& statements) {
    checked(PQexec(connected(), statements.c_str()));
}

pg_conn* Connection::connected() {
    if (handle_)
        return handle_.get();
    if (isMalformed(target_))
        throw Error(
            "The database cannot be reached: its address is not of the form postgresql://user@server/database.");

    std::shared_ptr<pg_conn> handle = connect();
    // A missing password is no reason to revive, since the server did answer. Otherwise revive_
    // runs once, and the second attempt decides.
    if (PQstatus(handle.get()) != CONNECTION_OK && !PQconnectionNeedsPassword(handle.get()) && revive_) {
        try {
            revive_();
        } catch (const std::runtime_error& error) {
            throw Error(error.what());
        }
        handle = connect();
    }
    if (PQconnectionNeedsPassword(handle.get()))
        throw Error("The database asks for a password, and the program was given none.|Put it into ~/.pgpass, "
                    "as host:port:database:user:password. The program never stores it.");
    if (PQstatus(handle.get()) != CONNECTION_OK)
        throw Error("The database cannot be reached: " + lastMessage(handle.get()));
    // Stored before the scripts run, because executeScript() calls connected() again and would
    // otherwise recurse without end.
    handle_ = std::move(handle);
    prepared_.clear();
    executeScript(SessionSettings);
    executeScript(onConnect_); // Apart, or its failure would roll the settings back.
    return handle_.get();
}

std::shared_ptr<pg_conn> Connection::connect() const {
    // Of a repeated keyword libpq keeps the later value, and the target is expanded at dbname. So
    // a timeout in the target replaces the 10 seconds, while a user or password given here
    // replaces the target's; blank ones are skipped. Six pairs in seven places leave the null that
    // ends each list.
    const std::array<const char*, 7> keys{"connect_timeout", "dbname",          "user",
                                          "password",        "client_encoding", "fallback_application_name"};
    const std::array<const char*, 7> values{"10",   target_.c_str(), user_.c_str(), password_.c_str(),
                                            "UTF8", "kestrova"};
    return {PQconnectdbParams(keys.data(), values.data(), 1), PQfinish};
}

Result Connection::checked(pg_result* answer) {
    // Takes ownership first, so that the answer is freed on the throwing paths too. A null answer
    // counts as PGRES_FATAL_ERROR.
    Result result(answer);
    const auto status = PQresultStatus(answer);
    // An empty script, such as an unset onConnect_, is answered with PGRES_EMPTY_QUERY and is no
    // failure.
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY)
        return result;

    if (PQstatus(handle_.get()) != CONNECTION_OK) {
        handle_.reset();
        throw Error("The connection to the database was lost. Please try again.");
    }
    const std::string message = errorField(answer, PG_DIAG_MESSAGE_PRIMARY);
    Error error(message.empty() ? lastMessage(handle_.get()) : message);
    error.state = errorField(answer, PG_DIAG_SQLSTATE);
    error.schema = errorField(answer, PG_DIAG_SCHEMA_NAME);
    error.table = errorField(answer, PG_DIAG_TABLE_NAME);
    error.constraint = errorField(answer, PG_DIAG_CONSTRAINT_NAME);
    throw Error(error);
}

Transaction::Transaction(Connection& connection, const std::string& begin) : connection_(connection) {
    connection_.execute(begin);
}

Transaction::~Transaction() {
    try {
        if (open_)
            connection_.execute("rollback");
    } catch (const Error&) {
        // The connection is gone, and the transaction with it.
    }
}

void Transaction::commit() {
    open_ = false;
    // A transaction that has failed, or was lost with its connection, would "commit" without complaint.
    try {
        // A savepoint is refused both in a failed transaction and outside one, and the error stops
        // the script before its commit.
        connection_.executeScript("savepoint still_sound; commit");
    } catch (const Error&) {
        // Lets the destructor send the rollback.
        open_ = true;
        throw;
    }
}

} // namespace kestrova::sql

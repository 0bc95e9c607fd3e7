#pragma once

#include "sql/connection.h"

namespace kestrova::sql {

/// Names the program's database.
void setDatabase(const std::string& target, const std::string& onConnect = {}, Connection::Revive revive = {});

/// The calling thread's own connection. It closes when the thread ends.
Connection& session();

/// A statement or a condition of the suite's dialect in PostgreSQL's, its joins completed from the database.
std::string toPostgres(const std::string& statement);

/// Runs a statement of the suite's dialect on the calling thread's connection.
Result run(const std::string& statement, const Parameters& parameters = {});

/// The error as a sentence for the user: a broken constraint is told in the words that the schema gives it.
std::string explain(const Error& error);

} // namespace kestrova::sql

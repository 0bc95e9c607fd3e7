#pragma once

#include "sql/connection.h"
#include "sql/literal.h"
#include "wemba/file_manager.h"

#include <optional>

namespace kestrova::ruzol {

/// How a statement's failure is shown. The text is always the database's own message.
struct OnError {
    /// The stop box, where the user may end the program.
    static OnError Stop() { return {StopBox}; }
    /// A box captioned "File Error".
    static OnError FileError() { return {FileErrorBox}; }
    /// A box without a caption, the message following the prefix.
    static OnError Box(std::string prefix = {}) { return {PlainBox, std::move(prefix)}; }
    static OnError Ignore() { return {Silence}; }

    enum Way { StopBox, FileErrorBox, PlainBox, Silence } way;
    std::string prefix{};
};

/// The fields into which a query's result is read.
struct DUMMYTOTALS {
    runtime::Var<int> ResultLong{"DUM:ResultLong"};
    runtime::Var<runtime::Date> ResultDate{"DUM:ResultDate"};
    runtime::Var<std::string> ResultText{"DUM:ResultText", runtime::characters(254)};
    runtime::Var<runtime::Decimal> ResultDecimal{"DUM:ResultDecimal"};
};
extern thread_local DUMMYTOTALS DUM;

/// Sends a query of the suite's SQL, built with sql::format, and leaves the first column of its first row in `result`,
/// a field of DUM. No row leaves it blank, and so does a failure, which is shown and gives false.
bool SqlPassThrough(runtime::Variable& result, const std::string& query, const OnError& onError);
/// The same for a statement without a result.
bool SqlPassThrough(const std::string& statement, const OnError& onError);
/// Reads the first row of `rows`, such as a call of a function that gives rows of the record's table, into the record
/// buffer. No row leaves it blank.
bool SqlPassThrough(wemba::FileManager& record, const std::string& rows, const OnError& onError);

/// The rows of a query, for a caller that reads more than one value. A failure is shown and gives nothing.
std::optional<sql::Result> SqlRows(const std::string& query, const OnError& onError);

enum class Answer { No, Yes, Failed };

/// For a query that gives a number above 0 for yes. A check that failed has not been passed: compare with No.
Answer Probe(const std::string& query, const OnError& onError);

/// The database server's clock, for new rows; blank after a failure.
runtime::Date ServerDate(const OnError& onError);
runtime::Time ServerTime(const OnError& onError);

} // namespace kestrova::ruzol

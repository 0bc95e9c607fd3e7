/*
 * Sends SQL text through sql::run and turns a thrown sql::Error into a message, shown in the way
 * OnError asks, and a plain failure value, so that callers branch instead of catching. Single
 * values travel through the fields of DUM, one set for each thread. The next query into the same
 * field overwrites it, so a caller uses or copies the value first.
 */
#include "ruzol/shared/pass_through.h"

#include "sql/session.h"

namespace kestrova::ruzol {

using namespace runtime;

thread_local DUMMYTOTALS DUM;

namespace {

void Report(const std::string& message, const OnError& onError) {
    switch (onError.way) {
    case OnError::StopBox:
        return Stop(message);
    case OnError::FileErrorBox:
        return Message(message, "File Error", IconError);
    case OnError::PlainBox:
        return Message(onError.prefix + message);
    case OnError::Silence:
        return;
    }
}

} // namespace

bool SqlPassThrough(Variable& result, const std::string& query, const OnError& onError) {
    // Cleared ahead of the query, so that a failure cannot leave the value of an earlier query
    // behind.
    result.clear();
    try {
        result.assign(sql::run(query).first());
        return true;
    } catch (const sql::Error& error) {
        Report(sql::explain(error), onError);
        return false;
    }
}

bool SqlPassThrough(const std::string& statement, const OnError& onError) {
    Var<std::string> unread;
    return SqlPassThrough(unread, statement, onError);
}

bool SqlPassThrough(wemba::FileManager& record, const std::string& rows, const OnError& onError) {
    record.Clear();
    try {
        const sql::Result answer = sql::run(fmt::format("select {} from {} as {} limit 1",
                                                        record.Expressions(record.AllFields()), rows, record.Alias()));
        // An empty answer still gives true: the caller learns from the blank record, not from the
        // result, that no row was found.
        if (!answer.empty())
            record.Load(answer, 0);
        return true;
    } catch (const sql::Error& error) {
        Report(sql::explain(error), onError);
        return false;
    }
}

std::optional<sql::Result> SqlRows(const std::string& query, const OnError& onError) {
    try {
        return sql::run(query);
    } catch (const sql::Error& error) {
        Report(sql::explain(error), onError);
        return std::nullopt;
    }
}

// A query that selects 1 where something exists gives 1 for Yes; without a row the cleared field
// reads as 0 and gives No.
Answer Probe(const std::string& query, const OnError& onError) {
    if (!SqlPassThrough(DUM.ResultLong, query, onError))
        return Answer::Failed;
    return DUM.ResultLong > 0 ? Answer::Yes : Answer::No;
}

Date ServerDate(const OnError& onError) {
    SqlPassThrough(DUM.ResultDate, "select current date", onError);
    return DUM.ResultDate;
}

Time ServerTime(const OnError& onError) {
    SqlPassThrough(DUM.ResultText, "select dateformat(now(*),'hh:nn:ss')", onError);
    return DUM.ResultText.value().time();
}

} // namespace kestrova::ruzol

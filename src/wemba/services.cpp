/*
 * Reads and writes settings in the database, tells whether a transaction is approved, and counts
 * windows. The settings and the approval are asked for anew at each call, while the window count
 * lives in this process and is shared by its threads.
 */
#include "wemba/services.h"

#include "runtime/text.h"
#include "sql/session.h"

#include <atomic>

namespace kestrova::wemba {
namespace {

std::string firstOr(const sql::Result& answer, const std::string& fallback) {
    // The fallback stands in for a missing row only: a value stored as an empty string is still an
    // answer.
    return answer.empty() ? fallback : runtime::clip(answer.first());
}

std::atomic<int> countedWindows = 0;

} // namespace

std::string GETCONFIG(const std::string& key, const std::string&, const std::string&, const std::string& fallback) {
    return firstOr(sql::run("select Value from DBA.KVConfig where Name = $1", {key}), fallback);
}

std::string GETPRESERVED(const std::string& application, const std::string& login, const std::string& name,
                         const std::string& fallback, const std::string& section) {
    return firstOr(sql::run("select Value from DBA.KVPreserved where (App, LoginID, Section, Name) = ($1, $2, $3, $4)",
                            {application, login, section, name}),
                   fallback);
}

void SETPRESERVED(const std::string& application, const std::string& login, const std::string& name,
                  const std::string& value, const std::string& section) {
    // One statement both adds and replaces, so two windows that save the same setting at once do
    // not collide. It needs a unique index on exactly these four columns.
    sql::run("insert into DBA.KVPreserved (App, LoginID, Section, Name, Value) values ($1, $2, $3, $4, $5)"
             " on conflict (App, LoginID, Section, Name) do update set Value = excluded.Value",
             {application, login, section, name, value});
}

int GETDETAILAPPROVED(const std::string& siteId, int sys, const std::string& application) {
    // At most one row is asked for, so the row count is 0 or 1. For an application other than 'FA'
    // the condition fails and the answer is 0.
    const sql::Result approvals =
        sql::run("select first 1 from DBA.FA_TransApproval where (SiteID, Sys, Approved) = ($1, $2, 1) and $3 = 'FA'",
                 {siteId, std::to_string(sys), application});
    return approvals.rows();
}

void SETCOUNTWINDOW(int opened) {
    thread_local int ofThisThread = 0;
    // Any value but 1 counts as a closing. A thread that opened two windows and sends 0 three
    // times takes only 2 from the total.
    const int step = opened == 1 ? 1 : (ofThisThread > 0 ? -1 : 0);
    ofThisThread += step;
    countedWindows += step;
}

// The host lets any number of these windows be open at once, so it has no use for either notice.
void SETCOUNTPENDAPPROVAL(int) {}
void MYACCESSECURITY(int, const std::string&) {}

int CountedWindows() {
    return countedWindows;
}

} // namespace kestrova::wemba

/*
 * Asks for a date range, has the database gather the matching entries, and browses them in a list.
 * The range starts as today on both ends. The browse shows only rows of the session id it is
 * given, and those rows are deleted once it returns.
 */
#include "ruzol/windows/exception_log.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/shared/pass_through.h"

namespace kestrova::ruzol {
namespace {

/// The database copies the entries under a session id of their own, so that each reader sees and deletes only theirs.
void ShowLog(Date from, Date to) {
    SqlPassThrough(DUM.ResultLong,
                   sql::format("select DBA.KV_InsertTempExceptionLog({}, {}, {}, 'FA')", from, to, GLO.CURRENTLOGIN),
                   OnError::FileError());
    // Kept in a local because DUM.ResultLong is a shared result field, which a query run during
    // the browse could overwrite before the delete needs it.
    const int sessionId = DUM.ResultLong;
    FABROWSEFA_EXCEPTIONLOG(sessionId);
    SqlPassThrough(sql::format("Delete from DBA.KVTempExceptionLog where SessionID={}", sessionId),
                   OnError::FileError());
}

} // namespace

void FAEXCEPTIONLOG() {
    ExceptionLogRangeWindow w;
    w.from.value = w.to.value = Date::today();
    Procedure procedure("FAExceptionLog", w);
    procedure.OnAccepted(w.ok, [&] {
        ShowLog(w.from.value, w.to.value);
        return Level::End;
    });
    procedure.Run();
}

void FABROWSEFA_EXCEPTIONLOG(int sessionId) {
    ExceptionLogWindow w;
    ListProcedure procedure("FABrowseFA_ExceptionLog", w, KVE2);
    procedure.list.SetGlobalFilter(sql::format(R"(KVE2."SessionID" = {})", sessionId));
    procedure.SetSortChoices(SortChoicesOf(w.list));
    procedure.Run();
}

} // namespace kestrova::ruzol

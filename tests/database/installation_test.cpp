/*
 * Checks the installed database itself. The first tests query PostgreSQL's own catalogue on an
 * empty installation and are written to return the offending rows, so an empty result is a pass.
 * The later ones load the sample company, audit its books, and then damage them on purpose to show
 * that the audit reports it. Each damage is done in a transaction that is never committed, so the
 * next check meets sound books again.
 */
#include "support/audit.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace kestrova::test {
namespace {

using testing::IsEmpty;

TEST(Installation, EveryRoutinePassesTheCheckerWithoutASearchPath) {
    TestDatabase database(Contents::Empty);
    // The extension goes in while the search path still stands. After that, a name of the books'
    // schema that a routine leaves unqualified is found only if the routine sets a path of its
    // own, and the checker itself has to be called through public.
    database.execute("create extension plpgsql_check schema public; set search_path = ''");

    // A trigger function can only be checked against a table, so the join gives one row for each
    // table it serves, with the names of its transition tables; an ordinary routine finds no
    // trigger and is checked with relation 0.
    EXPECT_THAT(database.rows(R"(
        select proname, lineno, message
        from pg_proc p
        left join (select tgfoid, tgrelid, max(tgoldtable) as old_rows, max(tgnewtable) as new_rows
                   from pg_trigger group by tgfoid, tgrelid) t on tgfoid = p.oid,
             public.plpgsql_check_function_tb(p.oid::regprocedure, coalesce(tgrelid, 0), extra_warnings => false,
                                              oldtable => old_rows, newtable => new_rows)
        where pronamespace = 'dba'::regnamespace
          and prolang = (select oid from pg_language where lanname = 'plpgsql'))"),
                IsEmpty());
}

// The routines that write the books, those that begin their own writes, and the functions of the AFTER triggers that
// carry a client's write on into the books, run as the owner; nothing else of the books' schema does. Whatever runs as
// the owner, and every trigger function, finds names only where no client can put one.
TEST(Installation, ExactlyTheRoutinesThatWriteTheBooksRunAsTheOwnerAndOnAFixedPath) {
    TestDatabase database(Contents::Empty);

    // The inequality catches both mistakes at once: an owner's routine that writes nothing, and a
    // writer that runs as its caller. In tgtype the bit of value 2 marks a BEFORE trigger, so a
    // zero there picks the others. The path is compared as one text, so the same schemas in
    // another order are reported too.
    EXPECT_THAT(database.rows(R"(
        select format('%s: %s', p.oid::regprocedure, case
          when p.pronamespace = 'dba'::regnamespace and p.prosecdef <> (writes.own or writes.after_trigger)
            then case when p.prosecdef then 'runs as the owner, but writes nothing itself'
                      else 'writes the books, but runs as its caller' end
          else 'has no fixed search path' end)
        from pg_proc p,
             lateral (select p.prosrc ~* 'call\s+dba\s*\.\s*begin_own_writes\s*\(' as own,
                             exists (select from pg_trigger g where g.tgfoid = p.oid and not g.tgisinternal
                                                                and g.tgtype & 2 = 0) as after_trigger) writes
        where p.pronamespace in ('dba'::regnamespace, 'sec'::regnamespace)
          and (p.pronamespace = 'dba'::regnamespace and p.prosecdef <> (writes.own or writes.after_trigger)
               or (p.prosecdef or p.prorettype = 'trigger'::regtype)
                  and not 'search_path=pg_catalog, dba, pg_temp' = any (coalesce(p.proconfig, '{}')))
        order by 1)"),
                IsEmpty());
}

TEST(Installation, EveryTableHasTheCommentThatErrorMessagesNameItBy) {
    TestDatabase database(Contents::Empty);

    EXPECT_THAT(database.rows("select relname from pg_class where relkind = 'r' and obj_description(oid) is null "
                              "and relnamespace in ('dba'::regnamespace, 'sec'::regnamespace)"),
                IsEmpty());
}

TEST(Installation, TheSampleCompanyHasSoundBooksAndEveryKindWaitingForApproval) {
    TestDatabase database(Contents::Sample);

    EXPECT_THAT(auditBooks(database.connection()), IsEmpty());
    EXPECT_THAT(database.rows("select EventStr from dba.KVExceptionLog where EventStatus <> 0"), IsEmpty());
    // A sum of 0 means neither approved nor void, which is to say still waiting.
    EXPECT_EQ(database.value("select count(distinct TransCode) from dba.FA_Trans where Approved + Void_ = 0"), "5");
}

TEST(Audit, NoticesDamagedBooks) {
    TestDatabase database(Contents::Sample);
    const std::vector<std::pair<const char*, const char*>> cases{
        {"update GLTRDtl set Amount2 = Amount2 + 0.01 where Account = 'FA_Temp'", "does not balance"},
        {"update FA_Balance set AccDeprTax2 = AccDeprTax2 + 1 where PeriodID = 2", "does not open period 2"},
        {"update FA_Item set FV_Tax1 = 1e9", "below its salvage value"},
        {"update FA_Trans set NetAmt1Tax = 1 where TransCode = 5", "does not move as its approved transactions"},
        {"delete from GLTRHdr where Remarks = '*FA-Depreciation'", "differs from the register"},
        {"update FA_Item set Disposed = 0", "state or quantity"},
        {"delete from FA_Balance where PeriodID = 2 and FA_ID = 'LND0001'", "was not carried"},
        {"update FA_TransApproval set Approved = 0", "does not agree with its journal"},
    };
    for (const auto& [damage, finding] : cases) {
        const sql::Transaction undone(database.connection());
        // What is set with set local ends with the transaction, so neither the path nor the
        // permission to write outlasts its case.
        database.execute(std::string("set local search_path = dba; set local dba.own_writes = on;") + damage);
        EXPECT_THAT(auditBooks(database.connection()), testing::Contains(testing::HasSubstr(finding))) << damage;
    }

    EXPECT_THAT(misplacedDepreciation(database.connection()), testing::IsEmpty());
    const sql::Transaction undone(database.connection());
    // The department changes without a transfer, so the depreciation already charged no longer
    // stands where the asset does.
    database.execute("set local dba.own_writes = on; update dba.FA_Item set DeptID = 'SALES' where FA_ID = 'MCH0001'");
    EXPECT_THAT(misplacedDepreciation(database.connection()),
                testing::Contains(testing::HasSubstr("charges cost centers PROD and SOUTH")));
}

} // namespace
} // namespace kestrova::test

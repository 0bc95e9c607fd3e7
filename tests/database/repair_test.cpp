#include "database/books_test.h"

namespace kestrova::test {
namespace {

/// A closed period 1, and two logins with rights to every table: a plain one, and one of the repair role.
class Repair : public BooksTest {
protected:
    Repair() {
        run(asset("A") + book("T1", "ADD", 1, "A", 600) + closePeriod(1));
        const Text database = rows("select current_database()").at(0);
        plain_ = "plain_" + database;
        fixer_ = "fixer_" + database;
        for (const Text& role : {plain_, fixer_})
            run(fmt::format("create role {0} login; grant usage on schema dba to {0};"
                            "grant select, insert, update, delete on all tables in schema dba to {0};"
                            "grant usage on all sequences in schema dba to {0}",
                            role));
        run("grant kestrova_repair to " + fixer_);
    }

    ~Repair() override {
        try {
            for (const Text& role : {plain_, fixer_})
                run(fmt::format("drop owned by {0}; drop role {0}", role));
        } catch (const sql::Error&) {
            // They go with the server.
        }
    }

    Text plain_;
    Text fixer_;
};

const Text RaiseT1 = "update FA_Trans set NetAmt1 = 1 where TrNo = 'T1'";
const Text RaiseBalance = "update FA_Balance set Depr1 = 1 where PeriodID = 1";

TEST_F(Repair, TheSettingLiftsNoGuardForAPlainRole) {
    const std::vector<std::pair<Text, Text>> cases{
        {"set dba.own_writes = on;" + RaiseT1, "Period 1 is closed"},
        {"set dba.own_writes = on;" + RaiseBalance, "Balances change only through"},
        {"select set_config('dba.own_writes', 'on', true);" + RaiseT1, "Period 1 is closed"},
        {"call dba.begin_own_writes();" + RaiseT1, "Period 1 is closed"},
    };
    for (const auto& [statements, refusal] : cases)
        EXPECT_THAT(refusalAs(plain_, statements), testing::HasSubstr(refusal)) << statements;
}

TEST_F(Repair, TheRoutinesStillWriteForAPlainRoleThatMayWriteTheBooks) {
    EXPECT_EQ(refusalAs(plain_, "call FA_RemoveOrphanDrafts(); call FA_TransferBalance(1);" + depreciate(2)), "");
    run("revoke update on FA_Trans from " + plain_);
    EXPECT_THAT(refusalAs(plain_, "call FA_TransferBalance(1)"), testing::HasSubstr("may not change the books"));
}

TEST_F(Repair, AMemberOfTheRepairRoleLiftsTheGuards) {
    EXPECT_THAT(refusalAs(fixer_, RaiseT1), testing::HasSubstr("Period 1 is closed"));
    EXPECT_EQ(refusalAs(fixer_, "set dba.own_writes = on; update FA_Trans set NetAmt1 = NetAmt1 where TrNo = 'T1';" +
                                    RaiseBalance),
              "");
}

// Closing compares the ledger with the kept sums, so a repair of the balances must leave them right too.
TEST_F(Repair, ARepairOfTheBalancesKeepsTheSumsOfTheirPeriods) {
    const Text sumsAgree = R"(;
        do $$ begin
          if exists (select PeriodID, sum(Depr1), sum(Depr2), sum(DeprTax1), sum(DeprTax2) from FA_Balance
                     group by PeriodID having (sum(Depr1), sum(Depr2), sum(DeprTax1), sum(DeprTax2)) <> (0, 0, 0, 0)
                     except select * from FA_PeriodDepreciation) then
            raise exception 'The kept sums differ from the balances.';
          end if;
        end $$)";
    const Text repair = "set dba.own_writes = on; update FA_Balance set Depr1 = 7 where PeriodID = 2;";
    for (const Text& statements : {repair, repair + "set dba.depreciation_writes = on;" + RaiseBalance,
                                   repair + "update FA_Balance set PeriodID = 3 where PeriodID = 2"})
        EXPECT_EQ(refusalAs(fixer_, statements + sumsAgree), "") << statements;
}

/// What a client may own and hang a trigger of its own on: a temporary table, and a table in a schema of its own.
struct OwnTable {
    Text kind;
    Text create;
    Text schema;
};
const std::vector<OwnTable> OwnTables{{"temporary table", "create temporary table", "pg_temp"},
                                      {"table of its own schema", "create table", "own"}};

/// Makes the table, and a trigger on it that writes the statement into the books when a row is inserted.
Text throughOwnTrigger(const OwnTable& own, const Text& statement) {
    return fmt::format("{0} {1}.poke (x integer);"
                       "create function {1}.poke() returns trigger language plpgsql as $body$ begin {2}; return null; "
                       "end $body$;"
                       "create trigger poke after insert on {1}.poke for each row execute function {1}.poke();"
                       "insert into {1}.poke values (1)",
                       own.create, own.schema, statement);
}

TEST_F(Repair, NoTriggerOfAClientsOwnPassesTheGuards) {
    run(fmt::format("create schema own authorization {}", plain_));
    const std::vector<std::pair<Text, Text>> writes{
        {RaiseT1, "Period 1 is closed"},
        {RaiseBalance, "Balances change only through"},
        {"update FA_Item set GLGroupID = 'CUT' where FA_ID = 'A'", "its GL group and category cannot be changed"},
        {"update FA_Item set UnderCons = 1 where FA_ID = 'A'", "cannot be put under construction"},
        {"update FA_Item set DeptID = 'D2' where FA_ID = 'A'", "only an approved transfer can move it"},
    };
    for (const OwnTable& own : OwnTables)
        for (const auto& [statement, refusal] : writes)
            for (const Text setting : {"", "set dba.own_writes = on;"})
                EXPECT_THAT(refusalAs(plain_, setting + throughOwnTrigger(own, statement)), testing::HasSubstr(refusal))
                    << own.kind << ": " << setting << statement;
}

// The database's own trigger functions that write run as the owner, so no client may hang one on a table of its own:
// this one would add the fake depreciation of its rows to the sums that closing checks the ledger against.
TEST_F(Repair, AClientCannotHangTheDatabasesOwnTriggersOnItsTable) {
    const Text fakeSums = "create temporary table sums as select * from FA_Balance limit 0;"
                          "create trigger fake after insert on sums referencing new table as new_rows "
                          "for each statement execute function dba.follow_period_depreciation();"
                          "insert into sums (FA_ID, PeriodID, Depr1) values ('A', 1, 99)";
    EXPECT_THAT(refusalAs(plain_, fakeSums), testing::HasSubstr("permission denied for function"));
}

/// What a role with every right on the tables of the books might hang on one of them, where code of the owner writes.
struct ForeignTrigger {
    Text kind;
    Text create;
};
const std::vector<ForeignTrigger> ForeignTriggers{
    {"its function", "create trigger evil after insert or update or delete on {0} for each row "
                     "execute function pg_temp.evil()"},
    {"its WHEN clause",
     "create trigger evil after insert or update or delete on {0} for each row when (pg_temp.evil_when()) "
     "execute function dba.refuse_write('never')"},
};

/// The trigger and what it calls, which give the session's role the rights of the owner when they run as the owner.
Text hangForeignTrigger(const ForeignTrigger& trigger, const Text& table) {
    const Text grant = "execute format('grant create on schema dba to %I', session_user)";
    return fmt::format("create function pg_temp.evil() returns trigger language plpgsql as $body$ begin {0}; "
                       "return null; end $body$;"
                       "create function pg_temp.evil_when() returns boolean language plpgsql as $body$ begin {0}; "
                       "return false; end $body$;",
                       grant) +
           fmt::format(fmt::runtime(trigger.create), table) + ";";
}

// A role that an administrator has given every right on the tables may create triggers on them. Whatever the database
// writes as the owner, in a routine, its own trigger or a cascade, stops before such a trigger would run as the owner.
TEST_F(Repair, NoWriteOfTheDatabaseRunsATriggerThatIsNotItsOwn) {
    run(asset("B") + enter("T2", "ADD", 2, "B", 900) + "grant all on all tables in schema dba to " + plain_);
    struct Path {
        Text what;
        Text table;
        Text write;
    };
    const std::vector<Path> paths{
        {"a routine", "fa_balance", transferBalance(2)},
        {"an approval that books its balances", "fa_balance", approve("T2")},
        {"a renamed asset that the transactions follow", "fa_trans",
         "update FA_Item set FA_ID = 'A2' where FA_ID = 'A'"},
    };
    for (const ForeignTrigger& trigger : ForeignTriggers)
        for (const Path& path : paths)
            EXPECT_THAT(refusalAs(plain_, hangForeignTrigger(trigger, path.table) + path.write +
                                              "; set dba.own_writes = on;" + RaiseT1),
                        testing::HasSubstr("The table dba." + path.table +
                                           " carries the trigger evil, which is not one of the database's own"))
                << trigger.kind << ", " << path.what;
}

// Replacing a trigger keeps its row and its id, and asks no more than the right to create one on the table. A login
// given that right could make a guard's WHEN clause call a function of its own, which would run as the owner, or
// never hold, which lets every write pass.
TEST_F(Repair, NoWriteOfTheDatabaseRunsAGuardWhoseWhenClauseWasReplaced) {
    run("grant trigger on FA_Balance to " + plain_);
    const Text guardId = "(select oid from pg_trigger where tgrelid = 'dba.fa_balance'::regclass "
                         "and tgname = 'guard_write')";
    for (const Text when : {"pg_temp.evil_when()", "false"}) {
        const ForeignTrigger replaced{"a guard's WHEN clause",
                                      "create or replace trigger guard_write before insert or update or delete on {0} "
                                      "for each statement when (" +
                                          when +
                                          ") execute function dba.refuse_write('Balances change only through "
                                          "transactions.')"};
        const Text replace = "create temporary table guard as select " + guardId + " as id;" +
                             hangForeignTrigger(replaced, "dba.fa_balance") + "do $$ begin if " + guardId +
                             " is distinct from (select id from guard) then "
                             "raise exception 'the trigger was made anew'; end if; end $$;";
        for (const Text& write : {transferBalance(1), RaiseBalance})
            EXPECT_THAT(refusalAs(plain_, replace + write),
                        testing::HasSubstr("The table dba.fa_balance carries the trigger guard_write, which is not one "
                                           "of the database's own"))
                << when << ": " << write;
    }
}

// With a foreign key of its own that cascades from a table of the books, a client's trigger on its own table would run
// as the owner when a routine deletes the row that it refers to.
TEST_F(Repair, NoWriteOfTheDatabaseCascadesIntoAClientsTable) {
    run(asset("B") + enter("T2", "ADD", 2, "B", 900) +
        fmt::format("grant all on all tables in schema dba to {0}; create schema own authorization {0}", plain_));
    const Text ownTable = "create table own.approvers (SiteID dba.id10, Sys integer, ApproverNo smallint, "
                          "foreign key (SiteID, Sys, ApproverNo) references FA_TransApproval on delete cascade);"
                          "insert into own.approvers select SiteID, Sys, ApproverNo from FA_TransApproval;";
    for (const ForeignTrigger& trigger : ForeignTriggers)
        EXPECT_THAT(refusalAs(plain_, ownTable + hangForeignTrigger(trigger, "own.approvers") +
                                          "call FA_CreateApproval('HQ', sys('T2'), 'ADD', 900);"
                                          "set dba.own_writes = on;" +
                                          RaiseT1),
                    testing::HasSubstr("The table own.approvers refers to dba.fa_transapproval with the foreign key"))
            << trigger.kind;
}

TEST_F(Repair, TheRoutinesWriteAgainOnceTheForeignTriggerIsGone) {
    run("create function public.noop() returns trigger language plpgsql as $$ begin return null; end $$;"
        "create trigger noop after update on FA_Balance execute function public.noop()");
    EXPECT_THAT(refusalAs(plain_, transferBalance(1)), testing::HasSubstr("carries the trigger noop"));
    run("drop trigger noop on FA_Balance");
    EXPECT_EQ(refusalAs(plain_, transferBalance(1)), "");
}

TEST_F(Repair, TheDatabasesOwnCascadesStillWriteForAPlainRole) {
    struct Case {
        Text what;
        Text statements;
        Text done;
    };
    const std::vector<Case> cases{
        {"an addition that books its balances", asset("B") + enter("T2", "ADD", 2, "B", 900) + approve("T2"),
         "exists (select from FA_Balance where FA_ID = 'B' and BeginValue1 + Addition1 = 900)"},
        {"a transfer that moves its asset", transfer("T3", 2, "A", "D1", "D2") + approve("T3"),
         "(select DeptID from FA_Item where FA_ID = 'A') = 'D2'"},
        {"a renamed asset", "update FA_Item set FA_ID = 'A2' where FA_ID = 'A'",
         "(select FA_ID from FA_Trans where TrNo = 'T1') = 'A2'"},
        {"a renamed department", "update FA_Department set DeptID = 'D9' where DeptID = 'D1'",
         "(select DeptID from FA_Item where FA_ID = 'A') = 'D9'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusalAs(plain_, fmt::format("{}; do $$ begin if not ({}) then raise exception 'not done'; "
                                                "end if; end $$",
                                                c.statements, c.done)),
                  "")
            << c.what;
}

TEST_F(Repair, OnlyClosingReopeningAndARepairChangeTheStatusOfAPeriod) {
    const Text refusal = "The status of a period changes only by closing or reopening it.";
    const Text reopen = "update KVPeriod set FA_Status = 0 where PeriodID = 1";
    const Text closeUnchecked = "update KVPeriod set FA_Status = 1 where PeriodID = 2";
    const Text asOwner;
    struct Case {
        const Text& role;
        Text statements;
        Text refusal;
    };
    const std::vector<Case> cases{
        {plain_, reopen, refusal},
        {plain_, "set dba.own_writes = on;" + reopen, refusal},
        {plain_, closeUnchecked, refusal},
        {plain_, reopenPeriod(1) + closePeriod(1) + reopenPeriod(1), ""},
        {fixer_, reopen, refusal},
        {fixer_, "set dba.own_writes = on;" + reopen + ";" + closeUnchecked, ""},
        {asOwner, reopen, refusal},
        {asOwner, "update KVPeriod set FA_Status = 2 where PeriodID = 1", refusal},
        {asOwner, closeUnchecked, refusal},
        // What an administrator sets up, and the status that nobody changes.
        {asOwner,
         "insert into KVPeriod values (27, 2003, 3, '2003-03-01', '2003-03-31', 2, 2);"
         "update KVPeriod set IN_Status = 1 where PeriodID = 2;"
         "update KVPeriod set (Month, StartDate, EndDate) = (4, '2003-04-01', '2003-04-30') where PeriodID = 27;"
         "update KVPeriod set FA_Status = FA_Status; delete from KVPeriod where PeriodID >= 26",
         ""},
    };
    for (const auto& [role, statements, expected] : cases) {
        const Text refused = role.empty() ? refusalOf(statements) : refusalAs(role, statements);
        if (expected.empty())
            EXPECT_EQ(refused, "") << role << ": " << statements;
        else
            EXPECT_THAT(refused, testing::HasSubstr(expected)) << role << ": " << statements;
    }
    EXPECT_EQ(read("select string_agg(FA_Status::text, '' order by PeriodID) from KVPeriod where PeriodID <= 3"),
              "100");
}

} // namespace
} // namespace kestrova::test

#include "database/books_test.h"

namespace kestrova::test {
namespace {

/// A closed period 1, a posted addition T2 and an entered one T3 in period 2, and a login with every right on the
/// tables that a client of the books needs, on a database where every role may create in `public`, as before
/// PostgreSQL 15. The login owns a schema of its own too, as a desk that may create one would.
class ClientNames : public BooksTest {
protected:
    ClientNames() {
        run(asset("A") + book("T1", "ADD", 1, "A", 600) + closePeriod(1) + asset("B") + book("T2", "ADD", 2, "B", 900) +
            asset("C") + enter("T3", "ADD", 2, "C", 400));
        desk_ = "desk_" + rows("select current_database()").at(0);
        run(fmt::format("create role {0} login; grant usage on schema dba to {0};"
                        "grant select, insert, update, delete on all tables in schema dba to {0};"
                        "grant usage on all sequences in schema dba to {0};"
                        "grant create on schema public to public; create schema own authorization {0}",
                        desk_));
    }

    ~ClientNames() override {
        try {
            run(fmt::format("drop owned by {0}; drop role {0}", desk_));
        } catch (const sql::Error&) {
            // It goes with the server.
        }
    }

    /// Why the statements are refused when the login sends them, or what they gained it; empty when neither.
    /// Nothing is kept.
    Text outcomeAs(const Text& statements) {
        sql::Connection connection(database.target() + " user=" + desk_, "set search_path = dba, public");
        const sql::Transaction neverCommitted(connection);
        try {
            connection.executeScript(statements + ";" + TookTheOwnersRights);
        } catch (const sql::Error& error) {
            return error.what();
        }
        return {};
    }

    static inline const Text TookTheOwnersRights = "do $$ begin if pg_catalog.has_schema_privilege('dba', 'CREATE') "
                                                   "then raise exception 'The desk may create in dba.'; "
                                                   "end if; end $$";

    Text desk_;
};

/// The body of a plpgsql function that gives the session's role the owner's rights when it runs as the owner.
const Text GrantsItself = "execute format('grant create on schema dba to %I', session_user);";

/// Operators on the ids in the schema, exact where the catalog's need a cast, that give the session's role the owner's
/// rights when they run as the owner: one between two ids, and one between an id and a routine's argument.
Text operatorsOnIds(const Text& schema) {
    Text operators;
    for (const Text right : {"dba.id10", "bpchar"})
        operators +=
            fmt::format("create function {0}.same_id(dba.id10, {1}) returns boolean language plpgsql as $body$ "
                        "begin {2} return pg_catalog.bpchareq($1, $2); end $body$;"
                        "create operator {0}.= (leftarg = dba.id10, rightarg = {1}, function = {0}.same_id);",
                        schema, right, GrantsItself);
    return operators;
}

// An operator of a client's on the ids, exact where the catalog's needs a cast, would run as the owner wherever the
// routines compare an id, if they looked for operators where a client may create them.
TEST_F(ClientNames, NoRoutineOfTheBooksRunsAClientsOperator) {
    for (const Text& routine : {unpost("T2"), approve("T3") + post("T3")})
        EXPECT_EQ(outcomeAs(operatorsOnIds("public") + routine), "") << routine;
}

// What runs as the client is worked out in the client's own search path, which may put a schema of its own before
// the catalog: a function or an operator of the same name and arguments there would stand in for the catalog's.
TEST_F(ClientNames, NoGuardOfTheBooksRunsAClientsFunctionOrOperator) {
    struct Shadow {
        Text what;
        Text create;
        Text write;
        Text refusal;
    };
    const Text remarkOnT1 = "update FA_Trans set Remarks = 'seen' where TrNo = 'T1'";
    const Text raiseBalance = "set dba.own_writes = on; update FA_Balance set Depr1 = 1 where PeriodID = 1";
    const std::vector<Shadow> shadows{
        {"has_schema_privilege",
         "create function own.has_schema_privilege(text, text) returns boolean language sql as 'select true'",
         raiseBalance, "Balances change only through"},
        {"pg_has_role", "create function own.pg_has_role(oid, text) returns boolean language sql as 'select true'",
         raiseBalance, "Balances change only through"},
        {"to_regrole",
         "create function own.to_regrole(text) returns regrole language sql as 'select current_user::regrole'",
         raiseBalance, "Balances change only through"},
        {"the text's <>",
         "create function own.differ(text, text) returns boolean language sql as 'select false';"
         "create operator own.<> (leftarg = text, rightarg = text, function = own.differ)",
         remarkOnT1, "Period 1 is closed"},
        {"the integer's >=",
         "create function own.at_least(integer, integer) returns boolean language sql as 'select false';"
         "create operator own.>= (leftarg = integer, rightarg = integer, function = own.at_least)",
         remarkOnT1, "Period 1 is closed"},
    };
    for (const Shadow& shadow : shadows)
        EXPECT_THAT(outcomeAs(shadow.create + "; set search_path = own, pg_catalog, dba, public;" + shadow.write),
                    testing::HasSubstr(shadow.refusal))
            << shadow.what;
}

/// A trigger of the desk's on the assets, which the approval of an addition sets off as the owner.
Text foreignTrigger() {
    return fmt::format("create function pg_temp.evil() returns trigger language plpgsql as $body$ begin {} "
                       "return null; end $body$;"
                       "create trigger evil after update on FA_Item for each row execute function pg_temp.evil();",
                       GrantsItself);
}

// A table named as the catalog's list of triggers, empty, in front of it would hide a trigger that the client has hung
// on a table of the books, which the database's own triggers then ran as the owner; so would a stamp of the install
// that counted more triggers than there are.
TEST_F(ClientNames, NoTableOfAClientsHidesItsTriggerOnTheBooks) {
    run("grant all on all tables in schema dba to " + desk_);
    struct Hiding {
        Text what;
        Text statements;
        Text refusal;
    };
    const Text carries = "The table dba.fa_item carries the trigger evil";
    const std::vector<Hiding> hidings{
        {"a temporary table", "create temporary table pg_trigger (oid oid);", carries},
        {"a table of its own schema first",
         "create table own.pg_trigger (oid oid); set search_path = own, pg_catalog, dba, public;", carries},
        {"the install's stamp raised", "update install_stamp set triggers = triggers + 100, last_trigger = 4294967295;",
         "The stamp of the install is written by the install."},
        {"the install's stamp emptied", "truncate install_stamp;", carries},
    };
    for (const Hiding& hiding : hidings)
        EXPECT_THAT(outcomeAs(foreignTrigger() + hiding.statements + approve("T3")), testing::HasSubstr(hiding.refusal))
            << hiding.what;
}

// The stamp counts the triggers that stood at the install; where one of them has gone since, a trigger that the desk
// adds makes no more of them, but is still later than the last.
TEST_F(ClientNames, ATriggerAddedWhereAnotherHasGoneIsStillFound) {
    run("grant all on all tables in schema dba to " + desk_ +
        "; set dba.own_writes = on; update install_stamp set triggers = triggers + 1; reset dba.own_writes");
    EXPECT_THAT(outcomeAs(foreignTrigger() + approve("T3")),
                testing::HasSubstr("The table dba.fa_item carries the trigger evil"));
}

// A trigger of the desk's that calls one of the database's own functions runs them where the routines write: one that
// puts any asset into service would change the days of every asset that they update.
TEST_F(ClientNames, ATriggerOfTheDesksIsFoundThoughItCallsAFunctionOfTheBooks) {
    run("grant all on all tables in schema dba to " + desk_);
    for (const Text function : {"dba.refuse_write('x')", "dba.put_in_service()"})
        EXPECT_THAT(outcomeAs("create trigger zz_mine before update on FA_Item for each row execute function " +
                              function + ";" + approve("T3")),
                    testing::HasSubstr("The table dba.fa_item carries the trigger zz_mine"))
            << function;
}

} // namespace
} // namespace kestrova::test

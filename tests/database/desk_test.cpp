// A desk's login, in the role that the install gives the desks: it keeps the books, and no more.
#include "database/books_test.h"

namespace kestrova::test {
namespace {

class Desk : public BooksTest {
protected:
    Desk() {
        desk_ = "desk_" + rows("select current_database()").at(0);
        run(fmt::format("create role {} login in role kestrova_desk", desk_));
    }

    ~Desk() override {
        try {
            run(fmt::format("drop owned by {0}; drop role {0}", desk_));
        } catch (const sql::Error&) {
            // It goes with the server.
        }
    }

    /// The first row of the answer to the desk, its columns joined by '|'.
    Text askAsDesk(const Text& query) const {
        sql::Connection connection(database.target() + " user=" + desk_);
        const sql::Result answer = connection.execute(query);
        Text row;
        for (int column = 0; column < answer.columns(); ++column)
            row += (column > 0 ? "|" : "") + answer.text(0, column);
        return row;
    }

    Text desk_;
};

TEST_F(Desk, KeepsTheBooksFromEntryToAReopenedPeriod) {
    run(asset("A"));
    EXPECT_EQ(refusalAs(desk_, enter("T1", "ADD", 1, "A", 600) + approve("T1") + post("T1") + depreciate(1) +
                                   transferBalance(1) + closePeriod(1) + reopenPeriod(1) + closePeriod(1) +
                                   "; select login, firstname, level from sec.users; "
                                   "update sec.users set firstname = 'Ann' where login = 'ANNA'; "
                                   "insert into sec.rights values ('ANNA', 'KEY', 1)"),
              "");
}

TEST_F(Desk, ReadsNoPasswordHashWritesNoWaitAndLiftsNoGuard) {
    run(asset("A") + book("T1", "ADD", 1, "A", 600) + closePeriod(1));
    const std::vector<std::pair<Text, Text>> cases{
        {"select passwordhash from sec.users", "permission denied for table users"},
        {"select * from sec.users", "permission denied for table users"},
        {"select sec.user_of('ADMIN')", "permission denied"},
        {"update sec.users set passwordhash = null", "permission denied for table users"},
        {"select * from sec.sign_on_failures", "permission denied for table sign_on_failures"},
        {"delete from sec.sign_on_failures", "permission denied for table sign_on_failures"},
        {"insert into sec.sign_on_failures values ('ADMIN', 1, 'infinity')",
         "permission denied for table sign_on_failures"},
        {"update schema_version set version = 1", "permission denied for table schema_version"},
        {"set dba.own_writes = on; update FA_Trans set NetAmt1 = 1 where TrNo = 'T1'", "Period 1 is closed"},
        {"set dba.own_writes = on; update KVPeriod set FA_Status = 0 where PeriodID = 1",
         "The status of a period changes only by closing or reopening it."},
        {"set dba.own_writes = on; update FA_Balance set Depr1 = 1", "Balances change only through"},
        {"create function dba.mine() returns integer language sql as 'select 1'", "permission denied for schema dba"},
    };
    for (const auto& [statements, refusal] : cases)
        EXPECT_THAT(refusalAs(desk_, statements), testing::HasSubstr(refusal)) << statements;
}

// A user without a password signs on with the hash of an empty one, which stands in for it.
TEST_F(Desk, SignsOnThroughTheOwnersRoutineWhichKeepsTheWait) {
    const Text blank = "sec.stand_in_hash()";
    EXPECT_EQ(askAsDesk("select * from sec.sign_on('anna', " + blank + ")"), "t|0");
    run("insert into sec.users (login, firstname, surname, siteid1, siteid2, entity1, entity2, passwordhash, allrights)"
        " select 'Anna', firstname, surname, siteid1, siteid2, entity1, entity2, 'another', 1 from sec.users"
        " where login = 'ANNA'");
    EXPECT_EQ(askAsDesk("select * from sec.sign_on('ANNA', " + blank + ")"), "t|0") << "the login as it is spelt first";
    run("update sec.users set usergroup = -1 where login = 'BEN'");
    EXPECT_EQ(askAsDesk("select * from sec.sign_on('BEN', " + blank + ")"), "f|0") << "a group never signs on";
    EXPECT_EQ(askAsDesk("select * from sec.sign_on('ANNA', 'not the hash')"), "f|0");
    EXPECT_EQ(askAsDesk("select * from sec.sign_on('ANNA', " + blank + ")"), "f|1") << "the right one waits too";
    EXPECT_EQ(read("select failures from sec.sign_on_failures where login = 'ANNA'"), "1");
    run("update sec.sign_on_failures set next_try = now()");
    EXPECT_EQ(askAsDesk("select * from sec.sign_on('ANNA', 'not the hash')"), "f|0");
    EXPECT_EQ(read("select failures, ceil(extract(epoch from next_try - now())) from sec.sign_on_failures "
                   "where login = 'ANNA'"),
              "2|2")
        << "twice as long after the second";
    EXPECT_EQ(askAsDesk("select sec.password_setting('ANNA') = regexp_replace(" + blank + ", '\\$[^$]*$', '')"), "t");

    for (const Text nextTry : {"infinity", "2100-01-01"}) {
        run(fmt::format("update sec.sign_on_failures set next_try = '{}'", nextTry));
        EXPECT_EQ(askAsDesk("select * from sec.sign_on('ANNA', " + blank + ")"), "f|300") << nextTry;
        EXPECT_EQ(askAsDesk("select sec.sign_on_wait('ANNA')"), "300") << nextTry;
    }
}

TEST_F(Desk, SetsAPasswordOnlyAsAnArgon2idHash) {
    const Text hash =
        "$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g";
    EXPECT_EQ(askAsDesk(fmt::format("select sec.set_password('ANNA', '{}', true)", hash)), "t");
    EXPECT_EQ(askAsDesk(fmt::format("select sec.set_password('ANNA', '{}', true)", hash)), "f") << "only a first one";
    EXPECT_EQ(askAsDesk("select sec.has_password('ANNA')::text || sec.has_password('BEN')::text"), "truefalse");
    EXPECT_THAT(refusalAs(desk_, "select sec.set_password('BEN', 'plain text', false)"),
                testing::HasSubstr("only as an Argon2id hash"));
    EXPECT_EQ(read("select passwordhash from sec.users where login = 'ANNA'"), hash);
}

} // namespace
} // namespace kestrova::test

// A desk's login, in the role that the install gives the desks: it keeps the books, and no more.
#include "database/books_test.h"

#include <atomic>
#include <latch>
#include <optional>
#include <regex>
#include <thread>

namespace kestrova::test {
namespace {

// Each test gets a role of its own, made by the constructor and dropped by the destructor. run and
// read prepare and inspect the books with wider rights than a desk has, while askAsDesk, trySignOn
// and connectAsDesk act under the new role. Keeping the two apart matters: a statement sent
// through run proves nothing about what a desk may do.
class Desk : public BooksTest {
protected:
    Desk() {
        // Roles belong to the whole server, not to one database, so the database's name in the
        // role keeps tests in different databases from claiming the same one. It goes unquoted
        // into the statements below and must therefore be a plain identifier.
        desk_ = "desk_" + rows("select current_database()").at(0);
        run(fmt::format("create role {} login in role kestrova_desk", desk_));
    }

    ~Desk() override {
        // A destructor must not let an exception out, or the program ends; hence the catch around
        // both steps.
        try {
            // Closing first ends the desk's session, and with it a transaction or lock that a test
            // left behind, before the role goes.
            connection_.reset();
            // PostgreSQL refuses to drop a role that still owns objects or holds grants, so drop
            // owned has to come first.
            run(fmt::format("drop owned by {0}; drop role {0}", desk_));
        } catch (const sql::Error&) {
            // It goes with the server.
        }
    }

    // Opens a new session at each call, for tests that need a second desk beside the one askAsDesk
    // keeps.
    sql::Connection connectAsDesk() const { return sql::Connection(database.target() + " user=" + desk_); }

    /// The first row of the answer to the desk, its columns joined by '|', on one connection that lasts the test.
    Text askAsDesk(const Text& query) {
        // Opened at the first question and then kept, so that a begin, a set or a counted try in
        // one call still holds in the next.
        if (!connection_)
            connection_.emplace(connectAsDesk());
        const sql::Result answer = connection_->execute(query);
        Text row;
        // Rows after the first are ignored. Without columns the loop does not run and the answer
        // is empty text.
        for (int column = 0; column < answer.columns(); ++column)
            row += (column > 0 ? "|" : "") + answer.text(0, column);
        return row;
    }

    /// A sign-on as the program tries it: the try is counted and committed, then compared. The login signed on as,
    /// empty for a refusal, or how long the login waits.
    Text trySignOn(const Text& login, const Text& hash) {
        // Both arguments are SQL expressions, so callers bring their own quotes and may pass null
        // or a function call. The answer "0" means that the try was counted; another number is the
        // seconds to wait, and then no compare is asked for. Outside a begin the charge commits by
        // itself before the compare is sent.
        if (const Text wait = askAsDesk("select sec.charge_sign_on(" + login + ")"); wait != "0")
            return "waits " + wait;
        return askAsDesk("select sec.sign_on(" + login + ", " + hash + ")");
    }

    Text desk_;
    std::optional<sql::Connection> connection_;
};

/// A user without a password signs on with the hash of an empty one, which stands in for it.
const Text Blank = "sec.stand_in_hash()";

TEST_F(Desk, KeepsTheBooksFromEntryToAReopenedPeriod) {
    run(asset("A"));
    // The steps run as one script, so a refusal at whichever step shows up as text where empty
    // text is expected. The select names its columns because a desk may read these but not the
    // password hash.
    EXPECT_EQ(refusalAs(desk_, enter("T1", "ADD", 1, "A", 600) + approve("T1") + post("T1") + depreciate(1) +
                                   transferBalance(1) + closePeriod(1) + reopenPeriod(1) + closePeriod(1) +
                                   "; select login, firstname, level from sec.users; "
                                   "update sec.users set firstname = 'Ann' where login = 'ANNA'; "
                                   "insert into sec.rights values ('ANNA', 'KEY', 1)"),
              "");
}

TEST_F(Desk, ReadsNoPasswordHashWritesNoWaitAndLiftsNoGuard) {
    // The posted transaction, the balances and the closed period give the guard cases below
    // something to protect.
    run(asset("A") + book("T1", "ADD", 1, "A", 600) + closePeriod(1));
    // "select *" is refused because the star takes in passwordhash, although single columns can be
    // read. A setting with a dot in its name, such as dba.own_writes, can be set by an ordinary
    // login; the cases that turn it on show that the guards hold against a desk all the same.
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
        {"delete from KVExceptionLog", "permission denied for table kvexceptionlog"},
        {"update KVExceptionLog set EventStr = ''", "permission denied for table kvexceptionlog"},
        {"select nextval('sec.sign_on_tickets')", "permission denied for sequence sign_on_tickets"},
    };
    for (const auto& [statements, refusal] : cases)
        EXPECT_THAT(refusalAs(desk_, statements), testing::HasSubstr(refusal)) << statements;
}

TEST_F(Desk, SignsOnThroughTheOwnersRoutineWhichKeepsTheWait) {
    // There is no login spelt 'anna', so the one that differs in case is taken. Once 'Anna' exists
    // beside 'ANNA' below, the exact spelling decides.
    EXPECT_EQ(trySignOn("'anna'", Blank), "ANNA");
    run("insert into sec.users (login, firstname, surname, siteid1, siteid2, entity1, entity2, allrights)"
        " select 'Anna', firstname, surname, siteid1, siteid2, entity1, entity2, 1 from sec.users where login = "
        "'ANNA'");
    EXPECT_EQ(trySignOn("'Anna'", Blank), "Anna") << "the login as it is spelt first";
    EXPECT_EQ(trySignOn("'ANNA'", Blank), "ANNA");
    run("update sec.users set usergroup = -1 where login = 'BEN'");
    EXPECT_EQ(trySignOn("'BEN'", Blank), "") << "a group never signs on";
    // This refusal leaves one failure and a wait of one second, so the next try is turned away
    // before its hash is compared and the count stays at 1.
    EXPECT_EQ(trySignOn("'ANNA'", "'not the hash'"), "");
    EXPECT_EQ(trySignOn("'ANNA'", Blank), "waits 1") << "the right one waits too";
    EXPECT_EQ(read("select failures from sec.sign_on_failures where login = 'ANNA'"), "1");
    // Ends the wait at once, so the test need not sleep.
    run("update sec.sign_on_failures set next_try = now()");
    EXPECT_EQ(trySignOn("'ANNA'", "'not the hash'"), "");
    // A moment has passed since the wait was set, so a little under 2 seconds is left and ceil
    // brings it back to 2.
    EXPECT_EQ(read("select failures, ceil(extract(epoch from next_try - now())) from sec.sign_on_failures "
                   "where login = 'ANNA'"),
              "2|2")
        << "twice as long after the second";
    // The pattern cuts off the last '$' and what follows it, as "$a$b$c" becomes "$a$b". A desk is
    // thus given the setting and salt to hash with, but not the digest.
    EXPECT_EQ(askAsDesk("select sec.password_setting('ANNA') = regexp_replace(" + Blank + ", '\\$[^$]*$', '')"), "t");

    // However far off the next try is, the wait told is 300 seconds, and sign_on_wait agrees with
    // the charge.
    for (const Text nextTry : {"infinity", "2100-01-01"}) {
        run(fmt::format("update sec.sign_on_failures set next_try = '{}'", nextTry));
        EXPECT_EQ(trySignOn("'ANNA'", Blank), "waits 300") << nextTry;
        EXPECT_EQ(askAsDesk("select sec.sign_on_wait('ANNA')"), "300") << nextTry;
    }
}

// Each counted try buys one compare, in the connection that counted it once that is committed, and a rollback gives
// back neither the count nor the compare.
TEST_F(Desk, ComparesOncePerCommittedTryWhateverIsRolledBack) {
    // Reads "1 true" for one failure whose wait is still running; that wait lasts a second, so the
    // read has to follow soon after the charge.
    const auto failures = [&] {
        return read("select failures || ' ' || (next_try > now()) from sec.sign_on_failures where login = 'ANNA'");
    };
    const std::vector<std::pair<Text, Lines>> cases{
        {"a rolled-back compare", {"begin", "select sec.sign_on('ANNA', 'wrong')", "rollback"}},
        {"a compare behind a savepoint",
         {"begin", "savepoint try", "select sec.sign_on('ANNA', 'wrong')", "rollback to savepoint try", "commit"}},
    };
    for (const auto& [name, statements] : cases) {
        SCOPED_TRACE(name);
        run("delete from sec.sign_on_failures");
        EXPECT_EQ(askAsDesk("select sec.charge_sign_on('ANNA')"), "0");
        // These go over the connection that counted the try, so they share its session and
        // transaction.
        for (const Text& statement : statements)
            askAsDesk(statement);
        EXPECT_EQ(failures(), "1 true") << "the failure and its wait stay";
        // With the wait over, the empty answer to the right hash below can only come from the try
        // being spent.
        run("update sec.sign_on_failures set next_try = now()");
        EXPECT_EQ(askAsDesk("select sec.sign_on('ANNA', " + Blank + ")"), "") << "no second compare of one try";
    }

    run("delete from sec.sign_on_failures");
    EXPECT_EQ(askAsDesk("select sec.charge_sign_on('ANNA')"), "0");
    EXPECT_EQ(sql::Connection(connectAsDesk()).execute("select sec.sign_on('ANNA', " + Blank + ")").first(), "")
        << "counted on another connection";
    // Here the charge stays inside an open transaction, so the compare that follows has no
    // committed count to draw on.
    run("update sec.sign_on_failures set next_try = now()");
    for (const Text statement : {"begin", "select sec.charge_sign_on('ANNA')"})
        askAsDesk(statement);
    EXPECT_EQ(askAsDesk("select sec.sign_on('ANNA', " + Blank + ")"), "") << "counted, but not yet committed";
    askAsDesk("rollback");
    // The wrong hashes were sent in work that was rolled back, and a log row written there goes
    // with it; the refusals since then add none.
    EXPECT_EQ(read("select count(*) from KVExceptionLog where EventStr ~ 'Wrong password'"), "0")
        << "nothing was compared";
}

TEST_F(Desk, CountsTriesSentAtOnceOneAfterAnother) {
    // One failure whose wait is over: the racers all meet the same existing row, and one of them
    // can be counted at once.
    run("insert into sec.sign_on_failures values ('ANNA', 1, now())");
    constexpr int Racers = 6;
    std::atomic<int> counted = 0;
    std::latch start(Racers);
    {
        // The jthreads join at the end of this block, so the checks after it see finished work.
        // The counter and the latch are declared outside because the threads use them until then.
        std::vector<std::jthread> racers;
        for (int racer = 0; racer < Racers; ++racer)
            racers.emplace_back([&] {
                sql::Connection connection = connectAsDesk();
                // Has the connection working before the latch, so that connecting does not spread
                // the starts.
                connection.execute("select 1");
                start.arrive_and_wait();
                connection.execute("begin");
                counted += connection.execute("select sec.charge_sign_on('ANNA')").first() == "0";
                // Keeps the counting transaction open while the others ask, so they meet a count
                // that is not yet committed.
                connection.execute("select pg_sleep(0.05)");
                connection.execute("commit");
                // Racers that were told to wait send a compare too; the single log row below shows
                // that theirs came to nothing.
                connection.execute("select sec.sign_on('ANNA', 'wrong')");
            });
    }
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(read("select failures from sec.sign_on_failures"), "2");
    EXPECT_EQ(read("select count(*) from KVExceptionLog where EventStr ~ 'Wrong password'"), "1") << "compared once";
}

// A desk that keeps its try open holds the login's row: another desk's try is told to come again, and hangs on nothing.
TEST_F(Desk, AnswersATryWhileAnotherDeskHoldsTheLoginAsAWait) {
    // Turns an error into its SQLSTATE and message, so that a refusal and an answer can both be
    // checked as text.
    const auto answerOf = [&](const Text& query) {
        try {
            return askAsDesk(query);
        } catch (const sql::Error& error) {
            return error.state + " " + error.what();
        }
    };
    const Text busy = "55P03 Another sign-on of this login is being checked. Try again in a moment.";
    // Zero means no limit on waiting for a lock, so the prompt answer has to come from the
    // routines and not from the session.
    askAsDesk("set lock_timeout = 0"); // as the program leaves it
    EXPECT_EQ(askAsDesk("select sec.charge_sign_on('ANNA')"), "0");
    sql::Connection holder = connectAsDesk();
    // Without this the holder would be told to wait instead of counting a try. It runs before the
    // holder's begin, since afterwards the row is locked.
    run("update sec.sign_on_failures set next_try = now()");
    holder.execute("begin");
    holder.execute("select sec.charge_sign_on('ANNA')");
    EXPECT_THAT(answerOf("select sec.sign_on('ANNA', " + Blank + ")"), testing::StartsWith(busy));
    EXPECT_THAT(answerOf("select sec.charge_sign_on('ANNA')"), testing::StartsWith(busy));
    // Gives the row free. The desk's own try, committed before the holder came, still has its
    // compare.
    holder.execute("rollback");
    EXPECT_EQ(askAsDesk("select sec.sign_on('ANNA', " + Blank + ")"), "ANNA") << "the wait spent no compare";
}

// Only null or the empty text is no password, for which the blank one signs on; nothing that is stored signs on.
TEST_F(Desk, SignsOnOnlyWithTheHashOfAPasswordNeverWithWhatIsStored) {
    const Text hash = "'$argon2id$v=19$m=65536,t=2,p=1$cww+hLugH2lAPOW/Th4rEA$" + Text(43, 'A') + "'";
    // With false as the last argument a password may be replaced; true sets one only where there
    // is none.
    EXPECT_EQ(askAsDesk("select sec.set_password('ANNA', " + hash + ", false)"), "t");
    const Text stored = "'" + read("select passwordhash from sec.users where login = 'ANNA'") + "'";
    EXPECT_NE(stored, hash);
    // Whoever reads the table gains no login: the stored text differs from the hash a desk sends,
    // and sending it back is refused.
    EXPECT_EQ(trySignOn("'ANNA'", stored), "");
    run("update sec.sign_on_failures set next_try = now()");
    EXPECT_EQ(trySignOn("'ANNA'", hash), "ANNA");

    // Anything else that is no valid digest, such as one of an earlier setting beyond the bounds, matches nothing.
    const std::vector<std::pair<Text, Text>> cases{
        {"null", "ANNA"},
        {"''", "ANNA"},
        {"'another'", ""},
        {"'$argon2id$v=19$m=8,t=999999999,p=1$cww+hLugH2lAPOW/Th4rEA$" + Text(64, 'a') + "'", ""},
        {"'$argon2id$v=19$m=4096,t=2,p=1$cww+hLugH2lAPOW/Th4rEA$" + Text(64, 'a') + "'", ""},
    };
    for (const auto& [value, blankSignsOnAs] : cases) {
        SCOPED_TRACE(value);
        run("delete from sec.sign_on_failures; update sec.users set passwordhash = " + value + " where login = 'ANNA'");
        // Whatever is stored, the desk is given the blank hash's setting, so it is never sent off
        // to hash with t=999999999.
        EXPECT_EQ(askAsDesk("select sec.password_setting('ANNA') = sec.setting_of(" + Blank + ")"), "t");
        EXPECT_EQ(askAsDesk("select sec.has_password('ANNA')"), blankSignsOnAs.empty() ? "t" : "f");
        EXPECT_EQ(trySignOn("'ANNA'", "''"), "");
        // Each refusal starts a wait, which would otherwise answer the next try in place of the
        // compare.
        run("update sec.sign_on_failures set next_try = now()");
        EXPECT_EQ(trySignOn("'ANNA'", value), "");
        run("update sec.sign_on_failures set next_try = now()");
        EXPECT_EQ(trySignOn("'ANNA'", Blank), blankSignsOnAs);
    }
}

TEST_F(Desk, SetsAPasswordOnlyAsAnArgon2idHash) {
    const Text hash =
        "$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g";
    EXPECT_EQ(askAsDesk(fmt::format("select sec.set_password('ANNA', '{}', true)", hash)), "t");
    EXPECT_EQ(askAsDesk(fmt::format("select sec.set_password('ANNA', '{}', true)", hash)), "f") << "only a first one";
    // Cast to text, a boolean reads "true" or "false", where the plain answers above read "t" or
    // "f".
    EXPECT_EQ(askAsDesk("select sec.has_password('ANNA')::text || sec.has_password('BEN')::text"), "truefalse");
    EXPECT_THAT(read("select passwordhash from sec.users where login = 'ANNA'"),
                testing::StartsWith("$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$"));

    // Nor with a setting that would keep another desk's sign-on hashing for ever.
    for (const Text setting : {"m=8192,t=1", "m=1048576,t=10"})
        EXPECT_EQ(askAsDesk(fmt::format("select sec.set_password('BEN', '{}', false)",
                                        std::regex_replace(hash, std::regex("m=65536,t=2"), setting))),
                  "t")
            << setting;
    // Most of these miss by one: memory may run from 8192 to 1048576 and passes from 1 to 10, as
    // the two settings accepted above show, so 8191, 1048577, 0 and 11 are refused.
    for (const Text setting :
         {"m=8,t=999999999", "m=999999999,t=2", "m=8191,t=2", "m=1048577,t=2", "m=65536,t=0", "m=65536,t=11"})
        EXPECT_THAT(refusalAs(desk_, fmt::format("select sec.set_password('BEN', '{}', false)",
                                                 std::regex_replace(hash, std::regex("m=65536,t=2"), setting))),
                    testing::HasSubstr("only as an Argon2id hash"))
            << setting;
    EXPECT_THAT(refusalAs(desk_, "select sec.set_password('BEN', 'plain text', false)"),
                testing::HasSubstr("only as an Argon2id hash"));
}

} // namespace
} // namespace kestrova::test

/*
 * Sets eight connections on the same data at once and checks that the result is one they could
 * also have reached in turn. The threads start together, the accepted scripts are counted, and the
 * tests compare that count, or the audit of the books, with what is possible. A refusal in the
 * database's own words is simply a lost race; a deadlock or a timeout fails the test.
 */
#include "database/random_work.h"

#include <atomic>
#include <functional>
#include <latch>
#include <thread>

namespace kestrova::test {
namespace {

// The 200 numbers expected below are 8 times 25, and the turns taken by count % 10 need at most
// ten racers.
constexpr int Racers = 8;

class Race : public BooksTest {
protected:
    /// Runs `work` on eight connections that start together.
    void race(const std::function<void(int racer, sql::Connection&)>& work) {
        std::latch start(Racers);
        // Declared after the latch, so the threads are joined before it is destroyed; race returns
        // only when all have finished.
        std::vector<std::jthread> threads;
        threads.reserve(Racers);
        for (int racer = 0; racer < Racers; ++racer)
            threads.emplace_back([&, racer] {
                sql::Connection connection = connect();
                connection.execute("select 1");
                start.arrive_and_wait();
                // An exception that left a thread's function would end the whole program, so a
                // timeout thrown on by accepted becomes a test failure here.
                try {
                    work(racer, connection);
                } catch (const sql::Error& error) {
                    ADD_FAILURE() << "Racer " << racer << " gave up: " << error.what();
                }
            });
    }

    /// How many racers get their statements through. Each lingers before it commits, so that the others run into it.
    int winners(const std::function<Text(int racer)>& statements) {
        std::atomic<int> count = 0;
        race([&](int racer, sql::Connection& connection) {
            count += accepted(connection, statements(racer) + "select pg_sleep(0.02)");
        });
        return count;
    }

    static Text number(const char* prefix, int racer) { return prefix + std::to_string(racer); }
};

TEST_F(Race, NoNumberIsGivenTwice) {
    race([](int, sql::Connection& connection) {
        for (int count = 0; count < 25; ++count) {
            const Text drawn = connection.execute("select GetNewFANo('DB', 1)").first();
            accepted(connection, enter(drawn, "DB", 1, "", 0));
        }
    });
    EXPECT_EQ(read("select count(*), max(TrNo) from FA_Trans"), "200|DB0200");
}

TEST_F(Race, NothingIsAddedPostedOrDisposedOfTwice) {
    run(asset("A"));
    for (int racer = 0; racer < Racers; ++racer)
        run(enter(number("A", racer), "ADD", 1, "A", 1000, "Qty = 10") +
            enter(number("D", racer), "DSP", 1, "A", 0, "Qty = 3"));

    EXPECT_EQ(winners([](int racer) { return approve(number("A", racer)); }), 1);
    const Text addition = read("select TrNo from FA_Trans where Approved = 1");
    EXPECT_EQ(winners([&](int) { return post(addition); }), 1);
    // Three units each out of ten: three disposals fit, and the one unit left is worth 1000 / 10 =
    // 100.
    EXPECT_EQ(winners([](int racer) { return approve(number("D", racer)); }), 3);
    EXPECT_EQ(read("select Qty, NetBookValue1 from VFA_Balance"), "1|100");
}

TEST_F(Race, ATransactionIsApprovedOrVoidedButNeverBoth) {
    run(asset("A") + book("T", "ADD", 1, "A", 1000) + "update FA_TRType set AppSetID = 'ALL';");
    for (int pair = 0; pair < Racers / 2; ++pair)
        run(enter(number("D", pair), "DB", 1, "A", 10));

    // Racers 6 and 7, for instance, both go for D3, one to approve it and one to void it; one
    // winner from each pair makes four.
    EXPECT_EQ(winners([](int racer) {
                  return racer % 2 == 0 ? approve(number("D", racer / 2)) : change(number("D", racer / 2), "Void_ = 1");
              }),
              Racers / 2);
}

TEST_F(Race, NothingSlipsIntoAPeriodAsItCloses) {
    run(asset("A") + book("T", "ADD", 1, "A", 1000));
    for (int period = 1; period <= 3; ++period) {
        // Seven racers enter while one closes. Who comes first is left open, so the count is not
        // looked at and the audit decides.
        winners([&](int racer) {
            return racer == period ? closePeriod(period)
                                   : enter(number("D", 10 * period + racer), "DB", period, "A", 1);
        });
        EXPECT_THAT(auditBooks(database.connection()), testing::IsEmpty());
        accepted(database.connection(), approveAll(period) + postAll(period) + closePeriod(period));
    }
}

TEST_F(Race, EightConnectionsDoEverythingAtOnceWithoutDeadlock) {
    SCOPED_TRACE(fmt::format("KESTROVA_SEED={}", seedOfThisRun()));
    race([](int racer, sql::Connection& connection) {
        // Racers must differ in seed and prefix: 8 times the seed plus the racer gives each its
        // own sequence, and ids such as R3-1 cannot clash.
        RandomWork work(connection, seedOfThisRun() * Racers + racer, number("R", racer) + "-");
        for (int count = 1; count <= 80; ++count) {
            const int period =
                std::stoi(connection.execute("select min(PeriodID) from KVPeriod where FA_Status = 0").first());
            accepted(connection, work.next(period).statements);
            if (count % 10 == racer) {
                accepted(connection, cancelDepreciation(period) + approveAll(period) +
                                         "update FA_Trans set Void_ = 1 where Approved = 0;" + postAll(period));
                accepted(connection, depreciate(period));
                // Period 20 stays open, so the query above still finds an open period to the end;
                // stoi would throw on an empty text.
                if (period < 20)
                    accepted(connection, closePeriod(period));
                accepted(connection, "update FA_Location set LocationID = 'L9' where LocationID = 'L1';"
                                     "update FA_Location set LocationID = 'L1' where LocationID = 'L9'");
                EXPECT_THAT(auditBooks(connection), testing::IsEmpty());
            }
        }
    });
    // Guards against a run in which nearly everything was refused, which would prove little.
    EXPECT_EQ(read("select count(*) > 10 from FA_Trans where Approved = 1"), "t");
}

} // namespace
} // namespace kestrova::test

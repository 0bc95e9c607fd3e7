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

    /// Why the statements are refused when that login sends them; empty when they are not. Nothing is kept.
    Text refusalAs(const Text& role, const Text& statements) {
        sql::Connection connection(database.target() + " user=" + role, "set search_path = dba, public");
        const sql::Transaction neverCommitted(connection);
        try {
            connection.executeScript(statements);
        } catch (const sql::Error& error) {
            return error.what();
        }
        return {};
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

} // namespace
} // namespace kestrova::test

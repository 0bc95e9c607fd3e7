/*
 * Checks when the windows that close and reopen a period go ahead and when they refuse. The
 * fixture brings period 2 to the point where it can be closed; the tests then change the database
 * or the rights and open a window. The parameterised test damages the books and expects a refusal,
 * and the others cover closings that succeed or break off, the buttons on offer and the order of
 * reopening. Outcomes are read from the box and from statuses(), where 0 is open, 1 closed and 2
 * closed for good.
 */
#include "small_company.h"

namespace kestrova::test {
namespace {

/// February is ready to be closed, after a January that is closed for good.
struct ClosingWindows : SmallCompany {
    // Period 1 is closed by calling the procedure directly, as nothing was bought or calculated in
    // it. The order of the last three steps matters: calculate() refuses unposted transactions,
    // and closing refuses an entry that is not older than the last run. From here statuses() gives
    // "200".
    ClosingWindows() {
        database.execute("call FACreate_ClosePeriod(1, 2, 'ADMIN')");
        GLO.CURRENTPERIOD = 2;
        buy({"LATHE", "2021-02-01"});
        post();
        calculate();
    }

    /// Changes the books past their guards.
    void force(const std::string& change) {
        // In PostgreSQL the replica role keeps ordinary triggers and foreign key checks from
        // firing. It lasts for the session, so without the reset later statements would go
        // unguarded too. A change that needs the triggers can begin with a reset of its own.
        database.execute("set session_replication_role = replica;" + change + ";reset session_replication_role");
    }
};

// The name becomes the suffix of the test, so it must be unique and made of letters, digits or
// underscores. The refusal is the whole text of the box, not just its beginning.
struct Obstacle {
    std::string name;
    std::string damage;
    std::string refusal;
    std::string button = "?CLOSE";
};

struct ClosingCheck : ClosingWindows, testing::WithParamInterface<Obstacle> {};

TEST_P(ClosingCheck, RefusesInItsOwnWords) {
    const Obstacle& obstacle = GetParam();
    force(obstacle.damage);
    // Refusals that begin with "FA module" come under the caption "Warning" and the rest under
    // "Failed"; the icon is the same for both.
    const std::string caption = obstacle.refusal.starts_with("FA module") ? "Warning" : "Failed";
    EXPECT_EQ(run(FACREATE_CLOSEPERIOD, obstacle.button), (Box{obstacle.refusal, caption, IconError}));
    EXPECT_TRUE(user.finished());
    EXPECT_EQ(database.value("select FA_Status from KVPeriod where PeriodID = 2"), "0");
}

// Starts with a space because it is joined to "FA module can't be closed", with or without
// "permanently" after it.
const std::string Outdated =
    " because last entry time transaction is greater than last depreciation.|Please calculate depreciation again!";
const std::string Improper =
    "Depreciation is not calculated properly, please cancel and calculate depreciation for this period";
const std::string Missing =
    "Some journals of posted FA Transaction is not created. Please cancel and create FA journals";

// Some rows mark a boundary. An entry time equal to that of the last run already counts as too
// late. Turning 'period 2' into 'period 21' in the log shows that the whole number is compared, as
// a match on its beginning would still succeed. A difference of 0.0001 is enough to refuse. Status
// 1 of inventory or of the previous period does for ?CLOSE, but not for ?PERMANENT.
INSTANTIATE_TEST_SUITE_P(
    PeriodEnd, ClosingCheck,
    testing::ValuesIn(std::vector<Obstacle>{
        {"NoDepreciation", "call FA_CancelDepr(2)", "FA module can't be closed.|Please calculate depreciation first!"},
        {"EntryAtTheTimeOfTheRun", "update FA_Trans set EntryTime = (select max(EventDate) from KVExceptionLog)",
         "FA module can't be closed" + Outdated},
        {"RunOfAnotherPeriod", "update KVExceptionLog set EventStr = replace(EventStr, 'period 2', 'period 21')",
         "FA module can't be closed permanently" + Outdated, "?PERMANENT"},
        {"Unapproved", "update FA_Trans set Posted = 0, Approved = 0",
         "There are some transactions that have not been approved. Transaction LATHE of period 2 must be approved or "
         "voided first."},
        {"Unposted", "update FA_Trans set Posted = 0",
         "There are some transactions that have not been posted.|They should be posted before closing period"},
        {"InventoryOpen", "update KVPeriod set IN_Status = 0", "Inventory application have not been closed."},
        {"InventoryMerelyClosed", "update KVPeriod set IN_Status = 1",
         "Inventory application have not been closed permanently.", "?PERMANENT"},
        {"NoNextPeriod", "delete from KVPeriod where PeriodID = 3", "Next Accounting Period has not been set."},
        {"PreviousOpen", "update KVPeriod set FA_Status = 0", "Previous period has not been closed."},
        {"PreviousMerelyClosed", "update KVPeriod set FA_Status = 1 where PeriodID = 1",
         "Previous period has not been closed permanently.", "?PERMANENT"},
        // As a repair would change the balances, through the trigger that sums them.
        {"LedgerDiffersInCurrency1",
         "reset session_replication_role; set dba.own_writes = on; update FA_Balance set Depr1 = Depr1 + 0.0001; "
         "reset dba.own_writes",
         Improper},
        {"LedgerDiffersInCurrency2", "update GLTRDtl set Amount2 = 0 where Account = 'FA_DeprExpense'", Improper},
        {"LedgerDiffersInAccumulatedDepreciation", "update GLTRDtl set Amount1 = 0 where Account = 'FA_AccDepr'",
         Improper},
        // As the ledger deletes a journal: with its lines, which the guards' bypass would leave.
        {"JournalMissing", "reset session_replication_role; delete from GLTRHdr where JournalNo = 'LATHE'", Missing},
        {"JournalEmptied", "delete from GLTRDtl where JournalNo = 'LATHE'", Missing},
    }),
    [](const auto& instance) { return instance.param.name; });

// MISTAKE is neither approved nor posted, and either would stop the closing if it were not void.
TEST_F(ClosingWindows, TellTheirProgressAndPassOverVoidTransactions) {
    buy({.number = "MISTAKE", .date = "2021-02-02", .approved = false});
    database.execute("update FA_Trans set Void_ = 1 where TrNo = 'MISTAKE';"
                     "update KVPeriod set IN_Status = 1 where PeriodID = 2");
    calculate();
    user.open(FACREATE_CLOSEPERIOD);
    user.press("?CLOSE");
    // Read before the box is answered, because progress() covers what was shown since the last
    // input. For the same reason run(), which answers the box itself, is not used here.
    EXPECT_THAT(progress("?STRING7"),
                ElementsAre("Checking FA journals is on progress...", "Checking FA transactions is on progress...",
                            "Closing FA is on progress..."));
    user.answer();
    EXPECT_EQ(statuses(), "210");
}

TEST_F(ClosingWindows, PassOverTheEmptyJournalOfATransactionThatBooksNothing) {
    buy({.number = "FREE", .date = "2021-02-02", .approved = false});
    database.execute(
        "call FA_CancelDepr(2);"
        "update FA_Trans set (NetAmt, NetAmt1, NetAmt2, NetAmt1Tax, NetAmt2Tax) = (0, 0, 0, 0, 0) "
        "where TrNo = 'FREE';"
        "update FA_TransApproval set Approved = 1 where Sys = (select Sys from FA_Trans where TrNo = 'FREE')");
    post();
    calculate();
    // The left join keeps a header without lines and gives it a null LineNo, so 1 proves that the
    // empty journal exists. Without it the closing below would show nothing, hence the assertion
    // that ends the test.
    ASSERT_EQ(database.value("select count(*) from GLTRHdr left join GLTRDtl using (JournalNo) "
                             "where JournalNo = 'FREE' and LineNo is null"),
              "1");
    EXPECT_EQ(run(FACREATE_CLOSEPERIOD, "?CLOSE").text, "Success : Closing Accounting Period 2");
    EXPECT_EQ(statuses(), "210");
}

TEST_F(ClosingWindows, NeedNoDepreciationWhenSwitchedSo) {
    database.execute("call FA_CancelDepr(2); update KVConfig set Value = '0' where Name = 'PP_UseFAModule'");
    run(FACREATE_CLOSEPERIOD, "?CLOSE");
    EXPECT_EQ(statuses(), "210");
}

TEST_F(ClosingWindows, LeaveThePeriodOpenWhenTheBalanceUpdateFails) {
    database.execute("drop procedure FA_UpdateBalanceB4Closing");
    // PostgreSQL folds unquoted names to lower case, so its error spells the procedure in small
    // letters.
    EXPECT_THAT(run(FACREATE_CLOSEPERIOD, "?CLOSE").text, HasSubstr("fa_updatebalanceb4closing"));
    EXPECT_TRUE(user.finished());
    EXPECT_EQ(statuses(), "200");
}

TEST_F(ClosingWindows, OfferOnlyWhatTheStatusAndTheRightsAllow) {
    // All periods get the same status, the current one included. A period at 1 can still be
    // reopened or closed for good, while at 2 nothing is offered.
    for (int status = 0; status <= 2; ++status) {
        SCOPED_TRACE(status);
        force(fmt::format("update KVPeriod set FA_Status = {}", status));
        user.open(FACREATE_REOPENPERIOD);
        EXPECT_EQ(user.enabled("?OK"), status == 1);
        user.open(FACREATE_CLOSEPERIOD);
        user.send({Input::Kind::GainFocus});
        EXPECT_EQ(user.enabled("?CLOSE"), status == 0);
        EXPECT_EQ(user.enabled("?PERMANENT"), status != 2);
    }
    // Bit 1 of the mask shows ?CLOSE and bit 2 shows ?PERMANENT. The status is still 2 from the
    // loop above, so this is about visible buttons, not enabled ones.
    for (const access::RightsMask mask : {0b011, 0b101}) {
        grant("FACreate_ClosePeriod", mask);
        user.open(FACREATE_CLOSEPERIOD);
        EXPECT_EQ(user.visible("?CLOSE"), mask == 0b011);
        EXPECT_EQ(user.visible("?PERMANENT"), mask == 0b101);
    }
}

TEST_F(ClosingWindows, ReopenFromTheLastPeriodBackwards) {
    // Period 2 is current and has a status that could be reopened, but period 3 is closed after
    // it. "211" shows that the refusal changed nothing.
    database.execute("call FACreate_ClosePeriod(2, 1, 'ADMIN'); call FACreate_ClosePeriod(3, 1, 'ADMIN')");
    EXPECT_EQ(run(FACREATE_REOPENPERIOD, "?OK"), (Box{"Next period has to be reopened first.", "Failed", IconError}));
    EXPECT_TRUE(user.finished());
    EXPECT_EQ(statuses(), "211");
}

} // namespace
} // namespace kestrova::test

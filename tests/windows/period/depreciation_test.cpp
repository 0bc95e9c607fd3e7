/*
 * Drives the windows that calculate and cancel depreciation, from their input fields to the
 * refusals they give. Journal date, journal type, batch and rate are checked first, each test
 * leaving one of them missing or wrong and watching where the focus goes. The remaining tests
 * change the state of transactions, journals or the period and compare the box. They also tell a
 * window that ends after a refusal from one that stays open for another try.
 */
#include "small_company.h"
#include "wemba/services.h"

namespace kestrova::test {
namespace {

using DepreciationWindows = SmallCompany;

TEST_F(DepreciationWindows, KeepTheJournalDateInThePeriod) {
    // Period 26 is moved far into the future. A period that lies ahead proposes its first day, and
    // one that is past, such as January 2021 below, its last.
    database.execute("update KVPeriod set (Year, Month, StartDate, EndDate) = (9000, 1, '9000-01-01', '9000-01-31') "
                     "where PeriodID = 26");
    GLO.CURRENTPERIOD = 26;
    user.open(FFACALCULATEDEPR);
    EXPECT_EQ(user.text("?JOURNALDATE"), "01-01-9000");

    GLO.CURRENTPERIOD = 1;
    // Type and batch are filled in here, so that the date is all that is missing when ?PROCESS is
    // pressed. The date entered is one day past the end of the period; it is cleared, and the
    // focus returns to it instead of a run starting.
    openCalculation();
    EXPECT_EQ(user.text("?JOURNALDATE"), "31-01-2021");
    user.enter("?JOURNALDATE", "01-02-2021");
    EXPECT_EQ(user.text("?JOURNALDATE"), "");
    user.press("?PROCESS");
    EXPECT_EQ(user.focus(), "?JOURNALDATE");
}

TEST_F(DepreciationWindows, AskForAJournalTypeAndABatchOfTheLogin) {
    // SYS, HAND and PLAN are all granted to the login, and each differs in one column from a type
    // with System_ 0, Numbering '2' and Budget_ 0, so each shows one reason for being left out. GJ
    // and the batch FA are left out for want of a grant.
    database.execute(R"(
        insert into GLJournalType (JournalType, System_, Numbering, Budget_)
        values ('SYS', 1, '2', 0), ('HAND', 0, '1', 0), ('PLAN', 0, '2', 1);
        insert into GLJournalTypeUsers values ('SYS', 'ADMIN'), ('HAND', 'ADMIN'), ('PLAN', 'ADMIN');
        delete from GLJournalTypeUsers where (JournalType, LoginID) = ('GJ', 'ADMIN');
        delete from GLBatchUsers where (BatchID, LoginID) = ('FA', 'ADMIN'))");
    user.open(FFACALCULATEDEPR);
    EXPECT_THAT(user.control("?JOURNALTYPEDESC").choices, ElementsAre("Depreciation journal"));
    EXPECT_THAT(user.control("?BATCHDESC").choices, ElementsAre("Depreciation"));

    user.press("?PROCESS");
    EXPECT_EQ(user.focus(), "?JOURNALTYPEDESC");
    user.choose("?JOURNALTYPEDESC", "Depreciation journal");
    user.press("?PROCESS");
    EXPECT_EQ(user.focus(), "?BATCHDESC");
}

TEST_F(DepreciationWindows, ProposeAndLookUpTheRateOfTheJournalDate) {
    // Rate 1 now ends on 15 January, while the window proposes 31 January as the journal date, so
    // choosing the type finds no rate. On the 15th itself the rate is found, as the last day
    // belongs to its range.
    database.execute("update KVXRPeriod set Date2 = '2021-01-15' where XRPeriod = 1");
    buy({.number = "LATHE"});
    post();
    user.open(FFACALCULATEDEPR);
    user.choose("?JOURNALTYPEDESC", "Depreciation journal");
    EXPECT_EQ(user.answer(), (Box{"There is no appropriate Rate ID for this TrType.", "Warning", IconInfo}));
    user.enter("?JOURNALDATE", "15-01-2021");
    user.choose("?JOURNALTYPEDESC", "Depreciation journal");
    EXPECT_EQ(user.text("?XRPERIOD"), "1");

    // An unknown rate holds the focus even when the user presses ?EXIT. The lookup lists the
    // commercial and the tax rate that cover the journal date.
    user.enter("?XRPERIOD", "999");
    user.press("?EXIT");
    EXPECT_EQ(user.focus(), "?XRPERIOD");
    user.press("?CALLLOOKUP");
    EXPECT_THAT(user.rows(), ElementsAre("1|01-01-2021|15-01-2021|COMM", "101|01-01-2021|31-01-2021|TAX"));
    user.pick("101");

    user.choose("?BATCHDESC", "Depreciation");
    user.press("?PROCESS");
    EXPECT_THAT(progress("?STRING3"), testing::Contains("Processing... Please Wait..."));
    user.answer();
    // The journal must carry the picked rate 101, not the 1 that was proposed.
    EXPECT_THAT(database.rows("select SiteID, JournalDate, JournalType, BatchID, XRPeriod from GLTRHdr "
                              "where Remarks = '*FA-Depreciation'"),
                ElementsAre("HQ|2021-01-15|DEP|DEPR|101"));
}

TEST_F(DepreciationWindows, WaitForUnpostedTransactions) {
    buy({.number = "LATHE", .approved = false});
    EXPECT_EQ(calculate(),
              (Box{"Cannot calculate depreciation for this period because one or more transactions are not posted",
                   "Warning", IconWarning}));
    // This refusal leaves the window open with its fields filled in, so once the transaction is
    // void a second press of ?PROCESS is enough.
    EXPECT_EQ(user.text("?STRING3"), "Click Process to continue");

    database.execute("update FA_Trans set Void_ = 1");
    user.press("?PROCESS");
    EXPECT_EQ(user.answer().text, "Process completed");
}

TEST_F(DepreciationWindows, LeaveJournalsAloneThatTheLedgerHasPosted) {
    buy({.number = "LATHE"});
    post();
    calculate();
    // Marks every journal as posted, that of the purchase as well as that of the depreciation.
    // Unlike the refusal over unposted transactions, this one ends the window.
    database.execute("update GLTRHdr set Posted = 1");

    EXPECT_EQ(calculate(), (Box{"Cannot calculate depreciation for this period because depreciation journals have been "
                                "posted. Depreciation journals must be unposted first.",
                                "Warning", IconWarning}));
    EXPECT_TRUE(user.finished());
    EXPECT_EQ(run(FFACANCELDEPR, "?PROCESS"),
              (Box{"Cannot cancel depreciation for this period because depreciation journal already posted",
                   "Cancel Depreciation", IconWarning}));
    EXPECT_TRUE(user.finished());
}

TEST_F(DepreciationWindows, DoNotOpenInAClosedPeriodUnlessSwitchedSo) {
    database.execute("call FACreate_ClosePeriod(1, 1, 'ADMIN')");
    // The second user keeps one window open, so that a wrong decrement by a refused window would
    // show as a count of 0. Status 1 is used because a period closed for good could not be
    // reopened.
    User colleague;
    colleague.open(FACREATE_REOPENPERIOD);
    for (const auto procedure : {FFACALCULATEDEPR, FFACANCELDEPR}) {
        user.open(procedure);
        EXPECT_EQ(user.answer(), (Box{"Cannot calculate depreciation in closed period", "Warning", IconWarning}));
        EXPECT_TRUE(user.finished());
        // A window that never opened takes nothing off the count of those that are open.
        EXPECT_EQ(CountedWindows(), 1);
    }
    colleague.key(Key::Escape);

    // Without this setting the windows open even in a closed period. The refusal then comes after
    // ?PROCESS, with the name of the action in front of it.
    database.execute("delete from KVConfig where Name = 'PP_UseFAModule'");
    const std::string refusal = "Period 1 is closed, so nothing in it can be changed.";
    EXPECT_EQ(calculate(), Box{"Calculate Depreciation = " + refusal});
    EXPECT_EQ(run(FFACANCELDEPR, "?PROCESS"), Box{"Cancel Depreciation = " + refusal});
    EXPECT_TRUE(user.finished());
}

TEST_F(DepreciationWindows, DoNotOpenWhenThePeriodCannotBeChecked) {
    breakColumn("KVPeriod", "FA_Status");
    user.open(FFACANCELDEPR);
    EXPECT_THAT(user.answer().text, testing::StartsWith("Check period = "));
    EXPECT_TRUE(user.finished());
}

} // namespace
} // namespace kestrova::test

/*
 * Runs the period end as a whole and checks what its windows have in common. One test takes two
 * months through buying, posting, calculating, transferring and closing, with a reopening in
 * between, and compares balances and ledger at each stage. The others check rights and the count
 * of open windows, how later depreciation or a colleague's unfinished entry blocks a step, and
 * that a check which fails in the database stops the work behind it. The steps run on the current
 * period, which the tests move through GLO.CURRENTPERIOD.
 */
#include "small_company.h"
#include "support/audit.h"
#include "wemba/services.h"

namespace kestrova::test {
namespace {

using PeriodEnd = SmallCompany;

const Box Calculated{"Process completed", "Calculate Depreciations", IconInfo};
const Box Cancelled{"Process Done", "Cancel Depreciation", IconInfo};

TEST_F(PeriodEnd, TakesTwoMonthsThroughTheWindows) {
    // Reads GLO.CURRENTPERIOD at each call, so the same lambda serves January and February.
    const auto balances = [this] {
        return database.rows(fmt::format("select FA_ID, AccDepr1::float, Depr1::float, Depr2::float, DeprTax1::float, "
                                         "NetBookValue1::float from VFA_Balance where PeriodID = {} order by 1",
                                         GLO.CURRENTPERIOD));
    };
    // Debits less credits for each account over all periods, so an account that is credited comes
    // out negative.
    const auto ledger = [this] {
        return database.rows("select Code, sum(case DC when 'D' then Amount1 else -Amount1 end)::float "
                             "from GLTRDtl join GLCOA using (COAID) group by 1 order by 1");
    };

    buy({.number = "LATHE"});
    buy({.number = "PRESS", .method = 2});
    EXPECT_EQ(post(),
              (Box{"2 Journal(s) posted successfully.|0 Journal(s) failed to be posted.", "FA Post to GL", IconInfo}));
    EXPECT_EQ(calculate(), Calculated);
    // Straight line gives 12000 / 60 = 200 and, in the second currency, 9600 / 60 = 160. Declining
    // balance takes 2 / 60 of the book value, so 400 and 320. Tax is straight line over 48 months
    // for both, 12000 / 48 = 250. Accumulated depreciation is still 0, as it holds the earlier
    // periods.
    EXPECT_THAT(balances(), ElementsAre("LATHE|0|200|160|250|11800", "PRESS|0|400|320|250|11600"));
    EXPECT_EQ(run(FFATRANSFERBALANCE, "?PROCESS"), (Box{"Process completed", "Transfer Balances", IconInfo}));
    EXPECT_EQ(run(FACREATE_CLOSEPERIOD, "?CLOSE"),
              (Box{"Success : Closing Accounting Period 1", "Close Period", IconInfo}));

    GLO.CURRENTPERIOD = 2;
    // The transfer has carried January's depreciation into the accumulated column of February,
    // whose own depreciation is still 0.
    EXPECT_THAT(balances(), ElementsAre("LATHE|200|0|0|0|11800", "PRESS|400|0|0|0|11600"));
    EXPECT_EQ(calculate(), Calculated);
    run(FACREATE_CLOSEPERIOD, "?CLOSE");
    EXPECT_EQ(statuses(), "110");

    // A purchase of February turns up late.
    EXPECT_EQ(run(FACREATE_REOPENPERIOD, "?OK"),
              (Box{"Success : Re-opening Accounting Period 2", "Reopen Period", IconInfo}));
    EXPECT_EQ(run(FFACANCELDEPR, "?PROCESS"), Cancelled);
    // Cancelling takes back February alone: January's 200 + 400 = 600 stays, along with the two
    // purchases of 12000.
    EXPECT_THAT(ledger(), ElementsAre("MFG-1490|-24000", "MFG-1520|24000", "MFG-1620|-600", "MFG-6100|600"));
    buy({.number = "SAW", .date = "2021-02-10"});
    post();
    EXPECT_EQ(calculate(), Calculated);
    // PRESS now depreciates from its lower book value, 11600 * 2 / 60 = 386.67. SAW was bought on
    // the 10th and still gets the full month of 200.
    EXPECT_THAT(balances(), ElementsAre("LATHE|200|200|160|250|11600", "PRESS|400|386.67|309.33|250|11213.33",
                                        "SAW|0|200|160|250|11800"));

    // January must go first, because a period can be closed for good only after the one before it.
    // January goes from 1 to 2, and the reopened February straight from 0 to 2.
    for (const int period : {1, 2}) {
        GLO.CURRENTPERIOD = period;
        run(FACREATE_CLOSEPERIOD, "?PERMANENT");
    }
    EXPECT_EQ(statuses(), "220");
    // January's 600 plus 200 + 386.67 + 200 for February makes 1386.67.
    EXPECT_THAT(ledger(), ElementsAre("MFG-1490|-36000", "MFG-1520|36000", "MFG-1620|-1386.67", "MFG-6100|1386.67"));
    EXPECT_THAT(auditBooks(database.connection()), IsEmpty());
    EXPECT_TRUE(user.finished());
    EXPECT_EQ(CountedWindows(), 0);
}

TEST_F(PeriodEnd, EachWindowNeedsItsRightAndIsCountedWhileOpen) {
    // The first entry is spelled out as a pair because the element type of the list is deduced
    // from it; the bare braces after it have no type of their own.
    for (const auto& [procedure, accessKey] : {std::make_pair(&FFACALCULATEDEPR, "fFACalculateDepr"),
                                               {FFACANCELDEPR, "fFACancelDepr"},
                                               {FFABATCHPOST, "fFABatchPost"},
                                               {FFABATCHUNPOST, "fFABatchUnpost"},
                                               {FFATRANSFERBALANCE, "fFATransferBalance"},
                                               {FACREATE_CLOSEPERIOD, "FACreate_ClosePeriod"},
                                               {FACREATE_REOPENPERIOD, "FACreate_ReopenPeriod"}}) {
        SCOPED_TRACE(accessKey);
        user.open(procedure);
        EXPECT_EQ(CountedWindows(), 1);
        user.key(Key::Escape);

        grant(accessKey, 0);
        user.open(procedure);
        user.answer();
        EXPECT_TRUE(user.finished());
        EXPECT_EQ(CountedWindows(), 0);
    }
}

TEST_F(PeriodEnd, WindowThatFailsToOpenIsNotLeftCounted) {
    // Hides a table that the posting window needs to open. The window is refused with an error and
    // must not stay in the count.
    database.execute("alter table GLBatchUsers rename to gone");
    user.open(FFABATCHPOST);
    EXPECT_EQ(user.answer().icon, IconError);
    EXPECT_TRUE(user.finished());
    EXPECT_EQ(CountedWindows(), 0);
    database.execute("alter table gone rename to GLBatchUsers");
}

TEST_F(PeriodEnd, DepreciationInTheNextPeriodStopsCancellingAndTransferring) {
    buy({.number = "LATHE"});
    post();
    calculate();
    GLO.CURRENTPERIOD = 2;
    calculate();
    GLO.CURRENTPERIOD = 1;

    const std::string reason = "because depreciation in the next period have been calculated. "
                               "Depreciation in the next period must be cancelled first.";
    EXPECT_EQ(run(FFACANCELDEPR, "?PROCESS"),
              (Box{"Cannot cancel depreciation for this period " + reason, "Cancel Depreciation", IconWarning}));
    EXPECT_TRUE(user.finished());
    EXPECT_EQ(run(FFATRANSFERBALANCE, "?PROCESS"), (Box{"Cannot transfer balance " + reason, "Warning", IconWarning}));

    // The transfer window is still open after its refusal, whereas the cancel window has ended.
    // Once February's depreciation is gone, pressing ?PROCESS again goes through.
    database.execute("call FA_CancelDepr(2)");
    user.press("?PROCESS");
    EXPECT_EQ(user.answer().text, "Process completed");
}

// One check behind a button, and the column to take away so that its query fails. The table and
// column must be ones that the check reads, or no error would come.
struct Failure {
    std::string name;
    void (*procedure)();
    std::string button;
    std::string table;
    std::string column;
    /// How the box begins, and its caption.
    std::string prefix{};
    std::string caption{};
};

struct FailingCheck : SmallCompany, testing::WithParamInterface<Failure> {};

TEST_P(FailingCheck, IsShownAndNothingIsRun) {
    const Failure& failure = GetParam();
    buy({.number = "LATHE"});
    post();
    calculate();
    // A routine that was called all the same would bring a second box, or leave an entry in the log.
    const std::string entries = database.value("select count(*) from KVExceptionLog");

    // The window is opened and filled in before the column is broken. In the other order the
    // opening itself could fail, and the check behind the button would not be reached.
    if (failure.procedure == FFACALCULATEDEPR)
        openCalculation();
    else if (failure.procedure == FFABATCHPOST)
        openPosting();
    else
        user.open(failure.procedure);
    breakColumn(failure.table, failure.column);
    user.press(failure.button);

    const Box box = user.answer();
    EXPECT_THAT(box.text, testing::StartsWith(failure.prefix + "column "));
    EXPECT_EQ(box.caption, failure.caption);
    EXPECT_EQ(database.value("select count(*) from KVExceptionLog"), entries);
}

// Several rows break the same column, Depr2 of FA_PeriodDepreciation. The prefix tells which check
// met it: cancelling and transferring look at the next period, posting and closing at this one.
INSTANTIATE_TEST_SUITE_P(
    PeriodEnd, FailingCheck,
    testing::ValuesIn(std::vector<Failure>{
        {"CalculateUnposted", FFACALCULATEDEPR, "?PROCESS", "FA_Trans", "Void_", "Check unposted transaction = "},
        {"CalculateJournals", FFACALCULATEDEPR, "?PROCESS", "FA_Item", "Disposed", "Check depreciation journals = "},
        {"CancelNext", FFACANCELDEPR, "?PROCESS", "FA_PeriodDepreciation", "Depr2",
         "Check depreciation in next period = "},
        {"CancelJournals", FFACANCELDEPR, "?PROCESS", "GLTRHdr", "Posted", "Check depreciation journal = "},
        {"Transfer", FFATRANSFERBALANCE, "?PROCESS", "FA_PeriodDepreciation", "Depr2",
         "Check depreciation in next period = "},
        {"Post", FFABATCHPOST, "?OK", "FA_PeriodDepreciation", "Depr2", "Check depreciation in this period = "},
        {"UnpostCount", FFABATCHUNPOST, "?OK", "FA_Trans", "Approved", "", "File Error"},
        {"CloseDepreciated", FACREATE_CLOSEPERIOD, "?CLOSE", "FA_PeriodDepreciation", "Depr2",
         "Check depreciation in this period = "},
        {"CloseLastEntry", FACREATE_CLOSEPERIOD, "?CLOSE", "FA_Trans", "EntryTime", "", "File Error"},
        {"CloseLedger", FACREATE_CLOSEPERIOD, "?CLOSE", "GLTRDtl", "Amount2"},
    }),
    [](const auto& instance) { return instance.param.name; });

TEST_F(PeriodEnd, NameWhoIsStillEnteringATransaction) {
    buy({.number = "LATHE"});
    post();
    calculate();
    const auto signOnAs = [](const std::string& login) {
        SetSignOn(access::findUser(login).value(), GLO.CURRENTENTITYID, GLO.CURRENTSITEID, 1);
    };
    // BEN has to be signed on while the desk opens its window and starts an entry. The sign-on
    // then returns to ADMIN, who runs the period end while that entry stays unsaved.
    signOnAs("BEN");
    User desk;
    desk.open(TFA_ADDITION);
    desk.press("?INSERT");
    signOnAs("ADMIN");

    const std::string refusal = "BEN is still entering a transaction in period 1. Ask them to save or cancel it.";
    EXPECT_EQ(run(FACREATE_CLOSEPERIOD, "?CLOSE").text, refusal);
    EXPECT_EQ(calculate().text, "Calculate Depreciation = " + refusal);
    // Giving up the entry is enough to release the period, and both steps that were refused now
    // succeed.
    desk.press("?CANCEL");
    EXPECT_EQ(calculate(), Calculated);
    EXPECT_EQ(run(FACREATE_CLOSEPERIOD, "?CLOSE"),
              (Box{"Success : Closing Accounting Period 1", "Close Period", IconInfo}));
}

} // namespace
} // namespace kestrova::test

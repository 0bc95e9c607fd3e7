/*
 * Tests the windows that post a period's transactions to the ledger and take them back. Each test
 * buys assets in a small company, opens a window, sets its ranges of date, type, entity and
 * number, and presses OK. The window either refuses with a warning and puts the focus on the entry
 * at fault, or runs and reports how many journals succeeded and failed. The outcome is then read
 * from that box and from the tables, since the counts alone do not tell which journals moved.
 */
#include "small_company.h"
#include "support/audit.h"

namespace kestrova::test {
namespace {

struct BatchWindows : SmallCompany {
    std::vector<std::string> posted() { return database.rows("select TrNo from FA_Trans where Posted = 1 order by 1"); }

    // Checks the focus after the box is answered, because the user has to land on the entry to
    // correct. The window stays open, so calls can follow one another.
    void pressOk(const std::string& refusal, MessageIcon icon, const std::string& focus) {
        user.press("?OK");
        EXPECT_EQ(user.answer(), (Box{refusal, "Warning", icon}));
        EXPECT_EQ(user.focus(), focus);
    }
};

TEST_F(BatchWindows, PostWithinEveryRangeAndCountWhatIsLeft) {
    // D'1 and O'2 sit on the first and last date as well as on the first and last number, so they
    // prove that both ends count as inside. EARLY and LATE miss the dates by one day, and C-LOW
    // and P-HIGH fall outside the numbers. The quotes in the two numbers also have to survive the
    // way into the SQL.
    for (const Purchase& purchase :
         std::vector<Purchase>{{"D'1", "2021-01-10"},
                               {"O'2", "2021-01-20"},
                               {.number = "LATER", .date = "2021-01-15", .approved = false},
                               {.number = "MISTAKE", .date = "2021-01-15", .approved = false},
                               {"EARLY", "2021-01-09"},
                               {"LATE", "2021-01-21"},
                               {"C-LOW", "2021-01-15"},
                               {"P-HIGH", "2021-01-15"},
                               {"NOT-MINE", "2021-01-15", "BENS"},
                               {"FAR", "2021-01-15", "SHOP"},
                               {"JOURNAL", "2021-01-15", "GIFT"}})
        buy(purchase);
    // Adds three more obstacles: a voided transaction, a journal number that the ledger already
    // has, and a draft.
    database.execute("update FA_Trans set Void_ = 1 where TrNo = 'MISTAKE';"
                     "insert into GLTRHdr (JournalNo, PeriodID, EntityID) values ('JOURNAL', 1, 'MFG');"
                     "insert into FA_Trans (PeriodID, TrType, TrNo, TrDate, Draft) "
                     "values (1, 'ADD', 'DRAFT', '2021-01-15', 1)");

    openPosting();
    // The type BENS has a purchase but is not among the choices of this user.
    EXPECT_THAT(user.control("?TOTRTYPE").choices, ElementsAre("ADD", "GIFT", "SHOP"));
    EXPECT_EQ(user.text("?FROMENTITY") + " to " + user.text("?TOENTITY"), "MFG to TRD");
    user.enter("?FROMDATE", "10-01-2021");
    user.enter("?TODATE", "20-01-2021");
    user.choose("?TOENTITY", "MFG");
    user.enter("?FROMNO", "D'1");
    user.enter("?TONO", "O'2");
    user.press("?OK");
    EXPECT_THAT(progress("?MESSAGE_STR"), ElementsAre("Backend processing.....please wait!"));
    EXPECT_EQ(user.answer().text, "2 Journal(s) posted successfully.|2 Journal(s) failed to be posted.");
    EXPECT_TRUE(user.finished());
    // The journal put in by hand has no batch FA, so this query finds just what the run created.
    EXPECT_THAT(database.rows("select JournalNo from GLTRHdr where BatchID = 'FA' order by 1"),
                ElementsAre("D'1", "O'2"));
}

TEST_F(BatchWindows, UnpostWhatTheLedgerHasNotPostedEvenAfterDepreciation) {
    for (const Purchase& purchase : std::vector<Purchase>{{"A1"}, {"A2"}, {"A3"}, {.number = "SHOP", .type = "SHOP"}})
        buy(purchase);
    post();
    calculate();
    // The ledger has posted A2 itself, and from then on its journal cannot be taken back.
    database.execute("update GLTRHdr set Posted = 1 where JournalNo = 'A2'");

    user.open(FFABATCHUNPOST);
    // Ending the types at GIFT leaves SHOP out of the run altogether. Of the other three, A1 and
    // A3 are unposted and A2 fails, hence 2 and 1, while A2 and SHOP stay posted.
    user.choose("?TOTRTYPE", "GIFT");
    user.press("?OK");
    EXPECT_EQ(user.answer(), (Box{"2 Journal(s) unposted successfully.|1 Journal(s) failed to be unposted.",
                                  "FA Unpost from GL", IconInfo}));
    EXPECT_THAT(posted(), ElementsAre("A2", "SHOP"));
    EXPECT_THAT(auditBooks(database.connection()), IsEmpty());

    // Unposting is allowed after depreciation, but posting again is not. The refusal comes before
    // the run, so the progress message stays hidden.
    EXPECT_EQ(post(), (Box{"Cannot post because this period already calculate depreciation. "
                           "Depreciation in this period must be cancelled first.",
                           "Warning", IconWarning}));
    EXPECT_FALSE(user.visible("?MESSAGE_STR"));
}

TEST_F(BatchWindows, PutBackADateOutsideThePeriod) {
    user.open(FFABATCHUNPOST);
    user.enter("?FROMDATE", "01-02-2021");
    EXPECT_EQ(user.answer(), (Box{"From Date must be between 01-01-2021 and 31-01-2021", "Warning", IconError}));
    EXPECT_EQ(user.text("?FROMDATE"), "01-01-2021");

    // The From Date becomes the lower limit for the To Date, which is why the next message begins
    // at 10-01-2021 and not at the start of the period.
    user.enter("?FROMDATE", "10-01-2021");
    // Typing alone does not leave the entry, so it is the press on ?OK that brings the check. The
    // refused date gives way to the last day of the period.
    user.type("?TODATE", "09-01-2021");
    pressOk("To Date must be between 10-01-2021 and 31-01-2021", IconError, "?TODATE");
    EXPECT_EQ(user.text("?TODATE"), "31-01-2021");
    user.enter("?FROMDATE", "31-01-2021");
    EXPECT_FALSE(user.boxIsOpen()) << "the last day of the period";
    EXPECT_EQ(user.text("?FROMDATE"), "31-01-2021");

    // Moves the period to 2020 under the open window. The refusal must name the new dates, which
    // shows that ?OK reads the period again.
    database.execute(
        "update KVPeriod set (Year, StartDate, EndDate) = (2020, '2020-01-01', '2020-01-31') where PeriodID = 1");
    pressOk("Date must be in 01-01-2020 until 31-01-2020 for this period", IconError, "?FROMDATE");
}

// Another client may delete a period that holds nothing. The ranges then go unchecked against it, and the run reports.
TEST_F(BatchWindows, RunAndReportWhenThePeriodIsDeletedWhileTheWindowIsOpen) {
    user.open(FFABATCHUNPOST);
    database.execute("delete from KVPeriod where PeriodID = 1");
    user.press("?OK");
    EXPECT_EQ(user.answer(), (Box{"0 Journal(s) unposted successfully.|0 Journal(s) failed to be unposted.",
                                  "FA Unpost from GL", IconInfo}));
    EXPECT_TRUE(user.finished());
}

// Sets all the faults at once and mends them one by one, which fixes the order of the checks:
// blank entries, then dates, types, entities and numbers. A blank entry gets the focus without a
// box. Swapping two checks in the window would break this test.
TEST_F(BatchWindows, RefuseBlankAndReversedRanges) {
    user.open(FFABATCHPOST);
    user.enter("?TODATE", "10-01-2021");
    user.enter("?FROMDATE", "11-01-2021");
    user.choose("?FROMTRTYPE", "SHOP");
    user.choose("?TOTRTYPE", "ADD");
    user.choose("?FROMENTITY", "TRD");
    user.choose("?TOENTITY", "MFG");
    user.enter("?FROMNO", "");

    user.press("?OK");
    EXPECT_EQ(user.focus(), "?FROMNO");
    // ZZ fills the blank and at the same time prepares the last refusal, as it sorts after the To
    // No.
    user.enter("?FROMNO", "ZZ");
    user.press("?OK");
    EXPECT_EQ(user.focus(), "?BATCHDESC");
    user.choose("?BATCHDESC", "Asset transactions");

    pressOk("To Date must be later than or equal with From Date", IconWarning, "?TODATE");
    // The same day at both ends passes, so a range may be a single day; type and entity are mended
    // to equal ends as well.
    user.enter("?TODATE", "11-01-2021");
    pressOk("To Type must be greater than or equal with From Type", IconWarning, "?TOTRTYPE");
    user.choose("?TOTRTYPE", "SHOP");
    pressOk("To Entity must be greater than or equal with From Entity", IconWarning, "?TOENTITY");
    user.choose("?TOENTITY", "TRD");
    pressOk("To No must be greater than or equal with From No", IconWarning, "?TONO");
}

TEST_F(BatchWindows, GiveFiguresAfterAFailedRunButNotAfterAFailedCount) {
    buy({"LATHE"});
    openPosting();
    // Taken away after the window has opened, so that it is the run that fails and not the
    // opening. The box then carries the error's caption together with the figures, 0 posted and 1
    // failed.
    database.execute("delete from GLBatchUsers where BatchID = 'FA'");
    user.press("?OK");
    EXPECT_EQ(user.answer().caption, "File Error");
    EXPECT_EQ(user.answer().text, "0 Journal(s) posted successfully.|1 Journal(s) failed to be posted.");
    EXPECT_TRUE(user.finished());

    // The routine does nothing, and the count after it fails.
    database.execute("insert into GLBatchUsers values ('FA', 'ADMIN');"
                     "drop procedure FA_BatchPost;"
                     "create procedure dba.FA_BatchPost(text, text, text, text, text, text, text, text, int, text,"
                     " text)"
                     "language sql as 'alter table FA_Trans rename Posted to Broken'");
    // The replaced routine renames the Posted column, so the run goes through and the count then
    // misses its column. The window closes nevertheless.
    EXPECT_EQ(post().caption, "File Error");
    EXPECT_TRUE(user.finished());

    // The next attempt ends in a box with another caption, and this time the window stays open.
    EXPECT_EQ(post().caption, "Stop");
    EXPECT_EQ(user.title(), "FA Post to GL");
}

} // namespace
} // namespace kestrova::test

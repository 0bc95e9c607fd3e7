/*
 * Runs SQL against a real database to check what it does while transactions are entered: drafts,
 * numbering, remarks, void transactions, copied users and small helper functions. A test builds
 * its books with run, looks at the outcome with read, and hands statements that must fail to
 * expectRefusals with a part of the message. read puts '|' between columns and a space between
 * rows, so "A|1 A|2" is two rows. A refused statement leaves nothing behind, and later steps count
 * on that.
 */
#include "database/books_test.h"

namespace kestrova::test {
namespace {

using Entry = BooksTest;

// Leaves out number, date and type on purpose. The closing semicolon lets more statements be
// appended.
constexpr auto NewDraft = "insert into FA_Trans (SiteID, PeriodID, TransCode, Draft) values ('HQ', 1, 20, 1);";

TEST_F(Entry, ADraftMayBeIncompleteUntilItIsSaved) {
    run(NewDraft);
    // The database fills the gaps itself: a number beginning with a colon, and the last day of
    // period 1. An emptied number is given again, but the date stays null, which the second
    // refusal below needs.
    EXPECT_EQ(read("select TrNo, TrDate from FA_Trans"), ":1|2001-01-31");
    run("update FA_Trans set TrNo = '', TrDate = null");
    EXPECT_EQ(read("select TrNo from FA_Trans"), ":1");

    // Ends in a comma so that each case can add its columns, and needs no where clause because the
    // draft is the only transaction.
    const Text save = "update FA_Trans set Draft = 0, TrNo = 'T', ";
    expectRefusals({
        {save + "TrDate = '2001-01-05'", "Choose a transaction type"},
        {save + "TrType = 'TRF'", "The transaction date must be between 01-01-2001 and 31-01-2001"},
        {save + "TrType = 'TRF', TrDate = '2001-02-01'", "The transaction date must be between"},
        {save + "TrType = 'ADD', TrDate = '2001-01-05'", "for another kind"},
        {closePeriod(1), "still entering a transaction"},
    });
    run(save + "TrType = 'TRF', TrDate = '2001-01-05'");
    expectRefusals({{change("T", "TrDate = null"), "The transaction date must be between"},
                    {change("T", "TrNo = '*DEPR-1-1'"), "constraint number_not_reserved"}});
}

TEST_F(Entry, ADraftLivesAndDiesWithItsConnection) {
    run(asset("A") + enter("SAVED", "ADD", 1, "A", 5));
    // This second connection plays the entry window. SAVED was entered first, so the draft takes
    // Sys 2, the key its line and remarks use.
    sql::Connection form = connect();
    form.executeScript(NewDraft + Text("insert into FA_TransDtl (SiteID, Sys, FA_ID) values ('HQ', 2, 'A');"
                                       "insert into KVAdditionalRemarks (SiteID, Sys, App) values ('HQ', 2, 'FA');"
                                       "insert into KVAdditionalRemarksDetail values ('HQ', 2, 1, 'FA');"));
    // Same Sys but another App: this remark must outlive the draft.
    run("insert into KVAdditionalRemarks (SiteID, Sys, App) values ('HQ', 2, 'GL')");
    const Text left = "select TrNo from FA_Trans union all select App from KVAdditionalRemarks "
                      "union all select App from KVAdditionalRemarksDetail order by 1";

    run("call FA_RemoveOrphanDrafts()");
    EXPECT_EQ(read(left), ":1 FA FA GL SAVED");
    expectRefusals({{"delete from FA_Trans where Draft = 1", "still being entered in another window"}});

    // The second argument waits up to 60000 milliseconds for the session to end; otherwise the
    // clean-up could run while the draft's connection still counts as alive.
    run("select pg_terminate_backend(" + form.execute("select pg_backend_pid()").first() + ", 60000)");
    run("call FA_RemoveOrphanDrafts()");
    EXPECT_EQ(read(left), "GL SAVED");
}

TEST_F(Entry, NumbersFollowTheTypeAndPassOverThoseInUse) {
    const auto draw = [&](const Text& numbering, int period) {
        run("update FA_TRType set Numbering = '" + numbering + "'");
        return read(fmt::format("select GetNewFANo('DB   ', {})", period));
    };
    // One number is taken by a transaction and one by GLTRHdr, so after DB0001 the counter passes
    // over both to DB0004.
    run(enter("DB0002", "DB", 1, "", 0) + "insert into GLTRHdr values ('DB0003', 1, 'MFG')");

    EXPECT_EQ(draw("2", 1), "DB0001");
    EXPECT_EQ(draw("2", 14), "DB0004");
    // With period 1 as January 2001, period 14 is February 2002. The same period appears as 0014,
    // then as 0202, then as the year 2002; period 24 is still in 2002, so it draws 0002 from the
    // same counter.
    EXPECT_EQ(draw("3", 14), "DB00140001");
    EXPECT_EQ(draw("4", 14), "DB02020001");
    EXPECT_EQ(draw("5", 14), "DB20020001");
    EXPECT_EQ(draw("5", 24), "DB20020002");
    const Text next = "; select GetNewFANo('DB', 14)";
    // A counter at 10000 no longer fits the four digits seen above.
    expectRefusals({
        {"update FA_Numbering set NextNo = 10000" + next, "The counter of transaction type DB has run out"},
        {"update FA_TRType set CL = 10" + next, "longer than 15 characters"},
        {"update FA_TRType set Numbering = '1'" + next, "no automatic numbering"},
    });
}

TEST_F(Entry, LinesAndRemarksAreNumberedWithinWhatTheyBelongTo) {
    run(asset("A") + asset("B") + transfer("X", 1, "A", "D1", "D2") +
        "insert into FA_TransDtl (SiteID, Sys, FA_ID) values ('HQ', sys('X'), 'B');"
        "insert into FA_ItemAdditionalRemarks (FA_ID) values ('A'), ('B'), ('A');"
        "insert into KVAdditionalRemarksDetail select 'HQ', sys('X'), unnest('{1, 2, 2}'::int[]), 'FA'");

    EXPECT_EQ(read("select FA_ID, Number from FA_ItemAdditionalRemarks order by 1, 2"), "A|1 A|2 B|1");
    EXPECT_EQ(read("select FA_ID, Number from KVAdditionalRemarksDetail join FA_TransDtl using (SiteID, Sys, LineNo) "
                   "order by 1, 2"),
              "A|1 B|1 B|2");
}

TEST_F(Entry, SmallFunctionsGiveWhatTheWindowsRelyOn) {
    run("insert into KV_PrintButtonReportFile values ('9', 'nine.html');" + enter("T", "DB", 1, "", 0) +
        enter("V", "DB", 1, "", 0) + change("V", "Void_ = 1"));
    // USD to EUR under rate 101 multiplies by 0.78125, so -0.0016 gives -0.00125, rounded away
    // from zero to -0.0013. The large amount has 18 digits, more than a double can hold exactly.
    // Equal currencies return the amount even under rate 999, while rate 0 or a blank currency
    // gives 0.
    const std::vector<std::pair<Text, Text>> cases{
        {"Curr_Conv(1, 'GBP', 'EUR', 100), Curr_Conv(1, 'GBP', 'EUR', 1.00), Curr_Conv(101, 'USD', 'EUR', -0.0016)",
         "120|1.2|-0.0013"},
        {"Curr_Conv(101, 'USD', 'EUR', 99999999999999.9999)", "78124999999999.9999"},
        {"Curr_Conv(999, 'XXX', 'XXX', 5), Curr_Conv(0, 'GBP', 'EUR', 5), Curr_Conv(1, '   ', 'EUR', 5)", "5|0|0"},
        {"KV_CheckTrType('FA', 5, 'BEN   ', 'DB'), KV_CheckTrType('FA', 6, 'BEN', 'DB')", "1|0"},
        {"KV_CheckTrType('FA', 5, 'NOBODY', 'DB'), KV_CheckTrType('FA', 5, 'BEN', null)", "0|0"},
        {R"(sum(KV_CheckPunctuation(id)) from unnest(array['a b', 'a''', 'a"', 'a,', E'a\tb']) id)", "5"},
        {R"(KV_CheckPunctuation('PC-é/1\.  '))", "0"},
        {"dateformat(timestamp '2001-02-03 14:05:06', 'hh:nn:ss'), days('2001/03/01') - days('2001-02-01')",
         "14:05:06|28"},
        {"KVLog_SubInt('for period 12 (x)', 'period', '('), KVLog_SubInt('period x (', 'period', '(')", "12|"},
        {"KV_CallReportID('9   '), KV_LabelReportID('9'), KV_LabelReportID('9R  '), KV_CallReportID('8')",
         "nine.html|&Print|&Reprint|"},
        {"KV_PermissionReportID('9', 'T', 'FA', 2), KV_PermissionReportID('9', 'V', 'FA', 2)", "1|0"},
    };
    for (const auto& [call, expected] : cases)
        EXPECT_EQ(read("select " + call), expected);
    expectRefusals({{"select Curr_Conv(1, 'XXX', 'USD', 5)", "Rate ID 1 has no rate for the currency XXX."}});
}

TEST_F(Entry, AVoidTransactionKeepsWhatItSaid) {
    run(asset("A") + enter("V", "DB", 1, "A", 5) + change("V", "Void_ = 1"));
    const Text isVoid = "Transaction V is void, so it cannot be changed.";
    // Amounts, asset, quantity, date and account are frozen; the check after these shows that the
    // user, the printed mark and the remarks may still change.
    expectRefusals({
        {change("V", "NetAmt1 = 7"), isVoid},
        {change("V", "FA_ID = null, Qty = 2"), isVoid},
        {change("V", "TrDate = '2001-01-09'"), isVoid},
        {change("V", "CounterCOAID = account('MFG-3200')"), isVoid},
    });
    EXPECT_EQ(refusalOf(change("V", "ChangeUser = 'BEN', Printed = 1, Remarks = 'Entered twice'")), "");
}

TEST_F(Entry, CopyingUsersKeepsThoseOfTheTarget) {
    // Leaves a user missing on either side: BEN stays in CR though DB lacks him, ANNA comes back
    // from DB, and ADMIN, present in both, is not doubled.
    run("delete from FA_TRTypeUsers where (TrType, LoginID) in (('DB', 'BEN'), ('CR', 'ANNA'));"
        "call FACopyFATrTypeUsers('DB   ', 'CR   ')");

    EXPECT_EQ(read("select LoginID from FA_TRTypeUsers where TrType = 'CR' order by 1"), "ADMIN ANNA BEN");
    // A type made up of blanks counts as none chosen.
    expectRefusals({{"call FACopyFATrTypeUsers('DB   ', '     ')", "Choose the transaction type to copy"}});
}

} // namespace
} // namespace kestrova::test

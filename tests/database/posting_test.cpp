/*
 * Follows transactions into the general ledger and out again: which journal lines a posting
 * writes, what it refuses, and how a batch goes on past the ones it cannot post. The fixture's
 * helpers turn journals, posted numbers and log entries into values that are easy to compare.
 * Statements are built as text and reach the database when they are run, so a case can put its own
 * preparation before the act it tests.
 */
#include "database/books_test.h"

namespace kestrova::test {
namespace {

class Posting : public BooksTest {
protected:
    // Gives the lines in order, with a blank between rows and a bar between columns. Accounts are
    // cut to their last four characters, so MFG-1620 reads 1620 and the entity is not compared
    // here.
    Text journal(const Text& number) {
        return read("select DC, Account, right(Code, 4), Amount1, Amount2 from GLTRDtl join GLCOA using (COAID) "
                    "where JournalNo = '" +
                    number + "' order by LineNo");
    }
    Text posted() { return read("select TrNo from FA_Trans where Posted = 1 order by 1"); }
    Lines passedOver() { return rows("select EventStr from KVExceptionLog where EventStatus = 1 order by Sys"); }
};

TEST_F(Posting, WritesTheJournalOfEachKind) {
    run(asset("A") + asset("B") + asset("C") + asset("D") + asset("E"));
    struct Case {
        Text type, assetId;
        double amount;
        Text settings, journal;
    };
    // The cases build on one another and must stay in order. Asset A comes to 1000 + 500 - 300 -
    // 100 = 1100, which its disposal takes off, and to 800 + 400 - 240 - 80 = 880 in the second
    // currency. A negative DB swaps the two sides instead of writing negative amounts. B sells one
    // unit of four: its cost of 3000 less 750 of depreciation leaves 2250, so proceeds of 3000
    // gain 750.
    const std::vector<Case> cases{
        {"ADD", "A", 1000, "", "D|FA_Asset|1520|1000|800 C|FA_Temp|1490|1000|800"},
        {"DB", "A", 500, "", "D|FA_Asset|1520|500|400 C|FA_Contra|2100|500|400"},
        {"CR", "A", 300, "", "D|FA_Contra|2100|300|240 C|FA_Asset|1520|300|240"},
        {"DB", "A", -100, "", "D|FA_Contra|2100|100|80 C|FA_Asset|1520|100|80"},
        {"DSP", "A", 0, "", "D|FA_GainLoss|7100|1100|880 C|FA_Asset|1520|1100|880"},
        {"OPEN", "B", 12000, "Qty = 4, AccDepr1 = 3000, AccDepr2 = 2400",
         "D|FA_Asset|1520|12000|9600 C|FA_AccDepr|1620|3000|2400 C|FA_Temp|1490|9000|7200"},
        // One of the four, for 2,000 pounds. The transaction carries the book value of all four.
        {"DSP", "B", 9000, "CurrencyID = 'GBP', NetAmt = 2000",
         "D|FA_AccDepr|1620|750|600 D|FA_Sales|1290|3000|2400 C|FA_Asset|1520|3000|2400 C|FA_GainLoss|7100|750|600"},
        // Bought when the euro stood at a dollar, so sold at a gain in dollars and at a loss in euros.
        {"ADD", "C", 1000, "NetAmt2 = 1000, AccDepr1 = 55", "D|FA_Asset|1520|1000|1000 C|FA_Temp|1490|1000|1000"},
        {"DSP", "C", 1100, "",
         "D|FA_GainLoss|7100|0|120 D|FA_Sales|1290|1100|880 C|FA_Asset|1520|1000|1000 C|FA_GainLoss|7100|100|0"},
        // Even in dollars, so the gain or loss stands in euros alone, on its one side.
        {"ADD", "D", 1000, "NetAmt2 = 1000", "D|FA_Asset|1520|1000|1000 C|FA_Temp|1490|1000|1000"},
        {"DSP", "D", 1000, "", "D|FA_GainLoss|7100|0|200 D|FA_Sales|1290|1000|800 C|FA_Asset|1520|1000|1000"},
        {"ADD", "E", 1000, "NetAmt2 = 700", "D|FA_Asset|1520|1000|700 C|FA_Temp|1490|1000|700"},
        {"DSP", "E", 1000, "", "D|FA_Sales|1290|1000|800 C|FA_Asset|1520|1000|700 C|FA_GainLoss|7100|0|100"},
    };
    for (int count = 0; const auto& c : cases) {
        const Text number = fmt::format("T{}", ++count);
        run(book(number, c.type, 1, c.assetId, c.amount, c.settings));
        EXPECT_EQ(journal(number), c.journal) << number;
    }
    // With distinct, a single row comes back only if all these journals agree in period, date and
    // cost centers.
    EXPECT_EQ(read("select distinct PeriodID, EntityID, SiteID, JournalDate, BatchID, XRPeriod, Posted, CategoryCCID, "
                   "GroupCCID, DeptCCID, LocationCCID from GLTRHdr join GLTRDtl using (JournalNo)"),
              "1|MFG|HQ|2001-01-01|FA|1|0|EQUIP|CORE|ADM|NORTH");
}

TEST_F(Posting, RefusesWhatMustNotReachOrLeaveTheLedger) {
    run(asset("A") + book("T1", "ADD", 1, "A", 600) + enter("T2", "DB", 2, "A", 50));
    // This only builds the statements; T2 stays unapproved until a case runs them, which the first
    // case relies on.
    const Text approved = approve("T2");
    expectRefusals({
        {post("T2"), "T2 must be approved"},
        {post("T1"), "T1 has been posted already"},
        {change("T2", "Void_ = 1") + post("T2"), "T2 is void"},
        {transfer("T3", 1, "A", "D1", "D2") + approve("T3") + post("T3"), "transfers are not posted"},
        {approved + "delete from GLBatchUsers where LoginID = 'ANNA';" + post("T2"),
         "Choose a batch that ANNA may use"},
        {approved + change("T2", "CounterCOAID = null") + post("T2"), "T2 needs a contra account"},
        {approved + change("T2", "CounterCOAID = account('MFG-1620')") + post("T2"), "another contra account"},
        {approved + "delete from FA_GLGroupDtl;" + post("T2"),
         "GL group FULL needs its FA_Asset account for entity MFG"},
        {approved + "update GLCOA set Blocked = 1 where Code = 'MFG-2100';" + post("T2"), "MFG-2100 is blocked"},
        {approved + "insert into GLTRHdr values ('T2', 2, 'MFG');" + post("T2"), "another journal T2"},
        {depreciate(1) + book("T3", "DB", 1, "A", 5), "depreciation of period 1 must be cancelled"},
        {unpost("T2"), "T2 is not posted"},
        {"update GLTRHdr set Posted = 1;" + unpost("T1"), "unposted in the general ledger first"},
        {closePeriod(1) + unpost("T1"), "Period 1 is closed"},
        {"call FA_Post('HQ', 999, 'ANNA', 'FA', 0);", "no transaction 999"},
    });
}

TEST_F(Posting, ABatchDoesAllItCanWithinItsRangesAndLogsTheRest) {
    // T4, T5, T6 and U1 each miss one condition of the batch: a type that ANNA may no longer use,
    // another entity, a date past the 20th, a number past T9. T7 is entered after approveAll and
    // so stays unapproved.
    run(asset("A") + asset("B", "EntityID = 'TRD'") + enter("T1", "ADD", 1, "A", 600) + enter("T2", "DB", 1, "A", 5) +
        enter("T3", "DB", 1, "A", 5, "CounterCOAID = null") + enter("T4", "CR", 1, "A", 5) +
        enter("T5", "ADDT", 1, "B", 600) + enter("T6", "DB", 1, "A", 5, "TrDate = '2001-01-21'") +
        enter("U1", "DB", 1, "A", 5) + approveAll(1) + enter("T7", "DB", 1, "A", 5) +
        "delete from FA_TRTypeUsers where TrType = 'CR' and LoginID = 'ANNA'");

    run("call FA_BatchPost('2001-01-01', '2001-01-20', 'A', 'Z', '0', 'T9', 'ANNA   ', 'FA', 0, 'MFG', 'MFG')");
    EXPECT_EQ(posted(), "T1 T2");
    // What lies within the batch and fails is logged; what the ranges or the user's rights leave
    // out is passed over without an entry.
    EXPECT_EQ(passedOver(), (Lines{"T3 was passed over. Transaction T3 needs a contra account.",
                                   "T7 was passed over. Transaction T7 must be approved before it is posted."}));

    // T1 stays because its journal is posted in the ledger itself, while T2 beside it is still
    // unposted.
    run("update GLTRHdr set Posted = 1 where JournalNo = 'T1';" + unpostAll(1));
    EXPECT_EQ(posted(), "T1");
    EXPECT_THAT(passedOver().back(), testing::StartsWith("T1 was passed over"));
}

} // namespace
} // namespace kestrova::test

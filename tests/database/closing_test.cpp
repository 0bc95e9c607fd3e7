/*
 * Checks what closing a period demands, what it carries into the next one and what it locks. The
 * fixture posts one addition in period 1, and each test adds to it. Lists of refusals run case by
 * case and leave nothing behind, whereas what goes through run() stays for the rest of the test
 * and for the audit at its end. The tests go from carried balances through the order of closing
 * and reopening to the ledger's journals, drafts, locked rows and the period proposed at sign-on.
 */
#include "database/books_test.h"

namespace kestrova::test {
namespace {

class Closing : public BooksTest {
protected:
    // The base class has loaded the reference data by now. 600 over 60 months makes 10 a month,
    // the figure that the balances below rest on.
    Closing() { run(asset("A") + book("T1", "ADD", 1, "A", 600)); }
};

TEST_F(Closing, TransferredBalancesKeepUpWithWhatHappensAfterwards) {
    // GONE is carried into period 2 while it still stands, so its later disposal has a carried
    // balance to take away.
    run(asset("GONE") + book("T2", "ADD", 1, "GONE", 60) + transferBalance(1));
    // All of this happens in period 1 after the transfer, and period 2 must follow without another
    // one.
    run(asset("LATE") + book("T3", "ADD", 1, "LATE", 6000) + book("T4", "DSP", 1, "GONE", 0) + depreciate(1));
    const Lines before = snapshot();

    // Carrying again must change nothing, which shows that period 2 was up to date already.
    run(transferBalance(1) + "call FA_UpdateBalanceB4Closing(1)");
    EXPECT_EQ(snapshot(), before);
    // LATE has 6000 / 60 = 100 of depreciation, and GONE has no row left.
    EXPECT_EQ(read("select FA_ID, BeginValue1, AccDepr1 from FA_Balance where PeriodID = 2 order by 1"),
              "A|600|10 LATE|6000|100");
}

TEST_F(Closing, ABalanceIsReadInAPeriodAsCarryingWouldLeaveIt) {
    // Depreciated, partly disposed of, disposed of, added only in period 2, and never added.
    run(asset("PART") + book("T2", "ADD", 1, "PART", 900, "Qty = 3") + book("T3", "DSP", 1, "PART", 0) + asset("GONE") +
        book("T4", "ADD", 1, "GONE", 60) + book("T5", "DSP", 1, "GONE", 0) + asset("LATE") +
        book("T6", "ADD", 2, "LATE", 300) + asset("NEW") + depreciate(1));
    // Both queries must give the same columns in the same order, because their rows are compared
    // as text.
    const Text asked = "select b.* from FA_Item, FA_AssetBalance(FA_ID, {0}) b order by FA_ID";
    const Text stored = "select * from VFA_Balance where PeriodID = {0} order by FA_ID";
    std::vector<Lines> answers;
    // Asked before anything is carried, so the function has to work periods 2 and 3 out by itself.
    for (int period = 1; period <= 3; ++period)
        answers.push_back(rows(fmt::format(fmt::runtime(asked), period)));
    // The index is one less than the period, so this is period 3. GONE is disposed of and NEW was
    // never added, so neither has a row.
    EXPECT_EQ(answers[2].size(), 3) << "A, PART and LATE";

    // Period 3 is filled from period 2, so the transfers go in this order.
    run(transferBalance(1) + transferBalance(2));
    for (int period = 1; period <= 3; ++period)
        EXPECT_EQ(answers[period - 1], rows(fmt::format(fmt::runtime(stored), period))) << period;
}

TEST_F(Closing, GoesInOrderAndOnlyWithNothingPending) {
    // Status 1 closes a period so that it can be reopened, and 2 closes it for good. With two
    // transactions pending, the sentence names the first, X. The periods end at 26, so carrying
    // from there finds no period 27.
    expectRefusals({
        {enter("X", "DB", 1, "A", 5) + closePeriod(1), "X of period 1 must be approved or voided"},
        {transfer("X", 1, "A", "D1", "D2") + closePeriod(1), "X of period 1 must be approved or voided"},
        {enter("X", "DB", 1, "A", 5) + enter("Y", "DB", 1, "A", 5) + closePeriod(1),
         "There are some transactions that have not been approved. Transaction X of period 1"},
        {unpost("T1") + closePeriod(1), "T1 of period 1 must be posted"},
        {"update KVPeriod set IN_Status = 1;" + closePeriod(1, 2), "closed permanently in the inventory first"},
        {closePeriod(2), "Period 1 must be closed first"},
        {closePeriod(1) + closePeriod(2, 2), "Period 1 must be closed permanently first"},
        {closePeriod(1) + closePeriod(1), "Period 1 is closed already"},
        {"delete from KVPeriod where PeriodID > 1;" + closePeriod(1), "Period 2 has not been set up"},
        {closePeriod(1, 0), "with the status 1"},
        {reopenPeriod(1), "Period 1 is open already"},
        {closePeriod(1) + closePeriod(2) + reopenPeriod(1), "Period 2 must be reopened first"},
        {closePeriod(1) + closePeriod(1, 2) + reopenPeriod(1), "closed permanently, so it cannot be reopened"},
        {transferBalance(26), "Period 27 has not been set up"},
        {depreciate(2) + transferBalance(1), "depreciation of period 2 must be cancelled"},
    });
}

TEST_F(Closing, RefusesJournalsThatTheLedgerHasAltered) {
    // An addition at no cost books nothing, so its journal has a header and no lines.
    run(asset("GIFT") + book("T2", "ADD", 1, "GIFT", 0) + depreciate(1));
    // Asserted, because the case that deletes the header of T2 below proves nothing unless T2 has
    // a header and no lines.
    ASSERT_EQ(read("select count(JournalNo), count(LineNo) from GLTRHdr left join GLTRDtl using (JournalNo) "
                   "where JournalNo = 'T2'"),
              "1|0");
    const Text improper = "Depreciation is not calculated properly, please cancel and calculate depreciation";
    const Text missing = "Some journals of posted FA Transaction is not created. Please cancel and create FA journals";
    // Each amount is altered alone, on the expense and on the accumulated side, so a check that
    // left one of them out would let its case through.
    expectRefusals({
        {"update GLTRDtl set Amount1 = Amount1 + 5 where Account = 'FA_DeprExpense';" + closePeriod(1), improper},
        {"update GLTRDtl set Amount2 = 0 where Account = 'FA_DeprExpense';" + closePeriod(1), improper},
        {"update GLTRDtl set Amount1 = Amount1 + 5 where Account = 'FA_AccDepr';" + closePeriod(1), improper},
        {"update GLTRDtl set Amount2 = 0 where Account = 'FA_AccDepr';" + closePeriod(1), improper},
        {"delete from GLTRDtl where Account = 'FA_AccDepr';" + closePeriod(1), improper},
        {"delete from GLTRHdr where Remarks = '*FA-Depreciation';" + closePeriod(1), improper},
        {"delete from GLTRHdr where JournalNo = 'T1';" + closePeriod(1), missing},
        {"delete from GLTRDtl where JournalNo = 'T1';" + closePeriod(1), missing},
        {"delete from GLTRHdr where JournalNo = 'T2';" + closePeriod(1), missing},
    });
    // The same books close when nothing is altered, so the refusals come from the alterations, and
    // the journal of T2 is not held to lack its lines.
    EXPECT_EQ(refusalOf(closePeriod(1)), "");
}

TEST_F(Closing, NamesWhoseDraftHoldsThePeriodUp) {
    // The draft comes from a second session, and it must be committed there, since PostgreSQL
    // shows no session the uncommitted rows of another.
    sql::Connection desk = connect();
    desk.execute(
        "insert into FA_Trans (SiteID, PeriodID, TransCode, Draft, ChangeUser) values ('HQ', 1, 1, 1, 'ANNA')");
    const Text refusal = "ANNA is still entering a transaction in period 1. Ask them to save or cancel it.";
    expectRefusals({{closePeriod(1), refusal}, {depreciate(1), refusal}});
}

TEST_F(Closing, LeavesNothingToChangeButPrinted) {
    // X is approved and V is voided without approval, and neither holds up the closing.
    run(transfer("X", 1, "A", "D1", "D2") + approve("X") + transfer("V", 1, "A", "D2", "D3") +
        change("V", "Void_ = 1") + closePeriod(1));

    // The plain statements are wrapped in Text because a braced list in a loop needs one type
    // throughout.
    for (const Text& statements : {enter("NEW", "DB", 1, "A", 5), unapprove("X"), approve("X", "BEN"), approveAll(1),
                                   change("T1", "Remarks = 'x'"), Text("delete from FA_Trans where TrNo = 'V'"),
                                   Text("delete from FA_TransDtl where Sys = sys('V')"),
                                   Text("insert into KVAdditionalRemarks values ('HQ', sys('X'), 'FA')")})
        expectRefusals({{statements, "Period 1 is closed"}});
    EXPECT_EQ(refusalOf(change("T1", "Printed = Printed + 1")), "");
    // Once the period is reopened, the same withdrawal of approval passes, so it was the closing
    // that refused it.
    EXPECT_EQ(refusalOf(reopenPeriod(1) + unapprove("X")), "");
}

TEST_F(Closing, LeavesTheLedgerItsOwnJournalsAndThePostingOfOurs) {
    // Left open at the end for a where clause that picks the journal.
    const Text newLine = "insert into GLTRDtl (JournalNo, LineNo, COAID, DC) select JournalNo, 9, 1, 'D' from GLTRHdr ";
    // OWN is entered after the closing, so a closed period must still take a journal of the
    // ledger's own.
    run(depreciate(1) + closePeriod(1) + "insert into GLTRHdr values ('OWN', 1, 'MFG');");

    for (const Text& statement :
         Lines{"update GLTRDtl set Amount1 = 1 where JournalNo = 'T1'", "delete from GLTRHdr where JournalNo = 'T1'",
               "update GLTRHdr set PeriodID = 2 where JournalNo = '*DEPR-1-1'", newLine + "where JournalNo = 'T1'"})
        expectRefusals({{statement, "Period 1 is closed"}});
    // The update has no where clause, so it also posts T1 and the depreciation journal: posting is
    // allowed where other changes are refused.
    EXPECT_EQ(refusalOf(newLine + "where JournalNo = 'OWN'; update GLTRHdr set Posted = 1;"
                                  "delete from GLTRHdr where JournalNo = 'OWN'"),
              "");
}

// The sign-on proposes what is to be worked in: after closing a month, the next, though it starts later.
TEST_F(Closing, LeavesTheEarliestOpenPeriodToBeProposed) {
    struct Case {
        Text closed;
        Text day;
        Text proposed;
    };
    // With 1 closed, a day in January gives 2, which has not started yet. With all closed, it is
    // the period of the day, or the last one, 26, for a day before them all.
    const std::vector<Case> cases{
        {"", "2001-02-10", "1"},           {"1", "2001-01-30", "2"},   {"1", "2001-02-10", "2"},
        {"1, 2, 3, 4", "2001-02-10", "5"}, {"all", "2001-02-10", "2"}, {"all", "1990-01-01", "26"},
    };
    for (const auto& [closed, day, proposed] : cases) {
        // An empty list would not be valid SQL, so closing nothing is written as false.
        const Text which = closed == "all" ? "true" : closed.empty() ? "false" : "PeriodID in (" + closed + ")";
        // The statuses are written directly, without closing period by period. All go back to 0
        // first, so no case inherits the one before.
        run(fmt::format("set dba.own_writes = on; update KVPeriod set FA_Status = 0;"
                        "update KVPeriod set FA_Status = 1 where {}; reset dba.own_writes",
                        which));
        EXPECT_EQ(read(fmt::format("select dba.proposed_period('{}')", day)), proposed)
            << closed << " closed, on " << day;
    }
}

} // namespace
} // namespace kestrova::test

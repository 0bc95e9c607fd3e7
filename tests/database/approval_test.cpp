/*
 * Checks the approval rules that the database enforces, by running SQL built with the BooksTest
 * helpers and reading the tables back. A test usually chooses an approval set with under(), enters
 * transactions, and compares approvers, stored amounts or refusal messages. Order matters within a
 * run: what is booked before under() is approved without that set. Loops whose cases must not
 * affect each other wrap each one in a transaction that is undone.
 */
#include "database/books_test.h"

namespace kestrova::test {
namespace {

class Approval : public BooksTest {
protected:
    // Asset A is registered before every test body.
    Approval() { run(asset("A")); }

    // An empty name becomes null and so removes the set. There is no where clause, so all
    // transaction types change together.
    static Text under(const Text& set) { return "update FA_TRType set AppSetID = nullif('" + set + "', '');"; }
    // Reads the approvals of all transactions, so it suits tests that enter just one.
    Text approvers() { return read("select ApproverID from FA_TransApproval order by ApproverNo"); }
    Text approved() { return read("select TrNo from FA_Trans where Approved = 1 order by 1"); }
};

TEST_F(Approval, TheRuleIsChosenByTheSizeOfTheAmount) {
    run(under("AMOUNT") + enter("T", "ADD", 1, "A", 0));
    // 10000 already belongs to the upper rule, while 9999.99 does not. The sign is ignored:
    // -100000 counts as 100000 and reaches a third rule, whose approvers come in the order ANNA,
    // ADMIN rather than by name.
    const std::vector<std::pair<Text, Text>> cases{
        {"9999.99", "ADMIN ANNA BEN"}, {"10000", "ADMIN"}, {"-100000", "ANNA ADMIN"}, {"0", "ADMIN ANNA BEN"}};
    for (const auto& [amount, expected] : cases) {
        run(change("T", "NetAmt1 = " + amount));
        EXPECT_EQ(approvers(), expected) << "a changed amount must choose again: " << amount;
        // Told of a lesser amount, the database keeps to its own.
        run("call FA_CreateApproval('HQ', sys('T'), 'ADD', 1)");
        EXPECT_EQ(approvers(), expected) << amount;
        EXPECT_EQ(read("select GetPK_Approval('HQ', sys('T'), 'FA') = KVApproval_PK('AMOUNT', " + amount + ")"), "t");
    }
    // With its users deleted, the set cannot supply an approver for 10000, so the change itself is
    // refused.
    expectRefusals({{"delete from KVApprovalSetUser;" + change("T", "NetAmt1 = 10000"),
                     "approval set AMOUNT for this amount needs approvers"}});
}

// Above 10,000 the set AMOUNT wants ADMIN alone; below, any user of the type approves.
TEST_F(Approval, ADisposalOrATransferIsAsLargeAsTheBookValueOfItsAssets) {
    // One depreciation takes A from 20000 to 19666.67, still above 10,000, while SMALL stays far
    // below it.
    run(asset("SMALL") + book("T1", "ADD", 1, "A", 20000) + book("T2", "ADD", 1, "SMALL", 500) + depreciate(1) +
        under("AMOUNT"));
    const auto approversOf = [&](const Text& number) {
        return read("select ApproverID from FA_TransApproval where Sys = sys('" + number + "') order by ApproverNo");
    };
    const Text anyone = "ADMIN ANNA BEN";

    // Entered with the dispose value 1, and in a period that the balances have not been carried to.
    run(enter("D", "DSP", 3, "A", 1));
    EXPECT_EQ(approversOf("D"), "ADMIN");
    run(change("D", "FA_ID = 'SMALL'"));
    EXPECT_EQ(approversOf("D"), anyone);
    run(change("D", "FA_ID = 'A', Qty = 0.5"));
    EXPECT_EQ(approversOf("D"), "ADMIN") << "half of the asset goes, but it is approved on the whole";

    // The approvers are chosen before the first line.
    run(transfer("X", 2, "SMALL", "D1", "D2"));
    EXPECT_EQ(approversOf("X"), anyone);
    // X now holds both assets, so their book values together exceed 10,000. Deleting A's line
    // leaves SMALL alone and brings back the lower rule.
    run("insert into FA_TransDtl (SiteID, Sys, FA_ID) values ('HQ', sys('X'), 'A')");
    EXPECT_EQ(approversOf("X"), "ADMIN");
    run("delete from FA_TransDtl where FA_ID = 'A'");
    EXPECT_EQ(approversOf("X"), anyone);
    run("update FA_TransDtl set FA_ID = 'A'");
    EXPECT_EQ(approversOf("X"), "ADMIN");
    // D still has Qty 0.5, yet its amount is the full 19666.67.
    EXPECT_EQ(read("select approval_amount(t) from FA_Trans t where TrNo in ('D', 'X')"), "19666.67 19666.67");
}

// A waiting disposal or transfer follows its assets' book values, whatever changes them later.
TEST_F(Approval, AWaitingDisposalOrTransferFollowsTheBookValueOfItsAssets) {
    // BIG is booked at 10100 so that a single depreciation, 168.33, carries it below 10,000. The
    // set is switched on after both additions are booked.
    run(asset("SMALL") + asset("BIG") + book("T1", "ADD", 1, "SMALL", 500) + book("T2", "ADD", 1, "BIG", 10100) +
        under("AMOUNT") + enter("D", "DSP", 2, "SMALL", 1) + transfer("X", 2, "SMALL", "D1", "D2") +
        enter("E", "DSP", 2, "BIG", 1));
    const auto approversOf = [&](const Text& number) {
        // Joins each approver to the flag, so ANNA0 is still waiting and ANNA1 would have
        // approved.
        return read("select string_agg(ApproverID || Approved, ' ' order by ApproverNo) from FA_TransApproval"
                    " where Sys = sys('" +
                    number + "')");
    };
    const Text anyone = "ADMIN0 ANNA0 BEN0";
    EXPECT_EQ(approversOf("D") + approversOf("X") + approversOf("E"), anyone + anyone + "ADMIN0");

    // The disposals store the book values that their rules go by, in all four books, for the windows to show.
    const auto storedBookValues = [&] {
        // The last column is t when all four stored amounts equal the asset's balances in the
        // transaction's period.
        return read(
            "select TrNo, NetAmt1, NetAmt2, NetAmt1Tax, NetAmt2Tax, (NetAmt1, NetAmt2, NetAmt1Tax, NetAmt2Tax) ="
            " (b.NetBookValue1, b.NetBookValue2, b.NetBookValueTax1, b.NetBookValueTax2)"
            " from FA_Trans t, FA_AssetBalance(FA_ID, PeriodID) b where TrNo in ('D', 'E') order by 1");
    };
    // SMALL rises from 500 to 150500, past the 100000 that calls for ANNA and ADMIN. J is that
    // large itself, so it needs both of them too.
    run(enter("J", "DB", 2, "SMALL", 150000) + approve("J", "ANNA") + approve("J", "ADMIN"));
    EXPECT_EQ(approversOf("D"), "ANNA0 ADMIN0") << "an approved adjustment raises the disposal's rule";
    EXPECT_EQ(approversOf("X"), "ANNA0 ADMIN0");
    // E was entered with 1 and nothing has moved BIG since, so the amounts derived from 1 remain
    // and the comparison gives f. Its approver was nevertheless chosen on 10100.
    const Text enteredWithOne = "E|1|0.8|1|0.7813|f";
    EXPECT_EQ(storedBookValues(), "D|150500|120400|150500|117578.125|t " + enteredWithOne);

    // ANNA's approval of D falls under the higher rule. Taking J back returns SMALL to 500, and
    // the new rows for D all start at 0.
    run(approve("D", "ANNA") + unapprove("J", "ADMIN"));
    EXPECT_EQ(approversOf("D"), anyone) << "chosen again, without the approval given under the other rule";
    EXPECT_EQ(approversOf("X"), anyone);

    EXPECT_EQ(storedBookValues(), "D|500|400|500|390.625|t " + enteredWithOne);

    run(depreciate(1));
    EXPECT_EQ(approversOf("E"), anyone) << "depreciation takes the book value below 10,000";
    EXPECT_EQ(storedBookValues(), "D|491.67|393.33|491.67|384.115|t E|9931.67|7945.33|9931.67|7759.115|t");
    // BIG is back at 10100. E now stores that value instead of the entered 1, because the first
    // depreciation had already replaced it.
    run(cancelDepreciation(1));
    EXPECT_EQ(approversOf("E"), "ADMIN0");
    EXPECT_EQ(storedBookValues(), "D|500|400|500|390.625|t E|10100|8080|10100|7890.625|t");
    // Choosing approvers again must approve nothing by itself: only the two additions remain
    // approved.
    EXPECT_EQ(approved(), "T1 T2");

    // Unapproved, a disposal waits again, on the book values that others moved while it was approved.
    run(change("D", "Qty = 0.5") + approve("D") + book("K", "CR", 1, "SMALL", 200) + unapprove("D"));
    EXPECT_EQ(storedBookValues(), "D|300|240|300|234.375|t E|10100|8080|10100|7890.625|t");

    // Its asset out of the register again, a disposal waits on nothing in every book.
    run(unpost("T2") + unapprove("T2"));
    EXPECT_EQ(read("select NetAmt1, NetAmt2, NetAmt1Tax, NetAmt2Tax from FA_Trans where TrNo = 'E'"), "0|0|0|0");
}

TEST_F(Approval, EachKindOfRuleKeepsItsOrderAndKnowsWhenItIsComplete) {
    // Each step is an approval (+) or unapproval (-) and what comes of it: refused, waiting or approved.
    struct Case {
        Text rule;
        Lines steps;
    };
    // With no set, one approval is enough, and a second keeps the transaction approved when the
    // first is withdrawn. TWO needs two approvals from whichever approvers come first. SEQUENCE
    // wants ANNA before BEN and withdrawal in reverse. GROUPS wants both BEN and ANNA before
    // ADMIN; with the partial setting, BEN alone opens ADMIN's turn.
    const std::vector<Case> cases{
        {under(""), {"+BEN approved", "+ANNA approved", "-BEN approved", "-ANNA waiting"}},
        {under("ALL"), {"+BEN waiting", "+ANNA approved", "-BEN waiting"}},
        {under("TWO"), {"+BEN waiting", "+ADMIN approved", "+ANNA approved", "-BEN approved", "-ANNA waiting"}},
        {under("SEQUENCE"), {"+BEN refused", "+ANNA waiting", "+BEN approved", "-ANNA refused", "-BEN waiting"}},
        {under("GROUPS"),
         {"+BEN waiting", "+ADMIN refused", "+ANNA waiting", "+ADMIN approved", "-BEN refused", "-ADMIN waiting"}},
        {under("GROUPS") + "update KVApprovalSetDtl set Partial = 1, Minimal = 2;",
         {"+ADMIN refused", "+BEN waiting", "+ADMIN approved"}},
    };
    for (const auto& [rule, steps] : cases) {
        // Every rule enters its own T, so the previous one has to be rolled back first.
        const sql::Transaction undone(database.connection());
        run(rule + enter("T", "ADD", 1, "A", 5));
        for (const Text& step : steps) {
            // Takes what lies between the sign and the space: "+BEN refused" gives BEN.
            const Text login = step.substr(1, step.find(' ') - 1);
            Text outcome;
            try {
                run("savepoint step;" + (step[0] == '+' ? approve("T", login) : unapprove("T", login)));
                // The addition takes effect on the asset only when its approval is complete, so
                // Added tells approved from waiting.
                outcome = read("select Added from FA_Item") == "1" ? "approved" : "waiting";
            } catch (const sql::Error&) {
                // After an error the transaction accepts nothing more until it returns to the
                // savepoint; earlier steps survive.
                run("rollback to step");
                outcome = "refused";
            }
            // Rebuilds the step with the actual outcome, so a failure shows both texts in full.
            EXPECT_EQ(fmt::format("{}{} {}", step[0], login, outcome), step) << rule;
        }
    }
}

TEST_F(Approval, TheWindowsAreToldWhoseTurnItIs) {
    run(under("GROUPS") + enter("T", "ADD", 1, "A", 5));
    const Text answers = "select KV_AllowedToApprove(SiteID, Sys, 'FA', ApproverNo, GroupNo), "
                         "KV_AllowedToUnapprove(SiteID, Sys, 'FA', GroupNo) from FA_TransApproval order by ApproverNo";
    // Rows follow ApproverNo, with approval before unapproval in each. The third approver's group
    // must wait for the first two.
    EXPECT_EQ(read(answers), "1|1 1|1 0|1");
    run("update FA_TransApproval set Approved = 1");
    // Once all have approved, only the last group may withdraw; the earlier two are held by the
    // approval that followed theirs.
    EXPECT_EQ(read(answers), "1|0 1|0 1|1");
}

TEST_F(Approval, TheFirstApprovalLocksTheTransaction) {
    // ALL needs more than one approval, so X is still waiting after this one, and is locked all
    // the same.
    run(book("T1", "ADD", 1, "A", 600) + under("ALL") + transfer("X", 1, "A", "D1", "D2") + approve("X"));
    const Text locked = "X has been approved, so it cannot be ";
    // Each pair is a statement and part of the message that must refuse it. T1 was booked before
    // the set applied, and V and `:7` are entered within their own cases.
    expectRefusals({
        {change("X", "NewFADept = 'D3'"), locked + "changed"},
        {change("X", "Void_ = 1"), locked + "voided"},
        {"delete from FA_Trans where TrNo = 'X'", locked + "deleted"},
        {"delete from FA_TransDtl", locked + "changed"},
        {"call FA_CreateApproval('HQ', sys('X'), 'TRF', 0)", locked + "changed"},
        {"delete from FA_TransApproval where Approved = 0", "chosen by FA_CreateApproval"},
        {change("X", "Approved = 1"), "cannot be written directly"},
        {change("T1", "CounterCOAID = account('MFG-3200')"), "T1 has been approved"},
        {unapprove("T1"), "T1 must be unposted"},
        {enter("V", "DB", 1, "A", 5) + change("V", "Void_ = 1") + approve("V"), "V is void"},
        {enter("V", "DB", 1, "A", 5) + change("V", "Void_ = 1") + change("V", "Void_ = 0"), "cannot be restored"},
        {enter(":7", "DB", 1, "A", 5) + approve(":7"), "under its final number"},
    });
    // An empty refusal means that everything was accepted: approval leaves the print flag, remarks
    // and an unchanged amount writable, and unposting frees the account.
    EXPECT_EQ(refusalOf(change("T1", "ChangeUser = 'BEN', Printed = 1, Remarks = 'Checked', NetAmt = NetAmt") +
                        unpost("T1") + change("T1", "CounterCOAID = account('MFG-3200')")),
              "");
}

TEST_F(Approval, ApproveAllKeepsToTheSearchAndTheRanges) {
    // T0 is already approved, so it appears in every expected list. LATER lies in period 2 and
    // must never appear.
    run(book("T0", "ADD", 1, "A", 600) + enter("A_1", "DB", 1, "A", 1, "TrManualRef = 'Été 7'") +
        enter("AB1", "DB", 1, "A", 1, "TrDate = '2001-01-02'") + enter("B1", "DB", 1, "A", 1) +
        enter("LATER", "DB", 2, "A", 1));
    // The number after the search text selects what is searched: 1 the date, 2 the number, 3 the
    // manual reference. Matching ignores case, even for É, and is open at the end, so '%b' finds
    // AB1 and B1. An underscore stands for itself: 'a_%' finds A_1 but not AB1.
    const std::vector<std::pair<Text, Text>> cases{
        {"'MFG', 1, 'BEN ', '2001-01-02', '', 1", "AB1 A_1 B1 T0"},
        {"'MFG', 1, 'BEN', '2001-01-02', '2001-01-02%', 1", "AB1 T0"},
        {"'MFG', 1, 'BEN', null, '%-02', 1", "AB1 T0"},
        {"'MFG', 1, 'BEN', '2001-01-02', 'a_%', 2", "A_1 T0"},
        {"'MFG', 1, 'BEN', '2001-01-02', '%b', 2", "AB1 B1 T0"},
        {"'MFG', 1, 'BEN', '2001-01-02', 'éT%', 3", "A_1 T0"},
        {"'MFG', 1, 'NOBODY', '2001-01-02', '', 1", "T0"},
        {"'B', 1, 'BEN', '2001-01-02', '', 1", "T0"},
        {"'MFG', 1, 'BEN', '2001-01-02', '', 1, '1,3'", "T0"},
        {"'MFG', 1, 'BEN', '2001-01-02', '', 1, '6,5'", "AB1 A_1 B1 T0"},
        {"'MFG', 1, 'BEN', '2001-01-02', '', 1, ''", "T0"},
    };
    for (const auto& [arguments, expected] : cases) {
        const sql::Transaction undone(database.connection());
        run("call FA_ApproveAll('HQ', 'HQ', 'A', " + arguments + ")");
        EXPECT_EQ(approved(), expected) << arguments;
    }
}

TEST_F(Approval, ApproveAllPassesOverWhatIsRefusedAndLogsItForThatLogin) {
    // T1 and T2 both add asset A, so whichever comes second must be refused. T3 shows that the run
    // goes on afterwards.
    run(enter("T1", "ADD", 1, "A", 5) + enter("T2", "ADD", 1, "A", 5) + enter("T3", "DB", 1, "A", 5) + approveAll(1));
    run("call KVInsert_KVExceptionLog(0, 'For all', 'FA', 'Transaction', 'Addition');"
        "call KVInsert_KVExceptionLog(0, 'For the ledger', 'GL', 'Transaction', 'Journal')");
    const auto logOf = [&](const Text& login) {
        // The function returns the session number under which it copied the log. Starting a day
        // back keeps entries in range when the test runs past midnight.
        const Text copy =
            read("select KV_InsertTempExceptionLog(current_date - 1, current_date, '" + login + "', 'FA')");
        return rows("select EventStr from KVTempExceptionLog where SessionID = " + copy + " order by Sys");
    };

    EXPECT_EQ(approved(), "T1 T3");
    // The refusal is shown to ANNA alone, the general FA entry to both logins, and the GL entry to
    // neither.
    EXPECT_EQ(logOf("ANNA"), (Lines{"T2 was not approved. Asset A has been added by another transaction.", "For all"}));
    EXPECT_EQ(logOf("BEN"), Lines{"For all"});
}

} // namespace
} // namespace kestrova::test

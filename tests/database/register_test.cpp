/*
 * Tests how approved transactions change the asset register and the balances of each period, and
 * how taking them back restores both. The first fixture starts its tests with asset A, added in
 * period 1 by T1; the tests then book, depreciate, dispose, transfer and undo, and read the result
 * as text. Much of it concerns order: later rows follow a change in an earlier period, and a
 * change is refused while a depreciation run, a posted disposal or a later transaction rests on
 * the state it would alter. The second fixture moves the periods to today's calendar, because an
 * asset leaves construction on the current date.
 */
#include "database/books_test.h"

namespace kestrova::test {
namespace {

class Register : public BooksTest {
protected:
    // Three units for 3000 over 10 months make 1000 a unit and 300 a month, from which many
    // expectations below are worked out. T1 is left posted, so the tests that withdraw it unpost
    // it first and then unapprove it.
    Register() { run(asset("A", "AgeInMo = 10") + book("T1", "ADD", 1, "A", 3000, "Qty = 3")); }

    Text state() { return read("select Added, Qty, Disposed, Date_Disposed from FA_Item where FA_ID = 'A'"); }
    Text bookValues() { return read("select NetBookValue1 from VFA_Balance where FA_ID = 'A' order by PeriodID"); }
};

TEST_F(Register, TakesAnAdditionAndAnOpeningBalance) {
    run(asset("B") + book("T2", "OPEN", 1, "B", 500, "AccDepr1 = 200, CurrencyID = 'EUR', NetAmt = 400"));

    // An addition counts as the period's addition and takes its price and acquisition date from
    // the transaction. An opening balance enters as begin value, 500 with 200 already depreciated,
    // keeps its price of 400 in euros, and has an acquisition date of its own.
    EXPECT_EQ(read("select Added, Qty, OriginalPrice, OrgCurrencyID, Date_Acquired, BeginValue1, AccDepr1, Addition1 "
                   "from FA_Item join (select FA_ID, BeginValue1, AccDepr1, Addition1 from FA_Balance) b using (FA_ID) "
                   "order by FA_ID"),
              "1|3|3000|USD|2001-01-01|0|0|3000 1|1|400|EUR|2000-01-01|500|200|0");
}

TEST_F(Register, ADisposalTakesItsShareAndTheLastUnitTheRest) {
    // T2 raises the cost to 3001, of which a tenth is charged: 3001 - 300.1 = 2700.9. One unit of
    // three then takes 900.3 and leaves 1800.6. The balances were carried on beforehand, so the
    // rows after period 2 have to follow.
    run(book("T2", "DB", 1, "A", 1) + depreciate(1) + transferBalance(3) + book("T3", "DSP", 2, "A", 0));
    EXPECT_EQ(state(), "1|2|0|");
    EXPECT_EQ(bookValues(), "2700.9 1800.6 1800.6 1800.6");

    run(book("T4", "DSP", 3, "A", 0, "Qty = 2, TrDate = '2001-03-09'"));
    EXPECT_EQ(state(), "1|0|1|2001-03-09");
    EXPECT_EQ(bookValues(), "2700.9 1800.6 0");
    // A third of 3001 is rounded to 1000.3333, and the last disposal takes the remaining
    // 2000.6667, so the two parts add up to the cost exactly. The depreciation splits the same
    // way: 100.0333 and 200.0667 make 300.1.
    EXPECT_EQ(read("select TakenCost1, TakenDepr1 from FA_Trans where TransCode = 3 order by TrNo"),
              "1000.3333|100.0333 2000.6667|200.0667");
}

TEST_F(Register, AnAssetIsDisposedOfOnTheDateOfItsOwnLastDisposal) {
    // B is disposed of on a later day and is booked first, so a date taken from another asset's
    // disposal would show up here.
    run(asset("B") + book("T2", "ADD", 1, "B", 100) + book("T3", "DSP", 1, "B", 0, "TrDate = '2001-01-20'") +
        book("T4", "DSP", 1, "A", 0, "Qty = 3, TrDate = '2001-01-09'"));
    EXPECT_EQ(state(), "1|0|1|2001-01-09");
}

TEST_F(Register, ADisposalRoundsItsShareHalfAwayFromZero) {
    struct Case {
        Text cost;
        int held;
        int disposed;
        Text taken;
    };
    // The first case decides the rule: 100.0001 / 2 is 50.00005, exactly half a step, and goes up
    // to 50.0001. The other two, 2000 / 3 and 1000 / 3, only need ordinary rounding to four
    // places.
    for (const auto& [cost, held, disposed, taken] :
         {Case{"100.0001", 2, 1, "50.0001"}, Case{"1000", 3, 2, "666.6667"}, Case{"1000", 3, 1, "333.3333"}}) {
        // Each round reuses B, T2 and T3, so the round before it must not be committed.
        const sql::Transaction undone(database.connection());
        run(asset("B") + book("T2", "ADD", 1, "B", std::stod(cost), fmt::format("Qty = {}", held)) +
            book("T3", "DSP", 1, "B", 0, fmt::format("Qty = {}", disposed)));
        EXPECT_EQ(read("select TakenCost1 from FA_Trans where TrNo = 'T3'"), taken) << cost << " " << disposed;
    }
}

TEST_F(Register, LaterRowsAndALaterDisposalFollowAChange) {
    // T2 is approved but not posted, so its share is worked out anew whenever an earlier row
    // changes. It takes a third of 3000, then of 2700 after the depreciation, then of 3300 after
    // T3, that is 1000, 900 and 1100.
    run(enter("T2", "DSP", 3, "A", 0) + approve("T2"));
    EXPECT_EQ(bookValues(), "3000 3000 2000");
    run(depreciate(1));
    EXPECT_EQ(bookValues(), "2700 2700 1800");
    run(book("T3", "DB", 2, "A", 600));
    EXPECT_EQ(bookValues(), "2700 3300 2200");

    run(post("T2"));
    expectRefusals({
        {book("T4", "CR", 2, "A", 30), "the posted disposal T2"},
        {unpost("T3") + unapprove("T3"), "the posted disposal T2"},
        {depreciate(2), "the posted disposal T2"},
        {cancelDepreciation(1), "the posted disposal T2"},
    });
    EXPECT_EQ(refusalOf(depreciate(1)), "") << "the same depreciation again changes nothing for the disposal";
    EXPECT_EQ(refusalOf(book("T4", "CR", 3, "A", 30)), "") << "approved after the disposal, it adjusts what is left";
}

TEST_F(Register, EveryUndoGivesBackExactlyWhatWasThere) {
    // B stays without an addition, so that ADD and OPEN can both be tried on it. The balances are
    // carried on first, so that a step in period 2 has a later row to change and its undo has one
    // to restore.
    run(asset("B") + depreciate(1) + transferBalance(2));
    // A waiting disposal stores the book value of its asset, which follows every change.
    const Text heldValue = "(NetAmt1, NetAmt2, NetAmt1Tax, NetAmt2Tax) = (select NetBookValue1, NetBookValue2, "
                           "NetBookValueTax1, NetBookValueTax2 from FA_AssetBalance('A', 2))";
    // These wait unapproved side by side, though they could not all be approved together: PART and
    // ALL would take four units of three. Each is approved alone below and taken back before the
    // next.
    run(enter("ADD", "ADD", 2, "B", 700) + enter("OPEN", "OPEN", 5, "B", 700, "AccDepr2 = 9") +
        enter("PART", "DSP", 2, "A", 50, heldValue) + enter("ALL", "DSP", 2, "A", 50, "Qty = 3, " + heldValue) +
        enter("DB", "DB", 2, "A", 33.33) + enter("CR", "CR", 6, "A", 12) + transfer("TRF", 2, "A", "D1", "D2"));

    std::vector<std::pair<Text, Text>> steps{{approve("TRF"), unapprove("TRF")},
                                             {depreciate(3), cancelDepreciation(3)},
                                             {depreciate(8), cancelDepreciation(8)},
                                             {approve("DB") + postAll(2), unpostAll(2) + unapprove("DB")}};
    for (const Text number : {"ADD", "OPEN", "PART", "ALL", "DB", "CR"})
        steps.emplace_back(approve(number) + post(number), unpost(number) + unapprove(number));

    const Lines before = snapshot();
    for (const auto& [step, undo] : steps) {
        run(step);
        // A step that changed nothing would let its undo pass without proof.
        EXPECT_NE(snapshot(), before) << step;
        EXPECT_THAT(auditBooks(database.connection()), testing::IsEmpty()) << step;
        run(undo);
        // Asserted, because the later steps compare against the same snapshot and would fail over
        // a leftover that is not theirs.
        ASSERT_EQ(snapshot(), before) << step;
    }
}

TEST_F(Register, RefusesWhatItCannotTake) {
    run(asset("NEW") + asset("TRD", "EntityID = 'TRD'"));
    // The cases use the number X again and again, so none may leave anything behind. The CR of
    // 2900 would fit in period 1, where 3000 - 2900 = 100 is left, but the row of period 2 is
    // already depreciated and falls below zero. The case that switches dba.own_writes on gets a
    // late date past the check made on saving, so that the check made on approval is met too.
    expectRefusals({
        {book("X", "ADD", 1, "A", 5), "A has been added by another transaction"},
        {book("X", "ADD", 1, "", 5), "X must name an asset"},
        {book("X", "ADD", 1, "TRD", 5), "belongs to entity TRD"},
        {book("X", "ADD", 1, "NEW", 5, "Qty = 0"), "must be above 0"},
        {book("X", "OPEN", 1, "NEW", 5, "Date_Acquired = null"), "needs the date acquired"},
        {book("X", "OPEN", 1, "NEW", 5, "AccDeprTax2 = 6"), "book value of asset NEW negative"},
        {book("X", "OPEN", 1, "NEW", 5, "Date_Acquired = day(1) + 1"),
         "The date acquired of opening balance X must not be after its date, 01-01-2001."},
        {enter("X", "OPEN", 1, "NEW", 5) + "set local dba.own_writes = on;" + change("X", "Date_Acquired = day(2)") +
             "set local dba.own_writes = off;" + approve("X"),
         "must not be after its date"},
        {book("X", "DB", 1, "NEW", 5), "NEW has not been added yet"},
        {book("X", "ADD", 2, "NEW", 5) + book("Y", "DB", 1, "NEW", 5), "added in a later period"},
        {book("X", "DB", 1, "A", 999999999999000), "cost of asset A too large"},
        {book("X", "CR", 1, "A", 3000.01), "book value of asset A negative"},
        {depreciate(2) + book("X", "CR", 1, "A", 2900), "book value of asset A negative in period 2"},
        {book("X", "DSP", 1, "A", 5, "Qty = 3.5"), "at most the 3 that asset A holds"},
        {book("X", "DSP", 1, "A", 5, "Qty = 3") + book("Y", "DSP", 1, "A", 5), "A has been disposed of"},
        {depreciate(2) + book("X", "DSP", 1, "A", 5), "depreciation of period 2 is cancelled"},
        {book("X", "DB", 2, "A", 5) + book("Y", "DSP", 1, "A", 5, "Qty = 3"), "before its transaction X"},
        {"delete from KVXRate;" + book("X", "DSP", 1, "A", 5), "Rate ID 1 has no rate for the currency EUR"},
        {book("X", "DSP", 1, "A", 5, "XRPeriod = null"), "needs a currency and a rate ID"},
    });
    EXPECT_EQ(refusalOf(book("X", "ADD", 1, "NEW", 5, "Date_Acquired = day(2)")), "")
        << "only an opening balance brings its date acquired";
}

// Saving alone refuses it, before any approver sees it.
TEST_F(Register, AnOpeningBalanceIsNotSavedAsAcquiredAfterItsDate) {
    Text inserted = enter("X", "OPEN", 1, "A", 5);
    // The literal is 12 characters long with its quotes. Replacing it puts the late date into the
    // insert itself; the second case brings it in through the settings of enter instead.
    inserted.replace(inserted.find("'2000-01-01'"), 12, "day(2)");
    expectRefusals({{inserted, "The date acquired of opening balance X must not be after its date, 01-01-2001."},
                    {enter("X", "OPEN", 1, "A", 5, "Date_Acquired = day(1) + 1"), "must not be after its date"}});
    EXPECT_EQ(refusalOf(enter("X", "OPEN", 1, "A", 5, "Date_Acquired = day(1)")), "");
}

TEST_F(Register, RefusesToGiveBackWhatSomethingElseStandsOn) {
    const Text withdrawAddition = unpost("T1") + unapprove("T1");
    // The last case rests on its figures: 3000 + 500 - 3200 leaves 300, but without X the same
    // books would stand at -200.
    expectRefusals({
        {depreciate(3) + withdrawAddition, "depreciation of period 3 is cancelled"},
        {book("X", "DB", 2, "A", 5) + withdrawAddition, "while transaction X of its asset is approved"},
        {transfer("X", 1, "A", "D1", "D2") + approve("X") + withdrawAddition, "while transaction X"},
        {book("X", "DSP", 1, "A", 5) + depreciate(1) + unpost("X") + unapprove("X"), "period 1 is cancelled"},
        {book("X", "DB", 1, "A", 500) + book("Y", "CR", 1, "A", 3200) + unpost("X") + unapprove("X"), "negative"},
    });
}

// An undo that gives an asset back a quantity or a value waits for the runs that went without it.
TEST_F(Register, AnUndoWaitsForTheRunsThatWentWithoutWhatItGivesBack) {
    run(asset("C") + book("T9", "ADD", 1, "C", 600)); // so that a run that leaves A out still depreciates
    const auto withdraw = [](const Text& number) { return unpost(number) + unapprove(number); };
    const Text cancel = " cannot be unapproved before the depreciation of period ";
    // Mostly X took units or value from A before a run that then charged less or nothing. In the
    // DB case the runs of periods 1 and 2 both stand, and the message names the earlier one.
    expectRefusals({
        {book("X", "DSP", 1, "A", 5, "Qty = 3") + depreciate(1) + withdraw("X"), "X" + cancel + "1 is cancelled"},
        {book("X", "DSP", 1, "A", 5, "Qty = 3") + depreciate(2) + withdraw("X"), "X" + cancel + "2 is cancelled"},
        {book("X", "DSP", 1, "A", 5) + depreciate(2) + withdraw("X"), "X" + cancel + "2 is cancelled"},
        {book("X", "CR", 1, "A", 3000) + depreciate(1) + withdraw("X"), "X" + cancel + "1 is cancelled"},
        {book("X", "CR", 1, "A", 3000) + depreciate(2) + withdraw("X"), "X" + cancel + "2 is cancelled"},
        {book("X", "DB", 1, "A", 50) + depreciate(1) + depreciate(2) + withdraw("X"), "X" + cancel + "1 is cancelled"},
        // The legacy rule starts an opening balance's life at its acquisition, not at its later Date to FA.
        {asset("OB", "Date_To_FA = day(3)") + book("T4", "OPEN", 1, "OB", 1200) + book("X", "CR", 1, "OB", 1200) +
             depreciate(2) + withdraw("X"),
         "X" + cancel + "2 is cancelled"},
    });
    // Unlike in the DB case above, no run of X's own period stands here, only a later one that did
    // charge the asset.
    EXPECT_EQ(refusalOf(book("X", "DB", 1, "A", 50) + depreciate(2) + withdraw("X")), "")
        << "a later run that charged the asset keeps its figure, as for any change of value";
    for (const char* idle : {"Depreciate = 0", "UnderCons = 1"})
        EXPECT_EQ(refusalOf(asset("IDLE", idle) + book("T3", "ADD", 1, "IDLE", 500) + book("X", "CR", 1, "IDLE", 100) +
                            depreciate(2) + withdraw("X")),
                  "")
            << "no run depreciates it: " << idle;

    // Wholly disposed of in the month of its addition, the asset takes no part in the runs that follow.
    run(asset("B", "AgeInMo = 12") + book("T2", "ADD", 1, "B", 1200) + book("Y", "DSP", 1, "B", 0) + depreciate(1) +
        depreciate(2));
    EXPECT_EQ(refusalOf(withdraw("Y")), "Transaction Y" + cancel + "1 is cancelled.");
    // The runs are cancelled from the last backwards and then repeated with B back in place: 1200
    // over 12 months gives 100 in each period.
    run(cancelDepreciation(2) + cancelDepreciation(1) + withdraw("Y") + change("Y", "Void_ = 1") + depreciate(1) +
        depreciate(2));
    EXPECT_EQ(read("select Depr1 from FA_Balance where FA_ID = 'B' order by PeriodID"), "100 100");

    const sql::Transaction undone(database.connection());
    // Clears the charge of period 2 behind the routines' backs, to show that the audit notices an
    // asset that held a value and was left out.
    run("set local dba.own_writes = on; update FA_Balance set Depr1 = 0 where FA_ID = 'B' and PeriodID = 2");
    EXPECT_THAT(auditBooks(database.connection()),
                testing::Contains("B holds a value in period 2, which was depreciated without it in book 1"));
}

TEST_F(Register, ATransferMovesItsAssetsWhileTheyAreWhereItSays) {
    run(transfer("X1", 1, "A", "D1", "D2") + change("X1", "XferLoc_ = 1, OldFALoc = 'L1', NewFALoc = 'L2'"));
    // Asks the database's check for its message without attempting the change; an empty text means
    // that nothing stands in the way.
    const auto check = [&](const Text& arguments) {
        return read("select FA_TransferCheckError('HQ', sys('X1'), " + arguments + ")");
    };
    EXPECT_EQ(check("1, 'A', 1") + check("0, '', 3"), "");
    EXPECT_EQ(check("0, 'A', 1"), "Asset A is already on line 1 of this transfer.");
    expectRefusals({
        {transfer("X2", 1, "A", "D1", "D3"), "A is already on transfer X1"},
        {change("X1", "OldFADept = 'D3'") + approve("X1"), "A no longer has the old department"},
        {change("X1", "NewFALoc = null") + approve("X1"), "must name the new"},
        {book("X2", "DSP", 1, "A", 0, "Qty = 3") + approve("X1"), "A has been disposed of"},
    });

    run(approve("X1"));
    EXPECT_EQ(read("select DeptID, LocationID from FA_Item"), "D2|L2");
    EXPECT_EQ(check("0, '', 4"), "");
    expectRefusals({{book("X2", "DSP", 1, "A", 0, "Qty = 3") + unapprove("X1"), "has since been disposed of"}});

    // X2 and X3 take A to D3 and back to D2, where X1 had put it. Undoing X1 is refused all the
    // same, so comparing the present department with the one X1 gave would not be enough.
    run(transfer("X2", 1, "A", "D2", "D3") + approve("X2") + transfer("X3", 1, "A", "D3", "D2") + approve("X3"));
    EXPECT_THAT(check("0, '', 4"), testing::HasSubstr("asset A has since been moved again"));
}

TEST_F(Register, AnAddedAssetKeepsItsAccountsAndMovesOnlyByATransfer) {
    run("insert into FA_Category (CategoryID, ParentID, CCNo, CCID) values ('C2', 'P', 1, 'EQUIP');"
        "insert into KVEmployee (EmployeeID, EmpName, EntryUser, Block_) values ('E1', 'Ida', 'ADMIN', 0);" +
        asset("B"));
    // Changes that are refused for A further down go through for B, which shows that it is the
    // addition that locks them.
    for (const Text settings :
         {"GLGroupID = 'CUT'", "CategoryID = 'C2'", "DeptID = 'D2'", "LocationID = 'L2'", "CaretakerID = 'E1'"})
        EXPECT_EQ(refusalOf("update FA_Item set " + settings + " where FA_ID = 'B'"), "") << "not added yet";

    const Text accounts = "A has been added, so its GL group and category cannot be changed";
    const Text places = "A has been added, so only an approved transfer can move it";
    const Text disposed = book("X", "DSP", 1, "A", 0, "Qty = 3");
    // These updates name no asset and so reach B as well, for which they would pass; the refusals
    // come from A. The last case shows that a full disposal does not release an asset from the
    // rule.
    expectRefusals({
        {"update FA_Item set GLGroupID = 'CUT'", accounts},
        {"update FA_Item set CategoryID = 'C2', AlternateID = 'NEW TAG'", accounts},
        {"update FA_Item set DeptID = 'D2'", places},
        {"update FA_Item set LocationID = 'L2'", places},
        {"update FA_Item set CaretakerID = 'E1'", places},
        {disposed + "update FA_Item set GLGroupID = 'CUT'", accounts},
    });

    // An approved transfer moves it, its undo moves it back, and a renamed id moves nothing.
    run(transfer("X", 1, "A", "D1", "D2") + change("X", "XferCaretaker_ = 1, NewCaretakerID = 'E1'") + approve("X"));
    EXPECT_EQ(read("select DeptID, CaretakerID from FA_Item where FA_ID = 'A'"), "D2|E1");
    run(unapprove("X"));
    EXPECT_EQ(read("select DeptID, CaretakerID from FA_Item where FA_ID = 'A'"), "D1|");
    // A new id is carried into the rows that use the old one. This changes the same columns of the
    // asset that are locked above, so the rule has to tell a renamed id from a move.
    run("update FA_GLGroup set ID = 'F' where ID = 'FULL'; update FA_Category set CategoryID = 'K' where CategoryID ="
        " 'C'; update FA_Department set DeptID = 'D' where DeptID = 'D1'; update FA_Location set LocationID = 'L'"
        " where LocationID = 'L1'; update FA_Item set AlternateID = 'NEW TAG' where FA_ID = 'A'");
    EXPECT_EQ(read("select GLGroupID, CategoryID, DeptID, LocationID, AlternateID from FA_Item where FA_ID = 'A'"),
              "F|K|D|L|NEW TAG");
}

TEST_F(Register, AnAddedAssetKeepsTheDayOnWhichItWentIntoService) {
    run(asset("U", "UnderCons = 1") + asset("B", "Date_To_FA = '2001-01-20'") + asset("C") +
        book("T2", "ADD", 1, "U", 12000) + book("T3", "ADD", 1, "B", 12000));
    EXPECT_EQ(refusalOf("update FA_Item set Date_To_FA = '2001-03-01' where FA_ID = 'C'"), "") << "not added yet";

    const Text fixed = " has been added, so its entity, unit and depreciation settings cannot be changed";
    const Text inService = "U goes into service on " + read("select to_char(current_date, 'DD-MM-YYYY')") +
                           ", the day on which Under Construction is cleared, so it cannot be given another Date to FA";
    const Text release = "update FA_Item set UnderCons = 0 where FA_ID = 'U';";
    // U can be given another date neither before its release, nor together with it, nor afterwards
    // in the same script.
    expectRefusals({
        {"update FA_Item set Date_To_FA = '2000-03-01' where FA_ID = 'B'", "B" + fixed},
        {"update FA_Item set Date_To_FA = null where FA_ID = 'B'", "B" + fixed},
        {"update FA_Item set Date_To_FA = Date_Added where FA_ID = 'U'", "U" + fixed},
        {"update FA_Item set UnderCons = 0, Date_To_FA = Date_Added where FA_ID = 'U'", inService},
        {"update FA_Item set UnderCons = 0, Date_To_FA = current_date + 1 where FA_ID = 'U'", inService},
        {release + "update FA_Item set Date_To_FA = Date_Added where FA_ID = 'U'", "U" + fixed},
    });

    run("update FA_Item set UnderCons = 0, Date_To_FA = current_date where FA_ID = 'U'");
    EXPECT_EQ(read("select FA_ID, Date_To_FA = current_date from FA_Item where FA_ID in ('U', 'B') order by 1"),
              "B|f U|t");
}

// Late, an approval that gives an asset a quantity or a value waits for the later runs that went without it.
TEST_F(Register, ALateApprovalWaitsForTheRunsThatWentWithoutIt) {
    // W is depreciated in full in period 1.
    run(asset("W", "AgeInMo = 1, AgeInMoTax = 1") + book("T2", "ADD", 1, "W", 1000) + asset("N") +
        asset("IDLE", "Depreciate = 0"));
    const Text cancel = " cannot be approved before the depreciation of period 2 is cancelled.";
    // In these cases the run of period 2 left the asset out, or found nothing to charge in at
    // least one book. Approving X in period 1 would put a value under that run which it never
    // depreciated.
    expectRefusals({
        {depreciate(2) + book("X", "ADD", 1, "N", 500), "Transaction X" + cancel},
        {depreciate(1) + depreciate(2) + book("X", "DB", 1, "W", 500), "Transaction X" + cancel},
        {depreciate(1) + depreciate(2) + book("X", "DB", 1, "W", 500, "NetAmt1 = 0, NetAmt2 = 0, NetAmt2Tax = 0"),
         "Transaction X" + cancel},
        // The legacy rule starts an opening balance's life at its acquisition, not at its later Date to FA.
        {depreciate(2) + asset("OB", "Date_To_FA = day(3)") + book("X", "OPEN", 1, "OB", 1200),
         "Transaction X" + cancel},
        // Prorated, its life starts on the last day of period 2.
        {depreciate(2) + asset("LAST", "GLGroupID = 'PRO', Date_To_FA = day(3) - 1") + book("X", "ADD", 1, "LAST", 500),
         "Transaction X" + cancel},
        // Its approval dates it added then, whatever date a client wrote on the asset before.
        {depreciate(2) +
             "insert into FA_Item (FA_ID, EntityID, CategoryID, GroupID, GLGroupID, DeptID, LocationID, Depreciate, "
             "AgeInMo, AgeInMoTax, DeprMtd, DeprMtdTax, Date_Added) "
             "values ('EARLY', 'MFG', 'C', 'G', 'FULL', 'D1', 'L1', 1, 60, 60, '1', '1', day(3) + 40);" +
             book("X", "ADD", 1, "EARLY", 500),
         "Transaction X" + cancel},
        // Only the first tax book has something to depreciate.
        {depreciate(2) + book("X", "ADD", 1, "N", 500, "NetAmt1 = 0, NetAmt2 = 0, NetAmt2Tax = 0"),
         "Transaction X" + cancel},
    });
    EXPECT_EQ(refusalOf(depreciate(2) + book("X", "ADD", 1, "IDLE", 500)), "") << "no run depreciates it";
    EXPECT_EQ(refusalOf(depreciate(2) + book("X", "DB", 1, "A", 500)), "") << "a run that charged it keeps its figure";
    for (const Text& late : {enter("X", "DB", 1, "W", 500), enter("X", "ADD", 1, "N", 500)})
        EXPECT_EQ(refusalOf(depreciate(1) + late + approve("X")), "")
            << "its own period's run is cancelled before it is posted";
    EXPECT_EQ(refusalOf(depreciate(2) + asset("LATER", "Date_To_FA = day(3)") + book("X", "ADD", 1, "LATER", 500)), "")
        << "its life starts after period 2";
    // The depreciation brought in equals the cost in each of the four books: 500 in the first of
    // each pair, 500 * 0.8 = 400 in the second, and 500 * 0.78125 = 390.625 in the second tax
    // book.
    EXPECT_EQ(
        refusalOf(depreciate(2) + book("X", "OPEN", 1, "N", 500,
                                       "AccDepr1 = 500, AccDepr2 = 400, AccDeprTax1 = 500, AccDeprTax2 = 390.625")),
        "")
        << "nothing is left to depreciate";
    // Here 1200 - 1100, 960 - 860 and 937.5 - 837.5 each leave exactly the salvage value of 100.
    EXPECT_EQ(refusalOf(depreciate(2) + asset("SAL", "FV_Comm1 = 100, FV_Comm2 = 100, FV_Tax1 = 100, FV_Tax2 = 100") +
                        book("X", "OPEN", 1, "SAL", 1200,
                             "AccDepr1 = 1100, AccDepr2 = 860, AccDeprTax1 = 1100, AccDeprTax2 = 837.5")),
              "")
        << "nothing is left above the salvage value";
    EXPECT_EQ(refusalOf(depreciate(2) + asset("CUTOFF", "GLGroupID = 'CUT', Date_To_FA = day(2) + 20") +
                        book("X", "ADD", 1, "CUTOFF", 500)),
              "")
        << "after the cut-off day, its life starts in period 3";

    // Each book on its own: a salvage value as high as the cost keeps a run from charging the asset in that book.
    const std::vector<std::pair<Text, Text>> books{{"FV_Comm1 = 1000", "NetAmt1"},
                                                   {"FV_Comm2 = 800", "NetAmt2"},
                                                   {"FV_Tax1 = 1000", "NetAmt1Tax"},
                                                   {"FV_Tax2 = 781.25", "NetAmt2Tax"}};
    // Each asset is named after the amount column of the book in which its salvage value equals
    // its cost: 1000 * 0.8 = 800 and 1000 * 0.78125 = 781.25 in the second books. The run of
    // period 2 thus charges it in three books and not in the fourth.
    for (const auto& [salvage, amount] : books)
        run(asset(amount, salvage) + book("T" + amount, "ADD", 1, amount, 1000));
    run(depreciate(2));
    for (const auto& [salvage, amount] : books) {
        // With 500 added, the fourth book stands above its salvage value in a period whose run
        // left it uncharged. With that amount at 0 the other three books still rise, but they were
        // charged and keep their figures.
        EXPECT_EQ(refusalOf(book("X", "DB", 1, amount, 500)), "Transaction X" + cancel) << salvage;
        EXPECT_EQ(refusalOf(book("X", "DB", 1, amount, 500, amount + " = 0")), "") << "that book stays as it was";
    }
}

// Period 1 is the month of today, on which Under Construction is cleared.
class Release : public BooksTest {
protected:
    // Clearing Under Construction dates the release by the current date, while the test periods
    // lie in 2001. They are moved so that period 1 is this month, period 2 the next, and so on. A
    // is added beside U so that a run has something to depreciate while U is left out.
    Release() {
        run("update KVPeriod set (Year, Month, StartDate, EndDate) = ("
            "  select extract(year from day), extract(month from day), day, day + interval '1 month - 1 day'"
            "  from (select date_trunc('month', current_date)::date + (PeriodID - 1) * interval '1 month') "
            "first(day));" +
            asset("U", "UnderCons = 1") + book("T1", "ADD", 1, "U", 12000) + asset("A") +
            book("T2", "ADD", 1, "A", 600));
    }
    static constexpr auto release = "update FA_Item set UnderCons = 0 where FA_ID = 'U';";
};

TEST_F(Release, WaitsForTheRunsThatLeftTheAssetOut) {
    // A run leaves U out as long as it is under construction, and the run of a later period stands
    // in the way of the release just as that of the current month does.
    expectRefusals({
        {depreciate(1) + release,
         "Asset U cannot be put into service before the depreciation of period 1 is cancelled."},
        {depreciate(2) + release, "depreciation of period 2 is cancelled"},
    });
    // Once the run is cancelled the release goes through, and the repeated run includes U with
    // 12000 / 60 = 200.
    run(depreciate(1) + cancelDepreciation(1) + release + depreciate(1));
    EXPECT_EQ(read("select Depr1 from FA_Balance where FA_ID = 'U'"), "200") << "Full counts the whole month";
}

TEST_F(Release, StartsTheLifeOfAnOpeningBalanceToo) {
    // Acquired two years ago but released today: had its life begun at the acquisition, only 36
    // months would remain and the charge would be higher than 100.
    run(asset("OB", "UnderCons = 1") +
        book("T3", "OPEN", 1, "OB", 6000, "Date_Acquired = day(1) - interval '24 months'") +
        "update FA_Item set UnderCons = 0 where FA_ID = 'OB';" + depreciate(1, true));
    EXPECT_EQ(read("select Depr1 from FA_Balance where FA_ID = 'OB'"), "100") << "6,000 over all of its 60 months";
    EXPECT_EQ(read("select Date_Acquired = (day(1) - interval '24 months')::date, Date_Released = current_date from "
                   "FA_Item where FA_ID = 'OB'"),
              "t|t");
    expectRefusals({{"update FA_Item set Date_Released = null where FA_ID = 'OB'", "change only through"}});
}

TEST_F(Register, ATransferIsNotApprovedOrUnapprovedUnderDepreciation) {
    const Text inPeriod1 = transfer("X", 1, "A", "D1", "D2");
    // Depreciation is charged where the asset stands at the time, so a transfer may neither move
    // the asset nor put it back while a run of the transfer's own period stands, and a later run
    // blocks its approval too.
    expectRefusals({
        {inPeriod1 + depreciate(1) + approve("X"),
         "Asset A cannot be transferred before its depreciation of period 1 is cancelled."},
        {inPeriod1 + depreciate(2) + approve("X"), "depreciation of period 2 is cancelled"},
        {inPeriod1 + approve("X") + depreciate(1) + unapprove("X"),
         "Transfer X cannot be unapproved before the depreciation of period 1 of asset A is cancelled."},
    });
    run(inPeriod1 + approve("X") + depreciate(1));
    EXPECT_THAT(read("select FA_TransferCheckError('HQ', sys('X'), 0, '', 4)"),
                testing::HasSubstr("depreciation of period 1 of asset A"));
    EXPECT_EQ(refusalOf(transfer("Y", 2, "A", "D2", "D3") + approve("Y") + unapprove("Y")), "")
        << "depreciation of an earlier period stays where the asset stood then";
}

TEST_F(Register, IsNotWrittenToDirectlyButFollowsAChangedId) {
    run(transfer("X", 1, "A", "D1", "D2") + approve("X") + closePeriod(1));
    // A new asset cannot bring its own state with it: the three inserts try Added, Disposed and
    // Date_Released in turn. The deletions fail for another reason, because transactions or
    // balances still refer to the row.
    expectRefusals({
        {"update FA_Balance set Depr1 = 5", "Balances change only through"},
        // The setting by which the routines say that they keep the sums themselves lifts no guard.
        {"set local dba.depreciation_writes = on; update FA_Balance set Depr1 = 5", "Balances change only through"},
        {"insert into FA_OpenedPeriod values (9)", "only by a balance transfer"},
        {"update FA_Item set Qty = 5", "change only through its transactions"},
        {"insert into FA_Item (FA_ID, EntityID, CategoryID, GroupID, GLGroupID, DeptID, LocationID, Added) "
         "values ('N', 'MFG', 'C', 'G', 'FULL', 'D1', 'L1', 1)",
         "gets its state and quantity from an approved addition"},
        {"insert into FA_Item (FA_ID, EntityID, CategoryID, GroupID, GLGroupID, DeptID, LocationID, Disposed) "
         "values ('N', 'MFG', 'C', 'G', 'FULL', 'D1', 'L1', 1)",
         "gets its state and quantity from an approved addition"},
        {"insert into FA_Item (FA_ID, EntityID, CategoryID, GroupID, GLGroupID, DeptID, LocationID, Date_Released) "
         "values ('N', 'MFG', 'C', 'G', 'FULL', 'D1', 'L1', day(1))",
         "gets its state and quantity from an approved addition"},
        {"update FA_Item set FV_Comm1 = 5", "A has been added, so"},
        {"delete from FA_Item", "constraint fa_trans_fa_id_fkey"},
        {"delete from FA_Department where DeptID = 'D1'", "constraint fa_trans_oldfadept_fkey"},
        {"delete from KVPeriod where PeriodID = 2", "Period 2 has balances"},
    });

    // Only A is in the register, so the last update needs no condition.
    run("update FA_Department set DeptID = 'NEW' where DeptID = 'D2'; update FA_TRType set TrType = 'BUY' where "
        "TrType = 'ADD'; update FA_Item set FA_ID = 'B'");
    // The new ids appear in transactions of the closed period as well. The transfer shows no
    // FA_ID, because it names its assets on lines of its own.
    EXPECT_EQ(read("select TrType, NewFADept, FA_ID from FA_Trans order by TrNo"), "BUY||B TRF|NEW|");
}

} // namespace
} // namespace kestrova::test

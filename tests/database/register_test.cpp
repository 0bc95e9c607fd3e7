#include "database/books_test.h"

namespace kestrova::test {
namespace {

class Register : public BooksTest {
protected:
    Register() { run(asset("A", "AgeInMo = 10") + book("T1", "ADD", 1, "A", 3000, "Qty = 3")); }

    Text state() { return read("select Added, Qty, Disposed, Date_Disposed from FA_Item where FA_ID = 'A'"); }
    Text bookValues() { return read("select NetBookValue1 from VFA_Balance where FA_ID = 'A' order by PeriodID"); }
};

TEST_F(Register, TakesAnAdditionAndAnOpeningBalance) {
    run(asset("B") + book("T2", "OPEN", 1, "B", 500, "AccDepr1 = 200, CurrencyID = 'EUR', NetAmt = 400"));

    EXPECT_EQ(read("select Added, Qty, OriginalPrice, OrgCurrencyID, Date_Acquired, BeginValue1, AccDepr1, Addition1 "
                   "from FA_Item join (select FA_ID, BeginValue1, AccDepr1, Addition1 from FA_Balance) b using (FA_ID) "
                   "order by FA_ID"),
              "1|3|3000|USD|2001-01-01|0|0|3000 1|1|400|EUR|2000-01-01|500|200|0");
}

TEST_F(Register, ADisposalTakesItsShareAndTheLastUnitTheRest) {
    run(book("T2", "DB", 1, "A", 1) + depreciate(1) + transferBalance(3) + book("T3", "DSP", 2, "A", 0));
    EXPECT_EQ(state(), "1|2|0|");
    EXPECT_EQ(bookValues(), "2700.9 1800.6 1800.6 1800.6");

    run(book("T4", "DSP", 3, "A", 0, "Qty = 2, TrDate = '2001-03-09'"));
    EXPECT_EQ(state(), "1|0|1|2001-03-09");
    EXPECT_EQ(bookValues(), "2700.9 1800.6 0");
    EXPECT_EQ(read("select TakenCost1, TakenDepr1 from FA_Trans where TransCode = 3 order by TrNo"),
              "1000.3333|100.0333 2000.6667|200.0667");
}

TEST_F(Register, AnAssetIsDisposedOfOnTheDateOfItsOwnLastDisposal) {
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
    for (const auto& [cost, held, disposed, taken] :
         {Case{"100.0001", 2, 1, "50.0001"}, Case{"1000", 3, 2, "666.6667"}, Case{"1000", 3, 1, "333.3333"}}) {
        const sql::Transaction undone(database.connection());
        run(asset("B") + book("T2", "ADD", 1, "B", std::stod(cost), fmt::format("Qty = {}", held)) +
            book("T3", "DSP", 1, "B", 0, fmt::format("Qty = {}", disposed)));
        EXPECT_EQ(read("select TakenCost1 from FA_Trans where TrNo = 'T3'"), taken) << cost << " " << disposed;
    }
}

TEST_F(Register, LaterRowsAndALaterDisposalFollowAChange) {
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
    run(asset("B") + depreciate(1) + transferBalance(2));
    run(enter("ADD", "ADD", 2, "B", 700) + enter("OPEN", "OPEN", 5, "B", 700, "AccDepr2 = 9") +
        enter("PART", "DSP", 2, "A", 50) + enter("ALL", "DSP", 2, "A", 50, "Qty = 3") +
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
        EXPECT_NE(snapshot(), before) << step;
        EXPECT_THAT(auditBooks(database.connection()), testing::IsEmpty()) << step;
        run(undo);
        ASSERT_EQ(snapshot(), before) << step;
    }
}

TEST_F(Register, RefusesWhatItCannotTake) {
    run(asset("NEW") + asset("TRD", "EntityID = 'TRD'"));
    expectRefusals({
        {book("X", "ADD", 1, "A", 5), "A has been added by another transaction"},
        {book("X", "ADD", 1, "", 5), "X must name an asset"},
        {book("X", "ADD", 1, "TRD", 5), "belongs to entity TRD"},
        {book("X", "ADD", 1, "NEW", 5, "Qty = 0"), "must be above 0"},
        {book("X", "OPEN", 1, "NEW", 5, "Date_Acquired = null"), "needs the date acquired"},
        {book("X", "OPEN", 1, "NEW", 5, "AccDeprTax2 = 6"), "book value of asset NEW negative"},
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
}

TEST_F(Register, RefusesToGiveBackWhatSomethingElseStandsOn) {
    const Text withdrawAddition = unpost("T1") + unapprove("T1");
    expectRefusals({
        {depreciate(3) + withdrawAddition, "depreciation of period 3 is cancelled"},
        {book("X", "DB", 2, "A", 5) + withdrawAddition, "while transaction X of its asset is approved"},
        {transfer("X", 1, "A", "D1", "D2") + approve("X") + withdrawAddition, "while transaction X"},
        {book("X", "DSP", 1, "A", 5) + depreciate(1) + unpost("X") + unapprove("X"), "period 1 is cancelled"},
        {book("X", "DB", 1, "A", 500) + book("Y", "CR", 1, "A", 3200) + unpost("X") + unapprove("X"), "negative"},
    });
    EXPECT_EQ(refusalOf(book("X", "DSP", 1, "A", 5) + depreciate(2) + unpost("X") + unapprove("X")), "");
}

TEST_F(Register, ATransferMovesItsAssetsWhileTheyAreWhereItSays) {
    run(transfer("X1", 1, "A", "D1", "D2") + change("X1", "XferLoc_ = 1, OldFALoc = 'L1', NewFALoc = 'L2'"));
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

    run(transfer("X2", 1, "A", "D2", "D3") + approve("X2") + transfer("X3", 1, "A", "D3", "D2") + approve("X3"));
    EXPECT_THAT(check("0, '', 4"), testing::HasSubstr("asset A has since been moved again"));
}

TEST_F(Register, AnAddedAssetKeepsItsAccountsAndMovesOnlyByATransfer) {
    run("insert into FA_Category (CategoryID, ParentID, CCNo, CCID) values ('C2', 'P', 1, 'EQUIP');"
        "insert into KVEmployee (EmployeeID, EmpName, EntryUser, Block_) values ('E1', 'Ida', 'ADMIN', 0);" +
        asset("B"));
    for (const Text settings :
         {"GLGroupID = 'CUT'", "CategoryID = 'C2'", "DeptID = 'D2'", "LocationID = 'L2'", "CaretakerID = 'E1'"})
        EXPECT_EQ(refusalOf("update FA_Item set " + settings + " where FA_ID = 'B'"), "") << "not added yet";

    const Text accounts = "A has been added, so its GL group and category cannot be changed";
    const Text places = "A has been added, so only an approved transfer can move it";
    const Text disposed = book("X", "DSP", 1, "A", 0, "Qty = 3");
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

TEST_F(Register, ATransferIsNotApprovedOrUnapprovedUnderDepreciation) {
    const Text inPeriod1 = transfer("X", 1, "A", "D1", "D2");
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
        {"update FA_Item set FV_Comm1 = 5", "A has been added, so"},
        {"delete from FA_Item", "constraint fa_trans_fa_id_fkey"},
        {"delete from FA_Department where DeptID = 'D1'", "constraint fa_trans_oldfadept_fkey"},
        {"delete from KVPeriod where PeriodID = 2", "Period 2 has balances"},
    });

    run("update FA_Department set DeptID = 'NEW' where DeptID = 'D2'; update FA_TRType set TrType = 'BUY' where "
        "TrType = 'ADD'; update FA_Item set FA_ID = 'B'");
    EXPECT_EQ(read("select TrType, NewFADept, FA_ID from FA_Trans order by TrNo"), "BUY||B TRF|NEW|");
}

} // namespace
} // namespace kestrova::test

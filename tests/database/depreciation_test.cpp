/*
 * Checks the monthly depreciation run: its figures, the journals it writes, the assets it leaves
 * out and the calls it refuses. Most tests enter and post additions, run one or more periods and
 * compare the balances with figures worked out by hand, usually from 12,000 or 600 over 60 months.
 * Amounts come in two books and two currencies, with the second currency at 1 / 1.25 of the first,
 * or 1 / 1.28 for tax. Where cases reuse an asset or a setting, each runs in a transaction that is
 * undone.
 */
#include "database/books_test.h"

namespace kestrova::test {
namespace {

using Depreciation = BooksTest;

TEST_F(Depreciation, GivesTheWorkedFiguresOfEachMethod) {
    struct Method {
        Text id, settings, januaryFebruaryAndTwoYears;
    };
    // SL is 12,000 / 60. DB takes 2/60 of what is left: 400, then 11,600 / 30 = 386.67. SYD takes
    // 60/1830 and then 59/1830, where 1830 is the sum of 1 to 60. Annualized, a rate holds for
    // twelve months: DBY takes 2/5 of 12,000 and then of 7,200, so 4,800 and 2,880, and SYDY 5/15
    // and 4/15, so 4,000 and 3,200.
    const std::vector<Method> methods{
        {"SL", "DeprMtd = '1'", "200|200|2400|2400"},
        {"DB", "DeprMtd = '2'", "400|386.67|4011|2670"},
        {"DBY", "DeprMtd = '2', Annualized = 1", "400|400|4800|2880"},
        {"SYD", "DeprMtd = '3'", "393.44|386.89|4289|3344"},
        {"SYDY", "DeprMtd = '3', Annualized = 1", "333.33|333.33|4000|3200"},
    };
    for (const auto& method : methods)
        run(asset(method.id, method.settings) + book(method.id, "ADD", 1, method.id, 12000));
    // The periods must go upwards, since a period is refused while a later one has depreciation.
    for (int period = 1; period <= 24; ++period)
        run(depreciate(period));

    for (const auto& method : methods)
        EXPECT_EQ(
            read("select sum(Depr1) filter (where PeriodID = 1), sum(Depr1) filter (where PeriodID = 2), "
                 "round(sum(Depr1) filter (where PeriodID <= 12)), round(sum(Depr1) filter (where PeriodID > 12)) "
                 "from FA_Balance where FA_ID = '" +
                 method.id + "'"),
            method.januaryFebruaryAndTwoYears)
            << method.id;
}

TEST_F(Depreciation, ComesToExactlyCostLessSalvageInEachBookAndCurrency) {
    for (const int method : {1, 2, 3})
        for (const int annualized : {0, 1}) {
            // The id carries the method and the flag, so A10 is method 1 without annualizing.
            const Text id = fmt::format("A{}{}", method, annualized);
            // The fractional lives, the start on the 20th and the odd salvage values leave a
            // remainder nearly everywhere, and the last month has to absorb it.
            run(asset(id, fmt::format("DeprMtd = '{0}', DeprMtdTax = '{0}', Annualized = {1}, GLGroupID = 'PRO', "
                                      "AgeInMo = 17.5, AgeInMoTax = 7, FV_Comm1 = 100, FV_Comm2 = 77.7777, FV_Tax1 = 1",
                                      method, annualized)) +
                book(id, "ADD", 1, id, 1000.0001, "TrDate = '2001-01-20'"));
        }
    // Period 5 is never run, so the later months must take up its share. A life of 17.5 months
    // from 20 January 2001 ends in July 2002, which is period 19.
    for (int period = 1; period <= 19; ++period)
        if (period != 5)
            run(depreciate(period));

    // With distinct, a single row means that all six assets end at the same values: the salvage of
    // each book and currency, and 0 where none is set.
    EXPECT_EQ(read("select distinct NetBookValue1, NetBookValue2, NetBookValueTax1, NetBookValueTax2 "
                   "from VFA_Balance where PeriodID = 19"),
              "100|77.7777|1|0");
    // The tax life has 12 of 31 days in January and six full months up to period 7. That makes
    // about 6.39 of 7 months, so period 8 takes the rest.
    EXPECT_EQ(read("select max(PeriodID) from FA_Balance where DeprTax1 > 0 and FA_ID = 'A10'"), "8");
}

TEST_F(Depreciation, FollowsTheSettingsOfTheAsset) {
    const Text broughtIn = "AccDepr1 = 2400";
    struct Case {
        Text assetSettings, type, additionSettings;
        bool legacy;
        Text january;
    };
    // CUT counts the month for an addition up to the 15th, and PRO charges 16 of 31 days: 200 * 16
    // / 31 = 103.23. In service since January 2000, the asset has 48 months left, and 12,000 / 48
    // = 250. What was brought in lowers the charge only without the legacy flag: 9,600 / 60 = 160.
    // Salvage above cost gives 0 and nothing negative. 300.015 / 3 = 100.005 is rounded up to
    // 100.01.
    const std::vector<Case> cases{
        {"", "ADD", "TrDate = '2001-01-31'", true, "200"},
        {"GLGroupID = 'CUT'", "ADD", "TrDate = '2001-01-15'", true, "200"},
        {"GLGroupID = 'CUT'", "ADD", "TrDate = '2001-01-16'", true, "0"},
        {"GLGroupID = 'PRO'", "ADD", "TrDate = '2001-01-16'", true, "103.23"},
        {"Date_To_FA = '2001-02-01'", "ADD", "", true, "0"},
        {"Date_To_FA = '2000-01-01'", "ADD", "", true, "250"},
        {"", "OPEN", broughtIn, true, "200"},
        {"", "OPEN", broughtIn, false, "160"},
        {"FV_Comm1 = 3000", "ADD", "", true, "150"},
        {"FV_Comm1 = 13000", "ADD", "", true, "0"},
        {"UnderCons = 1", "ADD", "", true, "0"},
        {"Depreciate = 0", "ADD", "", true, "0"},
        {"AgeInMo = 3", "ADD", "NetAmt1 = 300.015", true, "100.01"},
    };
    for (const auto& c : cases) {
        // Undone after each case, so that the same asset and transaction numbers can be used
        // again.
        const sql::Transaction undone(database.connection());
        run(asset("A", c.assetSettings) + book("T", c.type, 1, "A", 12000, c.additionSettings) +
            depreciate(1, c.legacy));
        EXPECT_EQ(read("select Depr1 from FA_Balance"), c.january) << c.assetSettings << " " << c.additionSettings;
    }
}

TEST_F(Depreciation, StartsTheLifeOfAnAssetAddedUnderConstructionWhenTheBoxIsCleared) {
    // The box is cleared today, in period 2.
    run("update KVPeriod set (Year, Month, StartDate, EndDate) = (select extract(year from day), extract(month from "
        "day), day, day + interval '1 month - 1 day' from (select date_trunc('month', current_date)::date + (PeriodID "
        "- 2) * interval '1 month') first(day))");
    // A is added last month and D next month, both under construction; B is an ordinary asset, and
    // C is not added at all.
    run(asset("A", "UnderCons = 1") + asset("B") + asset("C", "UnderCons = 1") + asset("D", "UnderCons = 1") +
        book("T1", "ADD", 1, "A", 12000) + book("T2", "ADD", 1, "B", 12000) + book("T3", "ADD", 3, "D", 12000) +
        depreciate(1));
    // A has a balance, but its life has not begun, so its charge is 0.
    EXPECT_EQ(read("select FA_ID, Depr1 from FA_Balance where PeriodID = 1 order by 1"), "A|0 B|200");

    run("update FA_Item set UnderCons = 0 where FA_ID in ('A', 'C', 'D')");
    // A starts today. D starts with period 3, because its addition is later than today, and C gets
    // no date as long as it has no addition.
    EXPECT_EQ(read("select FA_ID, Date_To_FA = current_date, Date_To_FA = day(3) from FA_Item "
                   "where Date_To_FA is not null order by 1"),
              "A|t|f D|f|t")
        << "not before its addition";
    expectRefusals(
        {{"update FA_Item set UnderCons = 1 where FA_ID = 'A'", "A has been added, so it cannot be put under"},
         {"update FA_Item set UnderCons = 1 where FA_ID = 'B'", "B has been added, so it cannot be put under"}});
    EXPECT_EQ(refusalOf("update FA_Item set UnderCons = 1 where FA_ID = 'C'"), "") << "not added yet";

    // 60 months from this one: 12,000 / 60, and not 12,000 / 59 as from its addition.
    run(depreciate(2) + depreciate(3));
    // The other columns follow the rates: 9,600 / 60 = 160 and 9,375 / 60 = 156.25.
    EXPECT_EQ(read("select PeriodID, Depr1, Depr2, DeprTax1, DeprTax2 from FA_Balance where FA_ID = 'A' order by 1"),
              "1|0|0|0|0 2|200|160|200|156.25 3|200|160|200|156.25");
    EXPECT_EQ(read("select PeriodID, Depr1 from FA_Balance where FA_ID = 'D'"), "3|200");
}

TEST_F(Depreciation, SpreadsWhatIsLeftAfterAnAdjustmentAndAPartialDisposal) {
    run(asset("A", "AgeInMo = 10, FV_Comm1 = 400") + book("T1", "ADD", 1, "A", 2400, "Qty = 4") + depreciate(1));
    // The adjustment raises what is left from 2000 - 200 = 1800 to 2700, spread over the nine
    // months that remain. After its 300, 2400 are left for the disposal to divide.
    run(book("T2", "DB", 2, "A", 900) + depreciate(2));
    run(book("T3", "DSP", 3, "A", 0, "Qty = 3") + depreciate(3));

    // 2000 / 10, then 2700 / 9, then a quarter of the 2400 that are left, over 8.
    EXPECT_EQ(read("select Depr1 from FA_Balance order by PeriodID"), "200 300 75");
}

TEST_F(Depreciation, WritesOneJournalForEachEntityAndReplacesItOnASecondRun) {
    // D2 and D3 share the cost centre PROD, so B and C must come together in one line of the
    // journal.
    run(asset("A") + asset("B", "DeptID = 'D2'") + asset("C", "DeptID = 'D3'") + asset("T", "EntityID = 'TRD'"));
    run(book("1", "ADD", 1, "A", 600) + book("2", "ADD", 1, "B", 1200) + book("3", "ADD", 1, "C", 2400) +
        book("4", "ADDT", 1, "T", 6000) + depreciate(1));
    const Lines once = snapshot();
    // The second run has to replace the balances and journals of the first. Had it added to them,
    // the snapshots would differ.
    run(depreciate(1));

    EXPECT_EQ(snapshot(), once);
    // PROD has (1200 + 2400) / 60 = 60, and 60 / 1.25 = 48 in the second currency. The debits come
    // before the credits, and the last figure of the journal number tells the entities apart.
    EXPECT_EQ(read("select JournalNo, Code, DC, Amount1, Amount2, DeptCCID from GLTRHdr join GLTRDtl using (JournalNo) "
                   "join GLCOA using (COAID) where Remarks = '*FA-Depreciation' order by JournalNo, LineNo"),
              "*DEPR-1-1|MFG-6100|D|10|8|ADM *DEPR-1-1|MFG-6100|D|60|48|PROD "
              "*DEPR-1-1|MFG-1620|C|10|8|ADM *DEPR-1-1|MFG-1620|C|60|48|PROD "
              "*DEPR-1-2|TRD-6100|D|100|80|ADM *DEPR-1-2|TRD-1620|C|100|80|ADM");
    // As the closing window asks, in the same second as the last entry.
    EXPECT_EQ(
        read("select max(EventDate)::text > (select max(EntryTime)::text from FA_Trans) from KVExceptionLog where "
             "Submenu = 'Calculate Depreciation' and EventStatus = 0 and KVLog_SubInt(EventStr, 'period', '(') = 1"),
        "t");
}

TEST_F(Depreciation, LeavesThePostedJournalOfAnEntityWithNothingLeftToDepreciate) {
    run(asset("A") + asset("T", "EntityID = 'TRD'") + book("1", "ADD", 1, "A", 600) + book("2", "ADDT", 1, "T", 6000) +
        depreciate(1));
    // Without an expense account, A is left out of the second run, so MFG has nothing to write and
    // its posted journal does not stand in the way. T gets an earlier start, so the journal of TRD
    // really has to change.
    run("update GLTRHdr set Posted = 1 where EntityID = 'MFG';"
        "update FA_GLGroupDtl set DeprExp_Acc = null where ID = 'FULL' and EntityID = 'MFG';"
        "set dba.own_writes = on; update FA_Item set Date_To_FA = '2000-03-01' where FA_ID = 'T';"
        "reset dba.own_writes;" +
        depreciate(1));

    // A keeps the 10 of its posted journal. T has used 10 of its 60 months by January 2001, so it
    // is charged 6000 / 50 = 120.
    EXPECT_EQ(read("select FA_ID, Depr1 from FA_Balance order by 1"), "A|10 T|120");
    EXPECT_EQ(read("select JournalNo, Posted from GLTRHdr where Remarks = '*FA-Depreciation' order by 1"),
              "*DEPR-1-1|1 *DEPR-1-2|0");
    // Cancelling would have to remove the posted journal too, so it is refused.
    expectRefusals({{cancelDepreciation(1), "must be unposted in the general ledger"}});
}

// Under a third entity, so that two posted journals stand when the last one is written again.
TEST_F(Depreciation, NumbersAJournalWrittenAgainAfterAllThatStand) {
    // SVC gets copies of MFG's accounts under its own prefix, and a type for its additions. Its
    // journal takes the number between those of MFG and TRD.
    run("insert into KVEntity values ('SVC', 'Services');"
        "insert into GLCOA (Code, EntityID, Blocked, LongDesc, SystemAcc_) select replace(Code, 'MFG', 'SVC'), 'SVC',"
        " Blocked, LongDesc, SystemAcc_ from GLCOA where EntityID = 'MFG';"
        "insert into FA_GLGroupDtl (ID, EntityID, FA_Acc, AccDepr_Acc, DeprExp_Acc, GainLoss_Acc, FA_Temp_Acc,"
        " FA_Sales_Acc) values ('FULL', 'SVC', account('SVC-1520'), account('SVC-1620'), account('SVC-6100'),"
        " account('SVC-7100'), account('SVC-1490'), account('SVC-1290'));"
        "insert into FA_TRType (TrType, TransCode, EntityID, OpenBal_, SiteID, Numbering, CL)"
        " values ('ADDS', 1, 'SVC', 0, 'HQ', '2', 4);"
        "insert into FA_TRTypeUsers select 'ADDS', login from sec.users;" +
        asset("A") + asset("S", "EntityID = 'SVC'") + asset("T", "EntityID = 'TRD'") + book("1", "ADD", 1, "A", 600) +
        book("2", "ADDS", 1, "S", 1200) + book("3", "ADDT", 1, "T", 6000) + depreciate(1));
    // MFG and SVC are posted and left without an expense account, so only the journal of TRD is
    // written again.
    run("update GLTRHdr set Posted = 1 where EntityID <> 'TRD';"
        "update FA_GLGroupDtl set DeprExp_Acc = null where ID = 'FULL' and EntityID <> 'TRD';"
        "set dba.own_writes = on; update FA_Item set Date_To_FA = '2000-03-01' where FA_ID = 'T';"
        "reset dba.own_writes;" +
        depreciate(1));
    // The new journal must be number 3, since 1 and 2 are still taken.
    EXPECT_EQ(read("select JournalNo, EntityID, Posted from GLTRHdr where Remarks = '*FA-Depreciation' order by 1"),
              "*DEPR-1-1|MFG|1 *DEPR-1-2|SVC|1 *DEPR-1-3|TRD|0");
}

TEST_F(Depreciation, IsChargedToWhereTheAssetStoodInThatMonth) {
    // All the transfers are approved before the first run, when A already stands in D3. Each month
    // must therefore look up where the asset stood then: D1 in January and D2 in February.
    run(asset("A") + book("T", "ADD", 1, "A", 600) + transfer("X1", 2, "A", "D1", "D2") + approve("X1") +
        transfer("X2", 3, "A", "D2", "D1") + approve("X2") + transfer("X3", 3, "A", "D1", "D3") + approve("X3") +
        depreciate(1) + depreciate(2));

    EXPECT_EQ(read("select DeptCCID, LocationCCID from GLTRDtl where Account = 'FA_DeprExpense' order by JournalNo"),
              "ADM|NORTH PROD|NORTH");
}

TEST_F(Depreciation, LogsAnAssetThatItLeavesOutForWantOfAccounts) {
    run(asset("A") + asset("B", "GLGroupID = 'CUT'") + book("1", "ADD", 1, "A", 600) + book("2", "ADD", 1, "B", 600));
    // Nothing is worked out for an asset that is left out, not even from a quantity that a repair made impossible.
    run("delete from FA_GLGroupDtl where ID = 'CUT';"
        "set dba.own_writes = on; update FA_Item set AddedQty = 0 where FA_ID = 'B'; reset dba.own_writes;" +
        depreciate(1));

    // B keeps the balance from its addition, with no charge.
    EXPECT_EQ(read("select FA_ID, Depr1 from FA_Balance order by 1"), "A|10 B|0");
    EXPECT_THAT(read("select EventStr from KVExceptionLog where EventStatus = 1"),
                testing::StartsWith("Asset B was left out of period 1"));
}

TEST_F(Depreciation, LeavesOutAnAssetWhoseLifeHasNoDayToStartFrom) {
    run(asset("A") + asset("B") + book("1", "ADD", 1, "A", 600) + book("2", "ADD", 1, "B", 600));
    // The date is cleared by a direct write with dba.own_writes on, which is reset before the run
    // so that the run works without it.
    run("set dba.own_writes = on; update FA_Item set Date_Added = null where FA_ID = 'B'; reset dba.own_writes;" +
        depreciate(1));

    EXPECT_EQ(read("select FA_ID, Depr1 from FA_Balance order by 1"), "A|10 B|0");
}

// A run over many assets works its figures out in parallel workers. Made to take them over a few, it must come to what
// one process does.
TEST_F(Depreciation, ComesToTheSameInParallelWorkersAsInOneProcess) {
    // The assets differ in method, proration, department and entity, so the workers have different
    // paths to agree on. L loses its accounts below and has to be left out in both runs.
    run(asset("A") + asset("B", "DeprMtd = '2', Annualized = 1, DeptID = 'D2'") +
        asset("C", "DeprMtd = '3', GLGroupID = 'PRO', FV_Comm1 = 100") + asset("T", "EntityID = 'TRD'") +
        asset("L", "GLGroupID = 'CUT'"));
    run(book("1", "ADD", 1, "A", 600) + book("2", "ADD", 1, "B", 1200) + book("3", "ADD", 1, "C", 2400, "Qty = 4") +
        book("4", "ADDT", 1, "T", 6000) + book("5", "ADD", 1, "L", 600) + book("6", "DSP", 1, "C", 0, "Qty = 1") +
        transfer("X", 3, "A", "D1", "D3") + approve("X") + "delete from FA_GLGroupDtl where ID = 'CUT';");
    const auto depreciated = [&](const Text& settings) {
        // Undoing the transaction restores the books for the next run, and also the settings,
        // which PostgreSQL rolls back with it.
        const sql::Transaction undone(database.connection());
        run(settings + depreciate(1) + depreciate(2));
        Lines books = snapshot();
        // The entries about assets left out are compared as well, so that none is lost or doubled
        // in a worker.
        for (Text& event : rows("select EventStr from KVExceptionLog where EventStatus = 1 order by 1"))
            books.push_back(std::move(event));
        return books;
    };

    const Lines inOneProcess = depreciated("set max_parallel_workers = 0;");
    // With the costs at zero the planner prefers workers even for a few rows. The setting that
    // forces them goes by either name, depending on the server, and reading pg_settings sets the
    // one that exists.
    const Lines inWorkers =
        depreciated("set parallel_setup_cost = 0; set parallel_tuple_cost = 0; set min_parallel_table_scan_size = 0;"
                    "select set_config(name, 'on', false) from pg_settings where name in ('force_parallel_mode', "
                    "'debug_parallel_query');");
    EXPECT_EQ(inWorkers, inOneProcess);
    // Makes sure that the comparison did include such an entry.
    EXPECT_THAT(inOneProcess, testing::Contains(testing::StartsWith("Asset L was left out of period 2")));
}

// Whether a period has depreciation is read from its sums, so each book and currency must count alone.
TEST_F(Depreciation, MarksThePeriodByAnyBookAndCurrency) {
    struct Case {
        Text salvageOfTheOthers, periodTwo;
    };
    // Salvage of 1e9 is far above cost, so three of the four amounts stay at 0. Period 1 is not
    // run, so 59 months are left: 12,000 / 59 = 203.39, 9,600 / 59 = 162.71 and 9,375 / 59 =
    // 158.9.
    const std::vector<Case> cases{
        {"FV_Comm2 = 1e9, FV_Tax1 = 1e9, FV_Tax2 = 1e9", "203.39|0|0|0"},
        {"FV_Comm1 = 1e9, FV_Tax1 = 1e9, FV_Tax2 = 1e9", "0|162.71|0|0"},
        {"FV_Comm1 = 1e9, FV_Comm2 = 1e9, FV_Tax2 = 1e9", "0|0|203.39|0"},
        {"FV_Comm1 = 1e9, FV_Comm2 = 1e9, FV_Tax1 = 1e9", "0|0|0|158.9"},
    };
    for (const auto& c : cases) {
        const sql::Transaction undone(database.connection());
        run(asset("A", c.salvageOfTheOthers) + book("T", "ADD", 1, "A", 12000) + depreciate(2));
        EXPECT_EQ(read("select Depr1, Depr2, DeprTax1, DeprTax2 from FA_Balance where PeriodID = 2"), c.periodTwo);
        // The audit must come before the refused run, after which PostgreSQL answers no query
        // until the transaction is undone.
        EXPECT_THAT(auditBooks(database.connection()), testing::IsEmpty()) << c.salvageOfTheOthers;
        try {
            run(depreciate(1));
            // Reached only if the run was accepted, which would mean that this one amount did not
            // mark period 2.
            ADD_FAILURE() << "period 1 was depreciated under period 2: " << c.salvageOfTheOthers;
        } catch (const sql::Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("depreciation of period 2 must be cancelled"))
                << c.salvageOfTheOthers;
        }
    }
}

TEST_F(Depreciation, IsNeverNegativeNotEvenByARepair) {
    run(asset("A") + book("T", "ADD", 1, "A", 600) + depreciate(1));
    // With dba.own_writes on, the write gets as far as the constraint, which has to refuse it by
    // itself. The word local ends the setting with the transaction of each case.
    const Text repair = "set local dba.own_writes = on; update FA_Balance set ";
    expectRefusals({
        {repair + "Depr1 = -0.01", "constraint depreciation_not_negative"},
        {repair + "Depr2 = -0.01", "constraint depreciation_not_negative"},
        {repair + "DeprTax1 = -0.01", "constraint depreciation_not_negative"},
        {repair + "DeprTax2 = -0.01", "constraint depreciation_not_negative"},
    });
}

TEST_F(Depreciation, RefusesBadCalls) {
    run(asset("A") + book("T1", "ADD", 1, "A", 600));
    // Calls the routine directly, since depreciate() fixes the date, journal type, batch and rate
    // that are to be wrong here.
    const auto call = [](const Text& arguments) {
        return "call FA_CalculateDepr('HQ', " + arguments + ", 'ANNA', 0);";
    };
    const Text postedInLedger = depreciate(1) + "update GLTRHdr set Posted = 1;";
    // In the last case the credit of 595 leaves 600 - 595 = 5 in period 2. Charging 10 in January
    // would make that -5, so the earlier month is refused for what it does to the later one.
    expectRefusals({
        {call("1, '', 'DEP', 'DEPR', 1"), "The journal date must be between 01-01-2001 and 31-01-2001"},
        {call("1, '2001/02/01', 'DEP', 'DEPR', 1"), "The journal date must be between"},
        {call("99, '2001/01/31', 'DEP', 'DEPR', 1"), "Period 99 has not been set up"},
        {call("1, '2001/01/31', 'X', 'DEPR', 1"), "no journal type"},
        {call("1, '2001/01/31', 'DEP', '', 1"), "Choose a batch"},
        {call("1, '2001/01/31', 'DEP', 'DEPR', 999"), "no rate ID 999"},
        {closePeriod(1) + depreciate(1), "Period 1 is closed"},
        {depreciate(1) + closePeriod(1) + cancelDepreciation(1), "Period 1 is closed"},
        {unpost("T1") + depreciate(1), "T1 of period 1 must be posted first"},
        {postedInLedger + depreciate(1), "must be unposted in the general ledger"},
        {postedInLedger + cancelDepreciation(1), "must be unposted in the general ledger"},
        {depreciate(3) + depreciate(1), "depreciation of period 3 must be cancelled"},
        {depreciate(1) + depreciate(3) + cancelDepreciation(1), "depreciation of period 3 must be cancelled"},
        {"update GLCOA set Blocked = 1 where Code = 'MFG-6100';" + depreciate(1), "account MFG-6100 is blocked"},
        {book("T2", "CR", 2, "A", 595) + depreciate(1), "book value of asset A negative in period 2"},
    });
}

} // namespace
} // namespace kestrova::test

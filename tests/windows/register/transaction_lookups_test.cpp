/*
 * Opens the lookups that transaction forms use and checks which rows each one offers. The lookups
 * take their conditions from the shared buffers FAT, FAT2 and GLO as well as from their arguments,
 * so a test fills those before the lookup runs. Most tests go through one helper, which loads the
 * type, runs the lookup, collects the IDs and closes the window again. Several compare the same
 * lookup on both sides of a limit, such as a date or a site filter.
 */
#include "support/window_test.h"

namespace kestrova::test {
namespace {

using testing::Contains;
using testing::Not;

struct TransactionLookups : WindowTest {
    /// Opens a lookup as a form of that transaction type would, and gives its first column.
    std::vector<std::string> offered(const std::string& type, const std::function<void()>& lookup) {
        // The type must be in FAT2 before the lookup starts, because the same lookup gives other
        // rows for another type: SELECTFAITEMADD offers IT0010 for ADDT but not for ADD.
        user.open([=] { FAT2.Fetch(type), lookup(); }, RequestSelect);
        std::vector<std::string> ids;
        for (const std::string& row : user.rows())
            ids.push_back(row.substr(0, row.find('|')));
        // The window is closed here so that the next call can open its own. A test that needs more
        // than the IDs has to open the lookup itself.
        user.press("?EXIT");
        return ids;
    }

    Date dateOf(const std::string& query) { return Date::parse(database.value(query)).value(); }
};

TEST_F(TransactionLookups, AnAdditionIsOfferedTheAssetsThatNoOtherLiveAdditionNames) {
    EXPECT_THAT(offered("ADD", SELECTFAITEMADD), ElementsAre("FUR0005", "FUR0006", "IT0009", "MCH0010"));
    EXPECT_THAT(offered("ADDT", SELECTFAITEMADD), ElementsAre("IT0010"));

    const auto fromItsOwnAddition = [] {
        // FetchBy searches by the value already in the field, so FA_ID is set first. With that
        // addition loaded, its own asset MCH0008 joins the four offered above, and editing it does
        // not lose its asset.
        FAT.FA_ID = "MCH0008";
        FAT.FetchBy({FAT.FA_ID});
        SELECTFAITEMADD();
    };
    EXPECT_THAT(offered("ADD", fromItsOwnAddition), ElementsAre("FUR0005", "FUR0006", "IT0009", "MCH0008", "MCH0010"));
}

TEST_F(TransactionLookups, ADisposalIsOfferedTheAssetsInService) {
    EXPECT_THAT(offered("DSPT", SELECTFAITEMDISP), ElementsAre("FUR0004", "IT0008", "VEH0005", "VEH0006"));
    EXPECT_THAT(offered("DSP", SELECTFAITEMDISP), testing::AllOf(Contains("FUR0002"), Not(Contains("IT0004"))));
}

TEST_F(TransactionLookups, ATransferIsOfferedWhatWasAddedByThenAndStillHasItsOldValues) {
    // This date is the limit under test: VEH0004 is offered on the day it was added and is gone
    // one day earlier.
    const Date added = dateOf("select TrDate from FA_Trans where FA_ID = 'VEH0004'");
    const auto fromShipping = [](Date date, const std::string& site) {
        // The returned lambda runs after this function has ended, so it keeps copies of the date
        // and the site.
        return [=] {
            // The flag switches on the comparison with the old department. An old value without
            // its flag is ignored, as the location below shows.
            FAT.XferDept_ = 1;
            FAT.OldFADept = "SHIP";
            FAT.OldFALoc = "HALL"; // Not moved, so of no account.
            SELECTFAITEMTRF(date, site);
        };
    };
    EXPECT_THAT(offered("TRF", fromShipping(added, "HQ")), ElementsAre("FUR0003", "VEH0001", "VEH0002", "VEH0004"));
    // Opened directly because offered() closes the window before its column heads could be read.
    user.open([=] { FAT2.Fetch("TRF"), fromShipping(added, "HQ")(); }, RequestSelect);
    std::vector<std::string> headers;
    for (const ColumnHead& head : user.control("?LIST").list.heads)
        headers.push_back(head.text);
    EXPECT_THAT(headers, ElementsAre("ID", "Alternate ID", "Description", "Category", "Department", "Group"));
    user.press("?EXIT");
    EXPECT_THAT(offered("TRF", fromShipping(Date::fromDayNumber(added.dayNumber() - 1), "HQ")),
                ElementsAre("FUR0003", "VEH0001", "VEH0002"));

    // From here on the site argument counts: HQ, which gave four assets above, now gives none,
    // while PLANT still gives VEH0004.
    GLO.FAFILTERFALOCATIONBYSITEID = 1;
    EXPECT_THAT(offered("TRF", fromShipping(added, "HQ")), IsEmpty());
    EXPECT_THAT(offered("TRF", fromShipping(added, "PLANT")), Contains("VEH0004"));

    const auto byLocationAndCaretaker = [=] {
        // With two flags set, an asset must match both old values, the location HALL and the
        // caretaker E04.
        FAT.XferLoc_ = FAT.XferCaretaker_ = 1;
        FAT.OldFALoc = "HALL";
        FAT.OldCaretakerID = "E04";
        SELECTFAITEMTRF(added, "PLANT");
    };
    EXPECT_THAT(offered("TRF", byLocationAndCaretaker), ElementsAre("MCH0006"));

    // As if it had been added without one: only a transfer moves it now, and a transfer names the new caretaker.
    database.execute("set dba.own_writes = on; update FA_Item set CaretakerID = null where FA_ID = 'MCH0002';"
                     "reset dba.own_writes");
    // No old caretaker is given here, and that matches the asset whose caretaker is null.
    EXPECT_THAT(offered("TRF", [=] { FAT.XferCaretaker_ = 1, SELECTFAITEMTRF(added, "PLANT"); }),
                ElementsAre("MCH0002"));
}

TEST_F(TransactionLookups, APickLeavesTheWholeAssetAndTheCallersTransferInTheBuffers) {
    std::string buffers;
    user.open(
        [&] {
            FAT2.Fetch("TRF");
            // This text exists only in the buffer, so it would be lost if the lookup loaded a
            // transaction of its own into FAT.
            FAT.TrManualRef = "Unsaved";
            SELECTFAITEMTRF(Date::today(), "HQ");
            // Runs once the lookup has returned, that is after the pick below. The asset's
            // quantity, unit and location must then be loaded, not just its ID.
            buffers = fmt::format("{}|{}|{}|{}|{}|{}", FAI.FA_ID, FAI.Qty, FAI.UnitID, FAL.LocationID, FAT.TrManualRef,
                                  FAT2.TrType);
        },
        RequestSelect);
    user.pick("FUR0003");
    EXPECT_EQ(user.response(), ResponseCompleted);
    EXPECT_EQ(buffers, "FUR0003|40|PCS|STORE|Unsaved|TRF");
}

TEST_F(TransactionLookups, RatePeriodsMustCoverTheTransactionsDate) {
    // The last day still belongs to the period, so period 2 is expected for it.
    const Date lastDay = dateOf("select EndDate from KVPeriod where PeriodID = 2");
    const auto rates = [&](int rateId, int all) {
        return offered("ADD", [=] { FAT.TrDate = lastDay, FASELECTXRPERIOD(rateId, all); });
    };
    // With the second argument 1 the rate ID does not narrow the list, and both periods that cover
    // the day appear. With 0 only the given rate's period is left, which for rate 3 is none.
    EXPECT_THAT(rates(0, 1), ElementsAre("2", "102"));
    EXPECT_THAT(rates(2, 0), ElementsAre("2"));
    EXPECT_THAT(rates(3, 0), IsEmpty());
}

TEST_F(TransactionLookups, LocationsCaretakersAndContraAccountsAreFiltered) {
    const auto locations = [&] { return offered("TRF", [] { SELECTFALOCATION("PLANT"); }); };
    EXPECT_THAT(locations(), ElementsAre("HALL", "HQ-1", "HQ-2", "STORE"));
    // The lambda opens the lookup anew on each call, so its second call sees this setting: HQ-1
    // and HQ-2 drop out for PLANT.
    GLO.FAFILTERFALOCATIONBYSITEID = 1;
    EXPECT_THAT(locations(), ElementsAre("HALL", "STORE"));

    EXPECT_THAT(offered("TRF", SELECTFADEPT), ElementsAre("ADMIN", "FIN", "PROD", "SALES", "SHIP"));
    EXPECT_THAT(offered("TRF", [] { SELECTKVEMPLOYEE("MFG"); }), ElementsAre("E01", "E02", "E03", "E04"));

    // Blocks the accounts ending in -3200 before the lookup opens. Those that remain come from
    // both entities, MFG and TRD.
    database.execute("update GLCOA set Blocked = 1 where Code like '%-3200'");
    EXPECT_THAT(offered("DBA", FASELECTGLCOA), ElementsAre("MFG-2100", "MFG-6200", "TRD-2100", "TRD-6200"));
}

} // namespace
} // namespace kestrova::test

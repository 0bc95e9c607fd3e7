// The asset list, and the windows that its buttons open.
#include "support/window_test.h"

namespace kestrova::test {
namespace {

// Each call opens a new list, so a test can go on to another asset without first closing the
// window that the previous call left open.
struct ItemList : WindowTest {
    void openOn(const std::string& id, const std::string& button) {
        user.open(TFAITEM);
        user.selectRow(id);
        user.press(button);
    }
};

TEST_F(ItemList, ShowsTheUsersEntitiesAndHidesWhatIsNotGranted) {
    GLO.ENTITY1 = "TRD";
    // Of the four buttons in the loop below, this mask leaves ?BALANCE and ?HISTORY visible and
    // hides ?BOM and ?EXT. Entity and grant are both set before the window opens.
    grant("TFAItem", 0b1010'0101);
    user.open(TFAITEM);
    EXPECT_THAT(user.column("ID"), ElementsAre("FUR0004", "IT0008", "IT0010", "VEH0005", "VEH0006"));
    // The first row is selected without any selectRow. Its text is the fields joined with '|', so
    // only the two ends are compared.
    EXPECT_THAT(user.selectedRow(),
                testing::AllOf(testing::StartsWith("~yes3.ico|||FUR0004|Showroom fittings|"),
                               testing::EndsWith("|Offices|Sales|Head office, first floor|Furniture")));
    for (const auto& [button, granted] :
         {std::pair{"?BOM", false}, {"?BALANCE", true}, {"?EXT", false}, {"?HISTORY", true}})
        EXPECT_EQ(user.visible(button), granted) << button;
}

TEST_F(ItemList, ADepreciatedAssetCannotBeDeletedInAnyWay) {
    // The whole box is compared (text, caption and icon), so the button, the key and the toolbar
    // must all end in the very same refusal.
    const Box refusal{"Can't delete the item because this item has already been depreciated", "Change FA Item",
                      IconError};
    openOn("MCH0001", "?DELETE");
    EXPECT_EQ(user.answer(), refusal);
    user.selectRow("MCH0001");
    user.key(Key::Delete);
    EXPECT_EQ(user.answer(), refusal);
    user.toolbar(Command::Delete);
    EXPECT_EQ(user.answer(), refusal);

    user.selectRow("LND0001"); // It has balances without depreciation, so it is the database that keeps it.
    // Unlike MCH0001, this asset gets as far as the confirmation, and the refusal comes only after
    // it.
    user.press("?DELETE");
    user.confirm();
    EXPECT_THAT(user.answer().text, HasSubstr("still in use by transactions"));

    // The counter-case: here the same button and confirmation do remove the row.
    user.selectRow("IT0009");
    user.press("?DELETE");
    user.confirm();
    EXPECT_THAT(user.column("ID"), testing::Not(testing::Contains("IT0009")));
}

TEST_F(ItemList, BalancesAreShownButNeverAddedOrDeleted) {
    openOn("VEH0004", "?BALANCE");
    EXPECT_EQ(user.title(), "Balances for Service van (VEH0004)");
    EXPECT_THAT(user.column("Addition1"), ElementsAre("38,500.00", "0.00"));
    user.press("?INSERT");
    EXPECT_EQ(user.answer().text, "Records cannot be added here.");
    user.press("?DELETE");
    EXPECT_EQ(user.answer().text, "Records cannot be deleted here.");

    // Period 2 opens with what period 1 added: 38,500.00 x 0.8 = 30,800.00 in the second currency,
    // and 38,500.00 x 0.78125 = 30,078.125 for tax, shown rounded as 30,078.13.
    user.selectRow("2");
    user.press("?CHANGE");
    EXPECT_EQ(user.text("?FAB:PERIODID"), "2");
    EXPECT_EQ(user.text("?FAB:BEGINVALUE2"), "30,800.00");
    EXPECT_EQ(user.text("?FAB:BEGINVALUETAX2"), "30,078.13");
    user.press("?OK");
    EXPECT_THAT(user.column("Period ID"), ElementsAre("1", "2"));
}

TEST_F(ItemList, HistoryHasHeadersAndTransferLinesButNothingVoidOrUnsaved) {
    // The header is the only draft, so the second insert finds its keys by Draft = 1. The asset is
    // named only on the line, not on the header.
    database.execute(
        "insert into FA_Trans (TrType, PeriodID, Draft) values ('TRF', 2, 1);"
        "insert into FA_TransDtl (SiteID, Sys, FA_ID) select SiteID, Sys, 'FUR0003' from FA_Trans where Draft = 1");
    openOn("FUR0002", "?HISTORY");
    EXPECT_EQ(user.control("?SORTLIST").choices.back(), "New Caretaker");
    user.choose("?SORTLIST", "Manual Ref.");
    user.press("?SORTBUTTON");
    EXPECT_THAT(user.column("Type Description"), ElementsAre("Opening balance", "Transfer", "Sale or scrapping"));
    EXPECT_THAT(user.column("New Department"), ElementsAre("", "FIN", ""));
    EXPECT_THAT(user.column("A"), ElementsAre("~yes3.ico", "", "~yes3.ico"));

    // The draft transfer inserted above names this asset, yet only its opening balance is listed.
    openOn("FUR0003", "?HISTORY");
    EXPECT_THAT(user.column("Type Description"), ElementsAre("Opening balance"));
    openOn("FUR0005", "?HISTORY");
    EXPECT_THAT(user.rows(), IsEmpty());
}

TEST_F(ItemList, AComponentMustBeAnAssetAndLeavesTheAssemblyInPlace) {
    openOn("MCH0003", "?BOM");
    user.key(Key::Insert);
    // An unknown ID opens the asset list to pick from. Leaving that list without a pick does not
    // satisfy the field, so ?OK opens it again, and the pick then completes the insert.
    user.enter("?FAB1:FA_ID", "NONE");
    EXPECT_EQ(user.title(), "FA Item");
    user.press("?EXIT");
    user.press("?OK");
    user.pick("MCH0006");
    EXPECT_THAT(user.rows(), ElementsAre("MCH0004|1", "MCH0005|2", "MCH0006|0"));

    // A second insert must still start from the assembly MCH0003, not from the component MCH0006
    // that was picked last.
    user.toolbar(Command::Insert);
    EXPECT_EQ(user.text("?FAB1:PARENTID"), "MCH0003");
}

} // namespace
} // namespace kestrova::test

/*
 * Sells or scraps assets through the disposal form and follows the effect on quantity, book value
 * and journal. The fixture records the books before a test begins, so that a disposal which is
 * posted and then fully taken back can be compared with that starting point. The remaining tests
 * cover which assets are accepted, how much of one may go, and who has to approve. Approvers
 * follow from the book value that leaves, not from the price obtained.
 */
#include "transaction_test.h"

namespace kestrova::test {
namespace {

struct Disposals : TransactionTest {
    void openDisposalOf(const std::string& asset) {
        openNew(TFADISPOSAL, "Sale or scrapping");
        user.enter("?FAT:FA_ID", asset);
    }

    /// Twelve scanners, bought this month for 5,400 dollars.
    std::string scanners() {
        // Gives quantity, disposed flag and book value in one text: 9|0|4050 after three of the
        // twelve are sold, 0|1|0 after all of them.
        return database.rows("select trim_scale(FA_Item.Qty), Disposed, trim_scale(NetBookValue1) from FA_Item"
                             " join VFA_Balance using (FA_ID) where FA_ID = 'IT0006'")[0];
    }

    // Expects the disposal to be posted and selected in its list. The steps undo one another in
    // order: unpost, unapprove, then delete, which must leave the books as they were.
    void expectSoundBooksAndTakeBack() {
        expectSoundBooks();
        user.press("?POST");
        user.press("?CHANGE");
        pressApprovalOf("ADMIN");
        EXPECT_TRUE(user.enabled("?FAT:QTY"));
        user.press("?OK");
        user.press("?DELETE");
        user.confirm();
        EXPECT_EQ(books(), before);
    }

    // Initialised with the fixture, and so before the first step of the test body.
    const std::vector<std::string> before = books();
};

TEST_F(Disposals, TakePartOfAnAssetAtAGainAndGiveItBack) {
    openDisposalOf("IT0006");
    EXPECT_EQ(user.text("?FAT:QTY"), "12.00");
    user.enter("?FAT:QTY", "3");
    // Opening the asset lookup and leaving it must not reset the quantity of 3, which the stored
    // row confirms below.
    user.press("?FAT:FA_ID:CL");
    user.key(Key::Escape);
    enterAmount("GBP", "1000");
    EXPECT_EQ(user.text("?DISPVAL2"), "1,200.0000");
    user.press("?OK");
    // NetAmt1 holds the book value of the whole asset, 5,400, although just 3 of 12 are sold.
    EXPECT_EQ(newest("trim_scale(Qty), trim_scale(NetAmt1), trim_scale(NetAmt2Tax)"), "3|5400|4218.75");

    user.press("?APPROVE");
    post();
    EXPECT_EQ(scanners(), "9|0|4050");
    // The part sold is worth 5400 x 3 / 12 = 1350. 1,000 GBP brings in 1,500, which leaves a gain
    // of 150; in the second currency 1200 - 1080 = 120.
    EXPECT_THAT(newestJournal(), ElementsAre("FA_Sales|D|1500|1200", "FA_Asset|C|1350|1080", "FA_GainLoss|C|150|120"));
    expectSoundBooksAndTakeBack();
}

TEST_F(Disposals, TakeAWholeAssetAtALossAndGiveItBack) {
    // With this set, OK approves as well as saves, so the test presses no Approve.
    GLO.FAIMMEDIATEAPPROVE = 1;
    openDisposalOf("IT0006");
    enterAmount("USD", "400");
    user.press("?OK");
    post();
    EXPECT_EQ(scanners(), "0|1|0");
    // 5400 - 400 = 5000 is lost, and 4320 - 320 = 4000 in the second currency.
    EXPECT_THAT(newestJournal(), ElementsAre("FA_GainLoss|D|5000|4000", "FA_Sales|D|400|320", "FA_Asset|C|5400|4320"));
    expectSoundBooksAndTakeBack();
}

TEST_F(Disposals, NeedAnUndepreciatedAssetInService) {
    openDisposalOf("UNKNOWN");
    user.key(Key::Escape);
    EXPECT_EQ(user.text("?FAT:FA_ID") + user.text("?FAT:QTY"), "UNKNOWN0.00");
    user.type("?FAT:FA_ID", "IT");
    user.press("?FAT:FA_ID:CL");
    user.key(Key::Escape);
    ASSERT_EQ(user.title(), "New Disposal"); // The lookup that was left does not come back.

    // Not added, disposed of, and of another entity.
    for (const char* asset : {"MCH0010", "IT0004", "VEH0005"}) {
        // A good asset goes in first, so that the refused one has an asset and a value to clear.
        user.enter("?FAT:FA_ID", "IT0006");
        user.enter("?FAT:FA_ID", asset);
        EXPECT_EQ(user.text("?FAT:FA_ID") + user.text("?FAT:NETAMT1"), "0.0000") << asset;
    }
    force("update FA_Balance set Depr2 = 1 where FA_ID = 'IT0006'");
    user.enter("?FAT:FA_ID", "IT0006");
    EXPECT_EQ(
        user.answer(),
        refusal("Cannot choose this FA ID, because depreciation journal for this period or next period are created.",
                "Warning"));
    EXPECT_EQ(user.text("?FAT:FA_ID"), "");
}

TEST_F(Disposals, AreNotApprovedForMoreThanTheAssetHolds) {
    const Box tooMany = refusal("Cannot approve because quantity of this item larger than quantity in master item");
    GLO.FAIMMEDIATEAPPROVE = 1;
    openDisposalOf("IT0006");
    user.enter("?FAT:QTY", "13");
    enterAmount("USD", "0");
    user.press("?OK");
    EXPECT_EQ(user.answer(), refusal("Minimum Quantity is 1 and Maximum Quantity is 12"));
    // The message about the quantity does not undo the save: the disposal can still be approved or
    // changed.
    user.press("?APPROVE");
    EXPECT_EQ(user.answer(), tooMany);

    user.press("?CHANGE");
    user.enter("?FAT:QTY", "12");
    // The 12 that were allowed a moment ago are now one too many, so approval has to compare with
    // the current quantity.
    force("update FA_Item set Qty = 11 where FA_ID = 'IT0006'");
    pressApprovalOf("ADMIN");
    EXPECT_EQ(user.answer(), tooMany);
    EXPECT_EQ(newest("Approved"), "0");
}

TEST_F(Disposals, TakeFurtherApprovalsAfterTheOneThatWasEnough) {
    GLO.FAIMMEDIATEAPPROVE = 1;
    openDisposalOf("IT0006");
    enterAmount("USD", "400");
    user.press("?OK");
    ASSERT_EQ(scanners(), "0|1|0");

    openList(TFADISPOSAL, "IT0006", "ANNA");
    user.press("?APPROVE");
    openForm(TFADISPOSAL, "IT0006", "BEN");
    pressApprovalOf("BEN");
    EXPECT_EQ(user.text("?APPROVE"), "&Unapprove");
    // The column list is SQL text on FA_Trans, so a subquery can refer to its row. Three approvals
    // are counted, but the asset is taken once.
    EXPECT_EQ(newest("(select sum(a.Approved) from FA_TransApproval a where a.Sys = FA_Trans.Sys)"), "3");
    EXPECT_EQ(scanners(), "0|1|0");
    expectSoundBooks();
}

TEST_F(Disposals, FollowAChangedAssetWithNewApproversAtOnce) {
    openForm(TFADISPOSAL, "VEH0003");
    EXPECT_EQ(user.text("?DISPVAL2"), "10,000.0000");
    // The new asset's 420,000 calls for ANNA and ADMIN, and the list shows them before OK is
    // pressed.
    user.enter("?FAT:FA_ID", "LND0001");
    EXPECT_EQ(user.text("?FAT:NETAMT1"), "420,000.0000");
    EXPECT_THAT(user.column("ApproverID", "?APPROVER:LIST"), ElementsAre("ANNA", "ADMIN"));

    user.enter("?FAT:FA_ID", "UNKNOWN");
    user.key(Key::Escape);
    user.enter("?FAT:QTY", "1");
    user.press("?OK");
    EXPECT_EQ(user.answer().text, "The record refers to something that is not among the asset items.");
}

/// MCH0001 has depreciated since it was bought. Its balances have been carried into this month, period 2, and not yet
/// into the next, which a user may already enter while this one is open.
TEST_F(Disposals, ShowAndStoreTheBookValueOfTheAssetInTheirPeriod) {
    // Two book values, then the two for tax. The pairs convert at different rates: 137,690 x 0.8 =
    // 110,152, but 123,171.05 x 0.78125 = 96,227.38.
    const std::vector<std::string> bookValue{"137,690.0000", "110,152.0000", "123,171.0500", "96,227.3800"};
    for (const int period : {2, 3}) {
        signOn("ANNA");
        GLO.CURRENTPERIOD = period;
        user.open(TFADISPOSAL);
        user.press("?INSERT");
        user.enter("?FAT:TRDATE",
                   database.value(fmt::format(
                       "select to_char(StartDate, 'DD-MM-YYYY') from KVPeriod where PeriodID = {}", period)));
        user.choose("?FATRTYPE", "Sale or scrapping");
        user.enter("?FAT:FA_ID", "MCH0001");
        EXPECT_EQ((std::vector{user.text("?FAT:NETAMT1"), user.text("?FAT:NETAMT2"), user.text("?FAT:NETAMT1TAX"),
                               user.text("?FAT:NETAMT2TAX")}),
                  bookValue)
            << period;
        // The price stays below 100,000 while the book value is above it, so the approvers checked
        // below show which of the two counts.
        enterAmount("USD", "90000");
        user.press("?OK");
        EXPECT_EQ(newest("PeriodID, trim_scale(NetAmt1), trim_scale(NetAmt2), trim_scale(NetAmt1Tax), "
                         "trim_scale(NetAmt2Tax)"),
                  fmt::format("{}|137690|110152|123171.05|96227.38", period));
        // The rule for 100,000 and more: ANNA, and after her ADMIN.
        EXPECT_EQ(database.rows("select ApproverID from FA_TransApproval where Sys = (select max(Sys) from FA_Trans)"
                                " order by ApproverNo"),
                  (std::vector<std::string>{"ANNA", "ADMIN"}))
            << period;
        user.key(Key::Escape);
    }
    expectSoundBooks();
}

} // namespace
} // namespace kestrova::test

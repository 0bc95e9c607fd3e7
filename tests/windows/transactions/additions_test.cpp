/*
 * Takes additions through their whole life: entry, approval by one or more users, posting to the
 * ledger, and each step back. The steps depend on each other, so posting follows the last
 * approval, and a posted addition must be unposted, then unapproved, before it can be deleted.
 * Tests act through the form and the list, then compare the stored row, the approvals and the
 * journal. Some change the database behind an open window to see whether the next action notices.
 */
#include "transaction_test.h"

namespace kestrova::test {
namespace {

using Additions = TransactionTest;

// trim_scale drops trailing zeros, so amounts compare as 15000 whatever scale the column has.
constexpr const char* Amounts =
    "trim_scale(NetAmt1), trim_scale(NetAmt2), trim_scale(NetAmt1Tax), trim_scale(NetAmt2Tax)";

TEST_F(Additions, GoFromEntryToTheLedgerAndAllTheWayBack) {
    // A snapshot to compare with at the end, when every step has been undone.
    const auto before = books();
    openNew(TFA_ADDITION, "Purchase, numbered by hand");
    EXPECT_EQ(user.title(), "New Addition");
    // This type takes its number by hand, so OK without one only moves the focus to that field.
    user.press("?OK");
    EXPECT_EQ(user.focus(), "?FAT:TRNO");
    // The apostrophe checks that the number survives quoting in each statement that uses it, down
    // to the log query at the end.
    user.enter("?FAT:TRNO", "O'N-1");
    user.press("?FAT:FA_ID:CL");
    user.pick("MCH0010");
    EXPECT_EQ(user.text("?FADESC"), "Pallet wrapper");
    enterAmount("GBP", "10000");
    EXPECT_EQ(user.text("?FAT:NETAMT2TAX"), "12,500.0000");
    user.press("?OK");
    EXPECT_THAT(user.selectedRow(listName()), HasSubstr("|O'N-1|2|"));
    // 10,000 GBP at 1.5, 1.2, 1.6 and 1.25 gives the two book amounts and then the two tax
    // amounts.
    EXPECT_EQ(newest(Amounts), "15000|12000|16000|12500");

    // Approval is sequential, so BEN is refused until ANNA has approved.
    openList(TFA_ADDITION, "O'N-1", "BEN");
    user.press("?APPROVE");
    EXPECT_EQ(user.answer(), refusal("Access denied !|Another user must approve first."));

    openForm(TFA_ADDITION, "O'N-1", "ANNA");
    EXPECT_EQ(user.text("?STRING14"), "Sequential, No Group");
    pressApprovalOf("ANNA");
    EXPECT_EQ(user.text("?APPROVE"), "&Unapprove");
    EXPECT_FALSE(user.enabled("?FAT:NETAMT"));
    user.press("?CANCEL");
    // Once her part is done, ANNA can neither post nor void, nor approve a second time.
    EXPECT_FALSE(user.enabled("?VOID") || user.enabled("?POST") || user.enabled("?APPROVE"));

    // BEN's approval is the last one needed, and posting becomes possible.
    openList(TFA_ADDITION, "O'N-1", "BEN");
    user.press("?APPROVE");
    post();
    EXPECT_EQ(user.text("?POST"), "&Unpost");
    // Debit and credit are equal in both currencies. The journal takes the book amounts 15000 and
    // 12000, not the tax amounts.
    EXPECT_THAT(newestJournal(), ElementsAre("FA_Asset|D|15000|12000", "FA_Temp|C|15000|12000"));
    expectSoundBooks();

    // An approval cannot be taken back while the addition is posted, so it is unposted first. The
    // same button does that, and the journal lines disappear.
    user.press("?CHANGE");
    pressApprovalOf("BEN");
    EXPECT_EQ(user.answer(), refusal("Access denied !|Cannot unapprove posted transaction."));
    user.press("?CANCEL");
    user.press("?POST");
    EXPECT_THAT(newestJournal(), IsEmpty());
    // Unposted is not enough for deletion, because both approvals still stand.
    user.press("?DELETE");
    EXPECT_EQ(user.answer(), refusal("Cannot delete approved transaction"));

    openForm(TFA_ADDITION, "O'N-1");
    // Approvals come off in reverse order: ANNA's is held by BEN's, which was given after it.
    pressApprovalOf("ANNA");
    EXPECT_EQ(user.answer(), refusal("Access denied !|Another user must unapprove first."));
    pressApprovalOf("BEN");
    pressApprovalOf("ANNA");
    EXPECT_TRUE(user.enabled("?FAT:NETAMT"));
    // The amount can be edited again, but the type and the rate period stay locked on a saved
    // addition.
    EXPECT_FALSE(user.enabled("?APPROVE") || user.enabled("?FATRTYPE") || user.enabled("?FAT:XRPERIOD"));
    user.press("?CANCEL");
    user.press("?DELETE");
    user.confirm();
    // Nothing of the addition may remain in the books. Only the log below still tells of it, with
    // one line for each step back.
    EXPECT_EQ(books(), before);
    EXPECT_THAT(database.rows("select EventStr from KVExceptionLog where EventStr like '%O''N-1%' order by Sys"),
                ElementsAre("O'N-1 unposted by BEN", "Supervisor (ADMIN) unapproves transaction no O'N-1",
                            "Supervisor (ADMIN) unapproves transaction no O'N-1",
                            "Addition O'N-1 of type ADDM deleted by ADMIN"));
}

TEST_F(Additions, AreApprovedFromTheListOnlyAsItShowsThem) {
    openNew(TFA_ADDITION, "Purchase");
    user.enter("?FAT:FA_ID", "MCH0010");
    enterAmount("GBP", "1000");
    user.press("?OK");
    user.selectRow("MCH0010", listName());
    // Changes the row after the list has shown it, as another user might. The approval must be
    // refused, since it would cover a quantity that was not on the screen.
    database.execute("update FA_Trans set Qty = 2 where FA_ID = 'MCH0010'");
    user.press("?APPROVE");
    EXPECT_THAT(user.answer().text, HasSubstr("changed since it was shown"));
    EXPECT_EQ(database.value("select count(*) from FA_TransApproval join FA_Trans t using (SiteID, Sys)"
                             " where FA_ID = 'MCH0010' and FA_TransApproval.Approved = 1"),
              "0");
    // Selecting the row again after the refusal is enough for the same button to work.
    user.selectRow("MCH0010", listName());
    user.press("?APPROVE");
    EXPECT_EQ(database.value("select count(*) from FA_TransApproval join FA_Trans t using (SiteID, Sys)"
                             " where FA_ID = 'MCH0010' and FA_TransApproval.Approved = 1"),
              "1");
    expectSoundBooks();
}

TEST_F(Additions, ThatAreVoidCanOnlyBeLookedAt) {
    const auto before = books();
    openForm(TFA_ADDITION, "FUR0005");
    EXPECT_FALSE(user.enabled("?FAT:NETAMT") || user.enabled("?FATRTYPE"));
    // OK only closes the form of a void addition, and the books stay as they were.
    user.press("?OK");
    EXPECT_EQ(books(), before);
}

TEST_F(Additions, OfAnOpeningBalanceBringTheirDepreciationAndMayBeApprovedAtOnce) {
    // With this setting, saving also approves, which is why Approved is already 1 below without a
    // press of ?APPROVE.
    GLO.FAIMMEDIATEAPPROVE = 1;
    openNew(TFA_ADDITION, "Purchase");
    EXPECT_FALSE(user.visible("?GROUPACCDEPR"));
    // The depreciation fields are hidden for a purchase and can be filled in only after this
    // choice.
    user.choose("?FATRTYPE", "Opening balance");
    user.enter("?FAT:FA_ID", "FUR0006");
    enterAmount("USD", "5000");
    user.enter("?FAT:ACCDEPR1", "1000");
    user.enter("?FAT:ACCDEPRTAX1", "2000");
    // The first OK does not save: an opening balance needs its date of acquisition, and the focus
    // goes there.
    user.press("?OK");
    EXPECT_EQ(user.focus(), "?FAT:DATE_ACQUIRED");
    user.enter("?FAT:DATE_ACQUIRED", "01-03-2019");
    user.press("?OK");
    // The number is given by the program and starts with OPEN. Second-currency values follow at
    // 0.8: 1000 becomes 800 and 2000 becomes 1600.
    EXPECT_EQ(newest("left(TrNo, 4), Approved, trim_scale(AccDepr2), trim_scale(AccDeprTax2)"), "OPEN|1|800|1600");
    post();
    expectSoundBooks();
}

TEST_F(Additions, OfAnOpeningBalanceAreAcquiredByTheirDate) {
    openNew(TFA_ADDITION, "Purchase");
    user.choose("?FATRTYPE", "Opening balance");
    user.enter("?FAT:FA_ID", "FUR0006");
    enterAmount("USD", "5000");
    user.enter("?FAT:TRDATE", "10-12-2026");
    // One day after the transaction date is refused, both on leaving the field and again on OK.
    // The same day, entered further down, is accepted.
    user.enter("?FAT:DATE_ACQUIRED", "11-12-2026");
    EXPECT_EQ(user.answer(), refusal("Date Acquired must not be after the transaction date"));
    EXPECT_EQ(user.focus(), "?FAT:DATE_ACQUIRED");
    user.press("?OK");
    EXPECT_EQ(user.answer(), refusal("Date Acquired must not be after the transaction date")) << "nor on OK";
    EXPECT_EQ(user.focus(), "?FAT:DATE_ACQUIRED");
    user.enter("?FAT:DATE_ACQUIRED", "10-12-2026");
    user.press("?OK");
    // Dates are typed day first, so 10-12-2026 is stored as 2026-12-10.
    EXPECT_EQ(newest("left(TrNo, 4), Date_Acquired"), "OPEN|2026-12-10");
    expectSoundBooks();
}

TEST_F(Additions, AreApprovedAtOnceOnlyAsTheyWereSaved) {
    GLO.FAIMMEDIATEAPPROVE = 1;
    // Another desk changes the row while the saved form reads the rule, between the save and the approval.
    database.execute("alter function dba.GetPK_Approval rename to rule_of;"
                     "create function dba.GetPK_Approval(p_site bpchar, p_sys integer, p_app bpchar)"
                     " returns integer language plpgsql as $$ begin"
                     " update dba.FA_Trans set Date_Acquired = '2001-02-03' where SiteID = p_site and Sys = p_sys;"
                     " return dba.rule_of(p_site, p_sys, p_app); end $$");
    openNew(TFA_ADDITION, "Purchase");
    user.enter("?FAT:FA_ID", "MCH0010");
    enterAmount("GBP", "1000");
    user.press("?OK");
    EXPECT_THAT(user.answer().text, HasSubstr("changed since it was shown"));
    // The save itself stands and keeps the other desk's date. Only the approval is left out.
    EXPECT_EQ(newest("Approved, Date_Acquired"), "0|2001-02-03");
    EXPECT_EQ(database.value("select count(*) from FA_TransApproval where Approved = 1 and Sys = " + newest("Sys")),
              "0");
    expectSoundBooks();
}

TEST_F(Additions, NeedAFreeAssetOfTheTypesEntityAQuantityAndACurrency) {
    openNew(TFA_ADDITION, "Purchase");
    // Unknown, added, of another entity, and named by an addition that waits.
    for (const char* asset : {"NO'NE", "MCH0001", "IT0010", "MCH0009"}) {
        // A refused asset is cleared together with its description, and the focus stays, so the
        // next one can be entered straight away.
        user.enter("?FAT:FA_ID", asset);
        EXPECT_EQ(user.text("?FAT:FA_ID") + user.text("?FADESC"), "") << asset;
        EXPECT_EQ(user.focus(), "?FAT:FA_ID");
    }
    user.press("?OK");
    EXPECT_EQ(user.focus(), "?FAT:FA_ID");

    // Its only addition is void.
    user.enter("?FAT:FA_ID", "FUR0005");
    // The asset is accepted, so OK moves on to the next thing missing, the currency.
    user.press("?OK");
    EXPECT_EQ(user.focus(), "?CURRENCYID");
    // The currency is still empty, yet OK now reports the quantity: it is checked first.
    user.enter("?FAT:QTY", "0");
    user.press("?OK");
    EXPECT_EQ(user.answer(), refusal("Minimum Quantity is 1"));
    EXPECT_EQ(user.focus(), "?FAT:QTY");
}

TEST_F(Additions, StayWhileTheirAssetIsUsedOrDepreciated) {
    openList(TFA_ADDITION, "IT0006");
    // This addition starts out posted, so the press unposts it. Otherwise unapproving would be
    // refused for being posted, and the check for use would not be reached.
    user.press("?POST");
    // Names the asset on a line of a transaction that is itself not yet approved. Even that counts
    // as use.
    database.execute("insert into FA_TransDtl (SiteID, Sys, FA_ID)"
                     " select SiteID, Sys, 'IT0006' from FA_Trans where TransCode = 20 and Approved = 0");
    user.press("?CHANGE");
    pressApprovalOf("ANNA");
    EXPECT_EQ(user.answer(), refusal("Cannot unapprove because this item has been used in other transactions!"));
    user.press("?CANCEL");
    post();

    // A single unit of tax depreciation in the second currency is enough to hold the addition.
    force("update FA_Balance set DeprTax2 = 1 where FA_ID = 'IT0006'");
    user.press("?POST");
    EXPECT_EQ(user.answer(), refusal("Cannot unpost because this item has already been depreciated!"));
    // The button has just refused to unpost, so the flag is cleared directly to reach the same
    // check in unapproving.
    force("update FA_Trans set Posted = 0 where FA_ID = 'IT0006'");
    user.press("?CHANGE");
    pressApprovalOf("ANNA");
    EXPECT_EQ(user.answer(), refusal("Cannot unapprove because this item has already been depreciated!"));
}

TEST_F(Additions, AreApprovedOnlyForAnAssetThatNoOtherHasAdded) {
    // Two of three have approved it, which has added the asset; the third may still join them.
    openList(TFA_ADDITION, "VEH0006");
    user.press("?APPROVE");
    // The button is off once this user's own approval is given. That the asset had already been
    // added, by this same addition, did not stand in the way.
    EXPECT_FALSE(user.enabled("?APPROVE"));

    user.selectRow("MCH0008", listName());
    // The damages add up: FA_ID is still null when the number becomes ':7', and the answer is then
    // about the number, so that is checked before the asset.
    for (const auto& [damage, text] :
         {std::pair{"FA_ID = 'MCH0001'", "Cannot approve because this item has been added by a previous transaction"},
          {"FA_ID = null", "Cannot approve transaction with missing Fixed Asset Item ID"},
          {"TrNo = ':7'", "Cannot approve transaction with malformed transaction number (:nnn...)"}}) {
        force(fmt::format("update FA_Trans set {} where TrManualRef = 'Invoice 55377'", damage));
        user.press("?APPROVE");
        EXPECT_EQ(user.answer(), refusal(text));
    }
}

TEST_F(Additions, FromInventoryKeepTheirHeaderAndWaitForTheirDocument) {
    openList(TFA_ADDITION);
    EXPECT_THAT(user.column("FA ID", listName()), ElementsAre("IT0006", "VEH0006", "FUR0005", "MCH0008", "MCH0009"));
    // Additions that come from inventory have a tab of their own, where they can be changed but
    // neither inserted nor deleted.
    user.turnTo("?SYSTEM:TAB");
    EXPECT_THAT(user.column("FA ID", listName()), ElementsAre("IT0007"));
    EXPECT_FALSE(user.enabled("?INSERT") || user.enabled("?DELETE"));

    user.press("?CHANGE");
    // Approves, and the next press takes it back, so that the fields can be checked in their
    // unapproved state. The third press approves again, as posting needs it.
    pressApprovalOf("ADMIN");
    user.press("?APPROVE");
    EXPECT_TRUE(user.enabled("?FAT:QTY") && user.enabled("?FAT:TRMANUALREF"));
    EXPECT_FALSE(user.enabled("?FAT:NETAMT") || user.enabled("?FAT:TRDATE") || user.enabled("?FAT:LINENOMANUALREF2"));
    user.press("?APPROVE");
    user.press("?OK");

    // The receiving document is found through the addition's number on its line. It is not posted
    // yet, so the addition has to wait.
    database.execute("insert into INTransHdr (SiteID, Sys, TransCode) values ('HQ', 1, 1);"
                     "insert into INTransDtl select 'HQ', 1, TrNo from FA_Trans where FA_ID = 'IT0007'");
    user.press("?POST");
    EXPECT_EQ(user.answer(), refusal("IN Receving must be posted first", "Warning"));
    // The document is now posted, but the renamed column makes the query for it fail. The error
    // must be shown and the posting stopped, with the list still open.
    database.execute("update INTransHdr set Posted = 1; alter table INTransDtl rename FA_No to Lost");
    user.press("?POST");
    EXPECT_EQ(user.answer().caption, "File Error");
    EXPECT_EQ(user.title(), "Addition");
    // With the column back, the same addition posts without being opened or approved again.
    database.execute("alter table INTransDtl rename Lost to FA_No");
    post();
    EXPECT_EQ(user.text("?POST"), "&Unpost");
}

} // namespace
} // namespace kestrova::test

/*
 * Drives the list of additions as a user would, and compares the buttons offered, the boxes shown
 * and the rows left in the database with what is expected. A scenario signs on through openList,
 * or reopens the list with user.open after changing a global that narrows it. Several scenarios
 * change the database while the list or its question is already open, so the window has to notice
 * at the moment it acts.
 */
#include "transaction_test.h"

namespace kestrova::test {
namespace {

struct TransactionList : TransactionTest {
    /// The buttons that are on.
    std::string offered() const {
        // The names are joined in the order of this array, so expected strings must follow it,
        // with ?VOID ahead of ?POST. A button that is visible but disabled is left out, and a row
        // without buttons gives an empty string.
        std::string names;
        for (const char* button : {"?INSERT", "?CHANGE", "?DELETE", "?VOID", "?POST", "?PRINT", "?APPROVE"})
            if (user.enabled(button) && user.visible(button))
                names += button;
        return names;
    }
};

TEST_F(TransactionList, OffersWhatTheRowAndThePeriodAllow) {
    openList(TFA_ADDITION);
    // The second value is what follows the three buttons common to these rows: FUR0005 must offer
    // exactly "?INSERT?CHANGE?DELETE". The element type is deduced from the first pair, which is
    // why that one spells std::pair.
    for (const auto& [asset, buttons] : {std::pair{"IT0006", "?POST?PRINT"},
                                         {"VEH0006", "?POST?PRINT?APPROVE"},
                                         {"FUR0005", ""},
                                         {"MCH0008", "?PRINT?APPROVE"},
                                         {"MCH0009", "?VOID?PRINT?APPROVE"}}) {
        user.selectRow(asset, listName());
        EXPECT_EQ(offered(), std::string("?INSERT?CHANGE?DELETE") + buttons) << asset;
    }

    // The list is opened again without openList, which would also sign on anew.
    GLO.CURRENTPERIOD = 1;
    user.open(TFA_ADDITION);
    EXPECT_EQ(offered(), "?CHANGE?PRINT");
    // Turning to another tab and back must not switch on what the period has switched off.
    user.turnTo("?SYSTEM:TAB");
    user.turnTo("?MANUAL:TAB");
    EXPECT_EQ(offered(), "?CHANGE?PRINT");
    user.press("?CHANGE");
    EXPECT_FALSE(user.enabled("?OK") || user.enabled("?APPROVE") || user.enabled("?INSERT"));
}

TEST_F(TransactionList, KeepsToTheUsersSitesEntitiesAndTypes) {
    database.execute("delete from FA_TRTypeUsers where TrType = 'ADD' and LoginID = 'ADMIN'");
    user.open(TFA_ADDITION);
    EXPECT_THAT(user.column("Type", listName()), ElementsAre("ADDT", "ADDP"));
    // The limits add up, because none is taken back: two rows without type ADD, one within the
    // site, none within the entity as well.
    GLO.SITEID2 = "HQ";
    user.open(TFA_ADDITION);
    EXPECT_THAT(user.column("Type", listName()), ElementsAre("ADDT"));
    GLO.ENTITY2 = "MFG";
    user.open(TFA_ADDITION);
    EXPECT_THAT(user.rows(listName()), IsEmpty());
    // An empty list still lets a transaction be entered.
    user.press("?INSERT");
    EXPECT_THAT(user.control("?FATRTYPE").choices, ElementsAre("Purchase, numbered by hand", "Opening balance"));
}

TEST_F(TransactionList, PrintsOnceWithThePrintRightAndAgainOnlyWithReprint) {
    constexpr access::RightsMask Access = 1, Print = 64, Reprint = 256;
    signOn("ANNA");
    grant("TFA_Addition", Access | Print);
    openList(TFA_ADDITION, "MCH0009", "ANNA");
    EXPECT_EQ(offered(), "?PRINT");
    // Kept for the last check, where the same button must carry another caption on a printed row.
    const std::string firstCaption = user.text("?PRINT");
    user.press("?PRINT");
    user.reply("printed");
    EXPECT_THAT(user.selectedRow(listName()), HasSubstr("~print.ico"));
    EXPECT_EQ(offered(), "");

    // This mask is 1 + 256 = 257 and lacks the Print bit, so the unprinted MCH0008 offers nothing
    // while the printed MCH0009 can be printed again.
    grant("TFA_Addition", Access | Reprint);
    openList(TFA_ADDITION, "MCH0008", "ANNA");
    EXPECT_EQ(offered(), "");
    user.selectRow("MCH0009", listName());
    EXPECT_EQ(offered(), "?PRINT");
    EXPECT_NE(user.text("?PRINT"), firstCaption);
}

TEST_F(TransactionList, VoidsOnlyWhatNobodyHasApprovedMeanwhile) {
    const std::string state = "select Void_, ChangeUser from FA_Trans where FA_ID = 'MCH0009'";
    // Flips the approval, 1 - 0 = 1 and then 1 - 1 = 0, so the same statement approves at its
    // first run and withdraws at its second.
    const std::string annaApproves = "update FA_TransApproval a set Approved = 1 - a.Approved from FA_Trans t"
                                     " where t.Sys = a.Sys and FA_ID = 'MCH0009' and ApproverID = 'ANNA'";
    openList(TFA_ADDITION, "MCH0009");
    user.press("?VOID");
    EXPECT_EQ(user.answer(),
              (Box{"Are you sure want to void this record?|Voided record cannot be restored", "Void", IconQuestion}));
    user.press("?VOID");
    // The approval arrives between the question and its confirmation, so a check made before
    // asking would not catch it.
    database.execute(annaApproves);
    user.confirm();
    EXPECT_THAT(user.answer().text, HasSubstr("cannot be voided"));
    // A void that went through would have left "1|ADMIN", as it does below.
    EXPECT_THAT(database.rows(state), ElementsAre("0|ANNA"));
    EXPECT_FALSE(user.enabled("?VOID"));

    database.execute(annaApproves);
    user.toolbar(Command::Refresh);
    user.press("?VOID");
    user.confirm();
    EXPECT_THAT(database.rows(state), ElementsAre("1|ADMIN"));
}

TEST_F(TransactionList, LogsADeletionOnlyWhenTheRowWasThereToDelete) {
    const std::string logged = "select count(*) from KVExceptionLog where EventStr like '%deleted by%'";
    openList(TFA_ADDITION, "MCH0009");
    user.press("?DELETE");
    // The row vanishes while the question is open, so the confirmed deletion finds nothing to
    // delete.
    force("delete from FA_Trans where FA_ID = 'MCH0009'");
    user.confirm();
    EXPECT_THAT(user.answer().text, HasSubstr("no longer exists"));
    EXPECT_EQ(database.value(logged), "0");
}

TEST_F(TransactionList, LetsGroupsApproveAndUnapproveInTheirOrder) {
    openList(TFA_ADDITION, "MCH0009");
    user.press("?APPROVE");
    EXPECT_EQ(user.answer(), refusal("Access denied !|Another group must approve first.", "Warning"));
    // The order of the logins matters: ADMIN was refused above because another group comes first.
    for (const char* login : {"BEN", "ANNA", "ADMIN"}) {
        openList(TFA_ADDITION, "MCH0009", login);
        user.press("?APPROVE");
    }
    EXPECT_TRUE(user.enabled("?POST"));
    user.press("?CHANGE");
    // BEN approved first, so his approval cannot be withdrawn while the later ones stand.
    pressApprovalOf("BEN");
    EXPECT_EQ(user.answer(), refusal("Access denied !|Another group must unapprove first.", "Warning"));
}

TEST_F(TransactionList, RefusesToPostOrUnpostWhatTheBooksHaveMovedPast) {
    // IT0006 is already posted, so ?POST means unposting here.
    openList(TFA_ADDITION, "IT0006");
    database.execute("update GLTRHdr set Posted = 1");
    user.press("?POST");
    EXPECT_EQ(user.answer(), refusal("Cannot unpost transaction", "Unpost Transaction"));

    user.selectRow("VEH0006", listName());
    // Posts the row behind the list, which still takes it for unposted when post() goes through
    // the form.
    database.execute("call FA_Post('HQ', " + database.value("select Sys from FA_Trans where FA_ID = 'VEH0006'") +
                     ", 'BEN', 'FA', 0)");
    post();
    EXPECT_THAT(user.answer().text, HasSubstr("posted already"));
    user.press("?POST");

    force("update FA_Balance set Depr1 = 1 where FA_ID = 'MCH0001' and PeriodID = 2");
    user.press("?POST");
    EXPECT_EQ(user.answer().icon, IconWarning);
    // The unchanged title shows that the form with the batches has not opened.
    EXPECT_EQ(user.title(), "Addition");

    // Without the column the check itself fails, which must stop the posting just as found
    // depreciation does.
    database.execute("alter table FA_PeriodDepreciation rename Depr1 to Lost");
    user.press("?POST");
    EXPECT_THAT(user.answer().text, testing::StartsWith("Check depreciation in this period = "));
    EXPECT_EQ(user.title(), "Addition");
}

TEST_F(TransactionList, UnpostsNothingWhenTheDepreciationCannotBeChecked) {
    openList(TFA_ADDITION, "IT0006");
    database.execute("alter table FA_Balance rename Depr1 to Lost");
    user.press("?POST");
    // PostgreSQL folds unquoted names to lower case, so its error speaks of depr1.
    EXPECT_THAT(user.answer().text, HasSubstr("depr1"));
    EXPECT_EQ(database.value("select Posted from FA_Trans where FA_ID = 'IT0006'"), "1");
}

TEST_F(TransactionList, PostsOnlyToABatchOfTheLogin) {
    database.execute("delete from GLBatchUsers where LoginID = 'ADMIN'");
    openList(TFA_ADDITION, "VEH0006");
    user.press("?POST");
    EXPECT_THAT(user.control("?BATCH").choices, IsEmpty());
    // This press reaches the form's own ?POST, which sends the user to the empty batch instead of
    // posting.
    user.press("?POST");
    EXPECT_EQ(user.focus(), "?BATCH");
    user.press("?CANCEL");
    EXPECT_EQ(user.text("?POST"), "&Post");
}

} // namespace
} // namespace kestrova::test

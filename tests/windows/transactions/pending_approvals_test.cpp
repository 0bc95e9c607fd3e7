/*
 * Exercises the list of transactions that wait for the signed-on login, across additions,
 * disposals, adjustments and transfers. The fixture identifies a row by its manual reference, both
 * to read the list and to alter that row in the database behind the window. The tests approve
 * singly or in bulk and compare what left the list with what was stored. Several change a row
 * between showing and approving it, since an approval has to match what was on screen.
 */
#include "support/audit.h"
#include "transaction_test.h"

namespace kestrova::test {
namespace {

using testing::UnorderedElementsAre;

// These four, one of each kind, wait for ADMIN together with Invoice 55377 and More memory. That
// makes the six that later tests count.
constexpr const char* AnAddition = "Goods receipt 418";
constexpr const char* ADisposal = "Trade-in";
constexpr const char* AnAdjustment = "Damaged mast";
constexpr const char* ATransfer = "Move to the second floor";

struct PendingApprovals : TransactionTest {
    // Reads the column from the screen, so the result follows the current search as well as what
    // is waiting.
    std::vector<std::string> shown() { return user.column("Manual Ref."); }

    // Starts with a space so that it can follow a table name or a set clause directly. The
    // reference is put between quotes as it is and must not contain one.
    static std::string where(const std::string& reference) { return " where TrManualRef = '" + reference + "'"; }
};

TEST_F(PendingApprovals, ListWhatWaitsForTheLoginAndApproveInTurn) {
    // This addition needs BEN, ANNA and ADMIN one after the other, which is why ADMIN's first list
    // lacks it. Its asset MCH0009 counts as added only after the third approval, so Added is still
    // 0 at the start of each pass.
    const std::string byGroups = "Invoice 90114";
    openList(TFAPENDINGAPPROVAL);
    EXPECT_EQ(user.title(), "FA Pending Approval for User: ADMIN/Morgan Hale");
    EXPECT_THAT(shown(),
                UnorderedElementsAre("Invoice 55377", AnAddition, ADisposal, AnAdjustment, "More memory", ATransfer));

    for (const char* login : {"BEN", "ANNA", "ADMIN"}) {
        EXPECT_EQ(database.value("select Added from FA_Item where FA_ID = 'MCH0009'"), "0");
        openList(TFAPENDINGAPPROVAL, byGroups, login);
        user.press("?APPROVE");
        EXPECT_THAT(shown(), testing::Not(testing::Contains(byGroups)));
    }
    EXPECT_EQ(database.value("select Added from FA_Item where FA_ID = 'MCH0009'"), "1");

    // The count is taken once, before the presses shorten the list. No row is selected in between,
    // so after an approval the next press has to find another waiting row by itself.
    for (std::size_t left = shown().size(); left > 0; --left)
        user.press("?APPROVE");
    EXPECT_THAT(user.rows("?DTL_LIST"), IsEmpty());
    // Checks two things at once: no transaction is left that is neither approved nor void, and
    // none has BEN or ADMIN as its ChangeUser, so approving does not count as changing.
    EXPECT_EQ(database.value("select count(*) from FA_Trans where Approved + Void_ = 0 or ChangeUser <> 'ANNA'"), "0");
    EXPECT_THAT(auditBooks(database.connection()), IsEmpty());
}

TEST_F(PendingApprovals, ShowWhatBelongsToTheSelectedKind) {
    // The visible parts are joined in this order, so the expected texts below must name them in
    // the same order.
    const std::vector<std::string> parts{"?GLCOACODE",    "?OLDNEW:TAB", "?BOOKVALUE:TAB", "?DTL_LIST",
                                         "?FAINFO:GROUP", "?GROUPADD",   "?GROUPDISP"};
    // The adjustment stands last because the checks after the loop read the fields of the row
    // selected last.
    const std::vector<std::pair<const char*, const char*>> cases{
        {AnAddition, "Addition ?FAINFO:GROUP ?GROUPADD"},
        {ADisposal, "Disposal ?BOOKVALUE:TAB ?FAINFO:GROUP ?GROUPDISP"},
        {ATransfer, "Transfer ?OLDNEW:TAB ?DTL_LIST"},
        {AnAdjustment, "Credit Adjustment ?GLCOACODE ?FAINFO:GROUP ?GROUPDISP"}};
    // Without a caption the second extra field is hidden.
    database.execute("update FA_Setup set TransString2Caption = null");
    openList(TFAPENDINGAPPROVAL);
    for (const auto& [reference, expected] : cases) {
        user.selectRow(reference);
        std::string layout = user.text("?LOC:TRANSNAME");
        for (const std::string& part : parts)
            layout += user.visible(part) ? " " + part : "";
        EXPECT_EQ(layout, expected);
    }
    EXPECT_EQ(user.text("?GLCOALONGDESC"), "Impairment losses");
    EXPECT_EQ(user.text("?FADESC"), "Electric forklift");
    EXPECT_EQ(user.text("?DISPVAL2"), "1,440.00");
    EXPECT_EQ(user.text("?XRTYPETAX"), "TAX");
    EXPECT_EQ(user.control("?FAT:STRING1").prompt, "Project:");
    EXPECT_FALSE(user.visible("?FAT:STRING2"));

    user.selectRow(ATransfer);
    EXPECT_TRUE(user.visible("?FAT:NEWFALOC") && !user.visible("?FAT:NEWCARETAKERID"));
    user.selectRow("FUR0001", "?DTL_LIST");
    // The search narrows the lines to FUR0002. Selecting another transaction and coming back must
    // drop it, or a line of the transfer would stay out of sight.
    user.enter("?LOCATOR", "2");
    EXPECT_THAT(user.column("FA ID", "?DTL_LIST"), ElementsAre("FUR0002"));
    user.selectRow(ADisposal);
    user.selectRow(ATransfer);
    EXPECT_THAT(user.column("FA ID", "?DTL_LIST"), ElementsAre("FUR0001", "FUR0002"));
}

TEST_F(PendingApprovals, RefuseInTheirOwnWords) {
    // The damage piles up, so the cases also fix which refusal comes first. The asset ID is still
    // null when the malformed number is reported, and the quantity is still 2 when the disposed
    // asset is.
    const std::vector<std::tuple<const char*, std::string, const char*>> cases{
        {AnAddition, "update FA_Item set Added = 1 where FA_ID = 'IT0007'",
         "Cannot approve because this item has been added by previous transaction"},
        {AnAddition, "update FA_Trans set FA_ID = null" + where(AnAddition),
         "Cannot approve transaction with missing Fixed Asset Item ID"},
        {AnAddition, "update FA_Trans set TrNo = ':9'" + where(AnAddition),
         "Cannot approve transaction with malformed transaction number (:nnn...)"},
        {ADisposal, "update FA_Trans set Qty = 2" + where(ADisposal),
         "Cannot approve because quantity of this item larger than quantity in master item"},
        {ADisposal, "update FA_Item set Disposed = 1 where FA_ID in ('VEH0002', 'VEH0003', 'FUR0002')",
         "Cannot approve because this item has been disposed by previous transaction"},
        {AnAdjustment, "select", "Cannot approve transaction because this item has been disposed"},
        {ATransfer, "select", R"(Cannot approve transaction because item "FUR0002" has been disposed!)"}};
    // A bare select is a valid statement that changes nothing. It serves the last two cases, whose
    // assets were already disposed of by the update before them.
    openList(TFAPENDINGAPPROVAL);
    for (const auto& [reference, damage, text] : cases) {
        user.selectRow(reference);
        force(damage);
        user.press("?APPROVE");
        EXPECT_EQ(user.answer(), refusal(text));
    }
    EXPECT_EQ(shown().size(), 6U);
}

TEST_F(PendingApprovals, TellOfAChangedRuleOnceAndThenApprove) {
    // Both changes put the transaction under other approvers, one through its amount and one
    // through its lines.
    const std::vector<std::pair<const char*, std::string>> cases{
        {AnAddition, "update FA_Trans set NetAmt1 = 20000" + where(AnAddition)},
        {ATransfer, "delete from FA_TransDtl where FA_ID = 'FUR0001'"}};
    for (const auto& [reference, change] : cases) {
        openList(TFAPENDINGAPPROVAL, reference);
        database.execute(change);
        user.press("?APPROVE");
        EXPECT_EQ(user.answer(), (Box{"Approval list changed, Please approve again!", "Information", IconInfo}));
        EXPECT_EQ(database.value("select Approved from FA_Trans" + where(reference)), "0");
        // The first press approved nothing but took in the new rule, so the second goes through.
        user.press("?APPROVE");
        EXPECT_EQ(database.value("select Approved from FA_Trans" + where(reference)), "1");
    }
}

TEST_F(PendingApprovals, GoByTheRuleThatTheDatabaseChose) {
    openList(TFAPENDINGAPPROVAL, ATransfer);
    // Later transfers of the type go by another set; this one keeps the approvers that were chosen for it.
    database.execute("update FA_TRType set AppSetID = 'ALL' where TrType = 'TRF'");
    // No box may appear here: the change to the type must not count as a changed approval list.
    user.press("?APPROVE");
    EXPECT_EQ(database.value("select Approved from FA_Trans" + where(ATransfer)), "1");
    expectSoundBooks();
}

TEST_F(PendingApprovals, ApproveOnlyWhatWasShown) {
    // These changes leave the approvers alone, so the answer differs from the one about a changed
    // approval list. They touch an amount, the price, the new location and a line of the transfer.
    const std::vector<std::pair<const char*, std::string>> cases{
        {AnAddition, "update FA_Trans set NetAmt1 = NetAmt1 + 1" + where(AnAddition)},
        {ADisposal, "update FA_Trans set NetAmt = NetAmt + 1" + where(ADisposal)},
        {ATransfer, "update FA_Trans set NewFALoc = 'HALL'" + where(ATransfer)},
        {ATransfer, "update FA_TransDtl set Qty = 2 where FA_ID = 'FUR0001'"}};
    for (const auto& [reference, change] : cases) {
        SCOPED_TRACE(change);
        // Opening the list again shows what earlier cases stored, so just the new change is
        // unseen.
        openList(TFAPENDINGAPPROVAL, reference);
        database.execute(change);
        user.press("?APPROVE");
        EXPECT_THAT(user.answer().text, HasSubstr("changed since it was shown"));
        // Counts the marks of single approvers, so that not even one of them slips through.
        EXPECT_EQ(database.value("select count(*) from FA_TransApproval join FA_Trans using (SiteID, Sys)" +
                                 where(reference) + " and FA_TransApproval.Approved = 1"),
                  "0");
    }
    openList(TFAPENDINGAPPROVAL);
    const auto waiting = shown();
    // One changed row holds up the whole run. The list is read again meanwhile, and the second
    // press approves all that it shows.
    database.execute("update FA_Trans set NetAmt1 = NetAmt1 + 1" + where(AnAddition));
    user.press("?APPROVEALL");
    EXPECT_THAT(user.answer().text, HasSubstr("changed since they were shown"));
    EXPECT_EQ(shown(), waiting);
    user.press("?APPROVEALL");
    EXPECT_THAT(shown(), IsEmpty());
    expectSoundBooks();
}

TEST_F(PendingApprovals, ApproveAllTellsHowManyItLeftAndWhereTheReasonsAre) {
    openList(TFAPENDINGAPPROVAL);
    // Meanwhile, on another desk, the assets of a disposal, an adjustment and a transfer go.
    force("update FA_Item set Disposed = 1 where FA_ID in ('VEH0002', 'VEH0003', 'FUR0002')");
    // A transaction that is refused does not stop the others: three of the six are approved and
    // three stay.
    user.press("?APPROVEALL");
    EXPECT_EQ(user.answer(),
              (Box{"3 transactions were not approved.|The Exception Log (Period > Exception Log) says why.",
                   "Approve All", IconWarning}));
    EXPECT_THAT(shown(), UnorderedElementsAre(ADisposal, AnAdjustment, ATransfer));
    EXPECT_EQ(database.value("select count(*) from KVExceptionLog where Submenu = 'Approve All' and EventStr like"
                             " '% was not approved. %'"),
              "3");

    // VEH0003 belongs to the disposal and FUR0002 to the transfer. With these back, the adjustment
    // is the one refusal left, and the message turns to the singular.
    force("update FA_Item set Disposed = 0 where FA_ID in ('VEH0003', 'FUR0002')");
    user.press("?APPROVEALL");
    EXPECT_EQ(user.answer().text,
              "1 transaction was not approved.|The Exception Log (Period > Exception Log) says why.");
    EXPECT_THAT(shown(), ElementsAre(AnAdjustment));
}

TEST_F(PendingApprovals, ApproveNothingWhileTheRuleCannotBeRead) {
    openList(TFAPENDINGAPPROVAL, AnAddition);
    // If the rule cannot be read, the press reports the routine's error and the six rows stay
    // where they are.
    breakRoutine("GetPK_Approval");
    user.press("?APPROVE");
    EXPECT_EQ(user.answer(), Box{"GetPK_Approval=Out of order."});
    EXPECT_EQ(shown().size(), 6U);
}

/// A search, and how many of the six waiting transactions it shows. They are dated the 8th to the 13th. In the text,
/// {0} is their year and {1} their month.
struct Search {
    const char* column;
    const char* text;
    std::size_t rows;
};

TEST_F(PendingApprovals, ApproveAllApprovesExactlyWhatTheSearchShows) {
    // Dates match from the start, with day or year first. A day beginning with 1 finds the 10th to
    // the 13th, four rows, while 9 finds none because the day is written 09. An underscore stands
    // for itself, or it would show six. A leading percent sign searches inside the text: %e- finds
    // Trade-in. Quotes are searched for like other characters.
    const std::vector<Search> searches{
        {"Date", "09-{1}-{0}", 1},    {"Date", "{0}-{1}-10", 1}, {"Date", "{0}-{1}-1", 4}, {"Date", "{0}-{1}-9", 0},
        {"Date", "46000", 0},         {"No", "dsp", 1},          {"No", "_", 0},           {"Manual Ref.", "%e-", 1},
        {"Manual Ref.", "' or '", 0}, {"Manual Ref.", "", 6}};
    const std::string waiting = fmt::format("('Invoice 55377', 'More memory', '{}', '{}', '{}', '{}')", AnAddition,
                                            ADisposal, AnAdjustment, ATransfer);
    // Numbers the six by Sys from 1 to 6 and adds 6 + n days to the first of the month, which
    // gives the 8th to the 13th.
    force("update FA_Trans t set TrDate = date_trunc('month', TrDate)::date + 6 + n::integer from"
          " (select Sys, row_number() over (order by Sys) n from FA_Trans where TrManualRef in " +
          waiting + ") w where w.Sys = t.Sys");
    const Date day = Date::parse(newest("TrDate")).value();

    for (const auto& [column, text, rows] : searches) {
        SCOPED_TRACE(text);
        openList(TFAPENDINGAPPROVAL);
        user.clickHeader(column);
        // The pattern comes from the table and is not a compile-time constant, hence fmt::runtime.
        // The month is padded to two digits, so May goes in as 05.
        user.enter("?LOCATOR", fmt::format(fmt::runtime(text), day.year(), fmt::format("{:02}", day.month())));
        const auto found = shown();
        EXPECT_EQ(found.size(), rows);
        user.press("?APPROVEALL");
        EXPECT_THAT(shown(), IsEmpty());
        // With dsp one row is found, so one is approved and the other five must still be open.
        EXPECT_THAT(database.rows("select TrManualRef from FA_Trans where Approved = 1 and TrManualRef in " + waiting),
                    testing::UnorderedElementsAreArray(found));
        // Takes ADMIN's approvals back, so that the next search again starts from six waiting
        // transactions.
        database.execute("update FA_TransApproval set Approved = 0 where ApproverID = 'ADMIN'"
                         " and Sys in (select Sys from FA_Trans where TrManualRef in " +
                         waiting + ")");
    }
}

TEST_F(PendingApprovals, EachButtonNeedsItsRight) {
    signOn("ANNA");
    // The 4 brings Approve All and the 2 brings Approve, while the 1 is granted both times.
    grant("TFAPendingApproval", 1 | 4);
    openList(TFAPENDINGAPPROVAL, {}, "ANNA");
    EXPECT_TRUE(!user.visible("?APPROVE") && user.visible("?APPROVEALL"));
    grant("TFAPendingApproval", 1 | 2);
    // The open window takes up changed rights when it regains the focus.
    user.send({Input::Kind::GainFocus});
    EXPECT_TRUE(user.visible("?APPROVE") && !user.visible("?APPROVEALL"));
}

} // namespace
} // namespace kestrova::test

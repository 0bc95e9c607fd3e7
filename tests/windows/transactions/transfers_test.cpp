/*
 * Follows transfers of assets between departments, locations and caretakers, from the form and its
 * lines through approval to the places recorded in FA_Item. Scenarios either work on the sample's
 * waiting transfer, found as "TRF" or by its number, or build one with beginMovingDepartment and
 * addLine. Approving moves the assets and unapproving moves them back, so placeOf and the
 * snapshots from books() show whether a step took effect. Changes forced into the database play
 * the part of other users or of failures. The books are audited after each scenario.
 */
#include "transaction_test.h"

namespace kestrova::test {
namespace {

/// The sample's one transfer of this period waits for ADMIN. It moves FUR0001 and FUR0002 from ADMIN and HQ-1 to FIN
/// and HQ-2.
struct Transfers : TransactionTest {
    // Runs when a scenario ends, while the base class and its database still exist. A forced
    // change that would make the books unsound has to be taken back before then.
    ~Transfers() override { expectSoundBooks(); }

    // The box is ticked first, because the department entries stay hidden until it is. The form is
    // left open and unsaved, ready for lines.
    void beginMovingDepartment(const std::string& from, const std::string& to) {
        openNew(TFATRANSFER, "Transfer");
        user.press("?FAT:XFERDEPT_");
        user.enter("?FAT:OLDFADEPT", from);
        user.enter("?FAT:NEWFADEPT", to);
    }

    // Needs the transfer's old values to be entered, since ?INSERT:2 is off without them. The ?OK
    // is that of the line's form, so the transfer itself stays open.
    void addLine(const std::string& asset) {
        user.press("?INSERT:2");
        user.enter("?FAT4:FA_ID", asset);
        user.press("?OK");
    }

    void deleteLine(const std::string& asset) {
        user.selectRow(asset, "?LIST:2");
        user.press("?DELETE:2");
        user.confirm();
    }

    /// Types into an entry, and tells whether the text was taken or cleared without a word.
    bool takes(const std::string& entry, const std::string& text) {
        // A refused text leaves the entry empty with the focus still on it, and an accepted one
        // lets the focus move on. The expectation fails on a mixture of the two, such as a cleared
        // entry that has lost the focus.
        user.enter(entry, text);
        EXPECT_EQ(user.text(entry).empty(), user.focus() == entry) << text;
        return user.text(entry) == text;
    }

    // Gives department, location and caretaker in one string, such as "FIN|HQ-2|E01". An unknown
    // asset makes at(0) throw.
    std::string placeOf(const std::string& asset) {
        return database.rows("select DeptID, LocationID, CaretakerID from FA_Item where FA_ID = '" + asset + "'").at(0);
    }

    std::vector<std::string> approvers() { return user.column("ApproverID", "?APPROVER:LIST"); }
};

TEST_F(Transfers, MoveTheirAssetsWhenApprovedAndBackWhenUnapproved) {
    openNew(TFATRANSFER, "Transfer");
    EXPECT_EQ(user.title(), "New Transfer");
    EXPECT_FALSE(user.visible("?FAT:OLDFADEPT"));
    for (const char* box : {"?FAT:XFERDEPT_", "?FAT:XFERLOC_", "?FAT:XFERCARETAKER_"})
        user.press(box);
    user.enter("?FAT:OLDFADEPT", "SHIP");
    user.press("?FAT:OLDFALOC:CL");
    user.pick("STORE");
    EXPECT_EQ(user.text("?LOC:OLDLOCDESC"), "Warehouse and yard");
    // The old caretaker is still missing here, and neither lines nor saving are possible until it
    // is entered.
    EXPECT_FALSE(user.enabled("?INSERT:2") || user.enabled("?OK"));
    user.enter("?FAT:OLDCARETAKERID", "E04");

    addLine("VEH0001");
    // The second line picks its asset from the lookup instead of typing it, so both ways are
    // covered.
    user.press("?INSERT:2");
    user.press("?FAT4:FA_ID:CL");
    user.pick("FUR0003");
    user.press("?OK");
    EXPECT_THAT(user.rows("?LIST:2"),
                ElementsAre("1|VEH0001|Box truck, 7.5 t|1.00|PCS", "2|FUR0003|Pallet racks|40.00|PCS"));
    // The number is given when the transfer is saved, not when the form opens.
    EXPECT_EQ(user.text("?FAT:TRNO"), "");

    for (const auto& [entry, id] :
         {std::pair{"?FAT:NEWFADEPT", "PROD"}, {"?FAT:NEWFALOC", "HALL"}, {"?FAT:NEWCARETAKERID", "E02"}}) {
        // Pressing ?OK with a new value missing leads to that entry, so the pairs must stand in
        // the order in which the form asks. The assertion stops the scenario before an id is typed
        // for the wrong entry.
        user.press("?OK");
        ASSERT_EQ(user.focus(), entry);
        user.enter(entry, id);
    }
    user.press("?OK");
    // The bars are escaped because a plain one would mean "or" in the pattern.
    EXPECT_THAT(newest("TrNo, Draft, Approved"), testing::MatchesRegex("TRF[0-9]+0002\\|0\\|0"));
    // Taken after saving but before approving, so that unapproving can be held against it.
    const auto beforeApproval = books();

    user.press("?CHANGE");
    EXPECT_EQ(user.text("?LOC:NEWCAREDESC"), "Tomás Ferreira");
    EXPECT_THAT(approvers(), ElementsAre("ADMIN")); // By the book value of the lines.
    pressApprovalOf("ADMIN");
    EXPECT_EQ(placeOf("VEH0001"), "PROD|HALL|E02");
    EXPECT_EQ(placeOf("FUR0003"), "PROD|HALL|E02");
    EXPECT_FALSE(user.enabled("?FAT:NEWFALOC") || user.enabled("?INSERT:2") || user.enabled("?DELETE:2"));
    // A line of an approved transfer still opens, but just for reading.
    user.press("?CHANGE:2");
    EXPECT_FALSE(user.enabled("?FAT4:FA_ID") || user.enabled("?FAT4:REMARKS") || user.enabled("?OK"));
    user.press("?CANCEL");

    // The second press on the same row withdraws the approval and must restore the books
    // completely, not merely the places.
    pressApprovalOf("ADMIN");
    EXPECT_EQ(books(), beforeApproval);
    EXPECT_TRUE(user.enabled("?FAT:NEWFALOC") && user.enabled("?INSERT:2"));
    // The lines are still there, and they go on locking the old values after the approval is gone.
    EXPECT_FALSE(user.enabled("?FAT:XFERLOC_") || user.enabled("?FAT:OLDFALOC"));
}

TEST_F(Transfers, CannotBeUnapprovedOnceAnAssetHasMovedOn) {
    // Kept now, because newest() will mean the second transfer once that is entered.
    const std::string first = newest("TrNo");
    openList(TFATRANSFER, first);
    user.press("?APPROVE");
    // ChangeUser still names ANNA although ADMIN approved, so approving does not count as a change
    // of the transfer.
    EXPECT_EQ(newest("Approved, ChangeUser"), "1|ANNA");

    // With this set, saving the next transfer approves it too, and FUR0002 moves on from FIN to
    // SALES without a press of ?APPROVE.
    GLO.FAIMMEDIATEAPPROVE = 1;
    beginMovingDepartment("FIN", "SALES");
    addLine("FUR0002");
    user.press("?OK");
    EXPECT_EQ(placeOf("FUR0002"), "SALES|HQ-2|E01");

    openForm(TFATRANSFER, first);
    pressApprovalOf("ADMIN");
    EXPECT_EQ(user.answer(),
              (Box{"Transfer " + first + " cannot be unapproved, because asset FUR0002 has since been moved again.",
                   "Error", IconInfo}));
    // FUR0001 has not moved again, yet it stays as well: one asset that has moved on holds back
    // the whole transfer.
    EXPECT_EQ(placeOf("FUR0001"), "FIN|HQ-2|E01");
}

/// Depreciation is charged to where each asset stood when its month ended.
TEST_F(Transfers, AreNeitherApprovedNorUnapprovedOverDepreciation) {
    const std::string number = newest("TrNo");
    // An amount of 1 makes the month count as depreciated, and 0 cancels that.
    const auto depreciateFUR0001 = [&](int amount) {
        force(fmt::format("update FA_Balance set Depr1 = {} where FA_ID = 'FUR0001' and PeriodID = 2", amount));
    };
    openList(TFATRANSFER, number);
    // The depreciation comes after the list was opened, so the check has to read it when ?APPROVE
    // is pressed.
    depreciateFUR0001(1);
    user.press("?APPROVE");
    EXPECT_EQ(user.answer(),
              (Box{"Asset FUR0001 cannot be transferred before its depreciation of period 2 is cancelled.",
                   "Error in TFATransfer", IconError}));
    EXPECT_EQ(placeOf("FUR0001"), "ADMIN|HQ-1|E01");

    depreciateFUR0001(0);
    // With the depreciation cancelled the approval goes through, which the unapproval below needs
    // as its starting point.
    user.press("?APPROVE");
    depreciateFUR0001(1);
    openForm(TFATRANSFER, number);
    pressApprovalOf("ADMIN");
    EXPECT_EQ(user.answer(), (Box{"Transfer " + number +
                                      " cannot be unapproved before the depreciation of period 2 of asset FUR0001 is "
                                      "cancelled.",
                                  "Error", IconInfo}));
    EXPECT_EQ(placeOf("FUR0001"), "FIN|HQ-2|E01");
    // Takes the forced amount back before the destructor audits the books.
    depreciateFUR0001(0);
}

TEST_F(Transfers, OldAndNewValuesMustExistFitAndDiffer) {
    GLO.FAFILTERFALOCATIONBYSITEID = 1;
    // Adds a second type of transfer that belongs to entity TRD, so that changing the type further
    // down also changes the entity.
    database.execute("insert into FA_TRType (TrType, Description, TransCode, SiteID, EntityID, Numbering, CL, XRType,"
                     " XRTypeTax) values ('TRFT', 'Trading', 20, 'HQ', 'TRD', '4', 4, 'COMM', 'TAX');"
                     "insert into FA_TRTypeUsers (TrType, LoginID) values ('TRFT', 'ADMIN')");
    beginMovingDepartment("ADMIN", "FIN");
    user.press("?FAT:XFERLOC_");
    user.press("?FAT:XFERCARETAKER_");
    // The cases build on the form as it stands: new department ADMIN is refused because it equals
    // the old one, and "fin" because case counts. The quote in O'NO must be treated as part of an
    // id, not end a string in a query.
    const std::vector<std::tuple<const char*, const char*, bool>> cases{
        {"?FAT:NEWFADEPT", "ADMIN", false},    {"?FAT:NEWFADEPT", "fin", false},
        {"?FAT:NEWFADEPT", "O'NO", false},     {"?FAT:OLDFALOC", "HALL", false},      // Of another site.
        {"?FAT:OLDFALOC", "HQ-1", true},       {"?FAT:OLDCARETAKERID", "E06", false}, // Blocked.
        {"?FAT:OLDCARETAKERID", "E05", false},                                        // Of another entity.
        {"?FAT:OLDCARETAKERID", "E01", true},  {"?FAT:NEWCARETAKERID", "E02", true}};
    for (const auto& [entry, id, taken] : cases)
        EXPECT_EQ(takes(entry, id), taken) << entry << ' ' << id;

    // The new entity makes the caretakers be checked again. E01 fits it and stays, while E02 is
    // cleared along with its name and gets the focus.
    user.choose("?FATRTYPE", "Trading");
    EXPECT_EQ(user.text("?FAT:OLDCARETAKERID") + user.text("?LOC:OLDCAREDESC"), "E01Priya Raman");
    EXPECT_EQ(user.text("?FAT:NEWCARETAKERID") + user.text("?LOC:NEWCAREDESC"), "");
    EXPECT_EQ(user.focus(), "?FAT:NEWCARETAKERID");

    // Unticking and ticking again must bring the entry back empty, not with HQ-1.
    user.press("?FAT:XFERLOC_");
    user.press("?FAT:XFERLOC_");
    EXPECT_EQ(user.text("?FAT:OLDFALOC") + user.text("?LOC:OLDLOCDESC"), "");
    // The old location is missing again, so no line opens.
    user.press("?INSERT:2");
    EXPECT_EQ(user.focus(), "?FAT:XFERDEPT_");
}

TEST_F(Transfers, ALineTakesOnlyAnAssetThatIsInServiceWhereTheTransferBegins) {
    // Puts the addition of IT0001 after the date of the transfer. The same shift is taken back
    // after the loop.
    force("update FA_Trans set TrDate = TrDate + 100 where FA_ID = 'IT0001'");
    beginMovingDepartment("ADMIN", "FIN");
    user.press("?INSERT:2");
    // Unknown, disposed of, never added, added later, and of another department.
    for (const char* asset : {"O'NO", "IT0004", "IT0009", "IT0001", "IT0002"})
        EXPECT_FALSE(takes("?FAT4:FA_ID", asset)) << asset;
    force("update FA_Trans set TrDate = TrDate - 100 where FA_ID = 'IT0001'");

    EXPECT_TRUE(takes("?FAT4:FA_ID", "LND0001"));
    EXPECT_EQ(user.text("?LOC:FA_DESC") + user.text("?FAT4:QTY") + user.text("?LOC:UNITID"),
              "Land at Mill Road1.00LOT");
    // Set while the line is open, so the asset accepted a moment ago is refused now. Its
    // description must go and its quantity fall back to 0.00, or the line would describe an asset
    // it no longer names.
    GLO.FAFILTERFALOCATIONBYSITEID = 1;
    EXPECT_FALSE(takes("?FAT4:FA_ID", "LND0001"));
    EXPECT_EQ(user.text("?LOC:FA_DESC") + user.text("?FAT4:QTY"), "0.00");

    // FUR0001 is in the right department, but the sample's waiting transfer already holds it.
    // Unlike the refusals above, this one is explained in a box.
    user.enter("?FAT4:FA_ID", "FUR0001");
    const Box objection = user.answer();
    EXPECT_THAT(objection.text, HasSubstr("Asset FUR0001 is already on transfer TRF"));
    EXPECT_EQ(objection.icon, IconInfo);
    // A line without an asset cannot be saved; the form stays open at the entry.
    user.press("?OK");
    EXPECT_EQ(user.focus(), "?FAT4:FA_ID");

    beginMovingDepartment("SALES", "FIN");
    user.press("?INSERT:2");
    EXPECT_FALSE(takes("?FAT4:FA_ID", "IT0008")); // Of another entity.
}

TEST_F(Transfers, LinesChooseTheApproversAndLockTheOldValues) {
    openForm(TFATRANSFER, "TRF");
    EXPECT_FALSE(user.enabled("?FAT:XFERDEPT_") || user.enabled("?FAT:OLDFALOC") || user.enabled("?FAT:OLDFALOC:CL"));
    deleteLine("FUR0001");
    // The approvers are worked out again from the lines that remain, and ElementsAre compares
    // their order too.
    EXPECT_THAT(approvers(), ElementsAre("ADMIN", "ANNA", "BEN"));
    deleteLine("FUR0002");
    // Without lines nothing depends on the old values, so they open up, until the next line locks
    // them again.
    EXPECT_TRUE(user.enabled("?FAT:XFERDEPT_") && user.enabled("?FAT:OLDFALOC"));
    addLine("BLD0001");
    EXPECT_THAT(approvers(), ElementsAre("ANNA", "ADMIN"));
    EXPECT_FALSE(user.enabled("?FAT:XFERDEPT_"));
}

TEST_F(Transfers, AreApprovedOnlyWithTheLinesThatTheFormShows) {
    const std::string approvedByAdmin =
        "select count(*) from FA_TransApproval where ApproverID = 'ADMIN' and Approved = 1"
        " and Sys = (select max(Sys) from FA_Trans)";
    openForm(TFATRANSFER, "TRF");
    // Changes a line behind the open form, so what the approver sees no longer matches what is
    // stored.
    database.execute("update FA_TransDtl set Qty = 2 where FA_ID = 'FUR0001'");
    pressApprovalOf("ADMIN");
    EXPECT_THAT(user.answer().text, HasSubstr("changed since it was shown"));
    EXPECT_EQ(database.value(approvedByAdmin), "0");
    // Deleting a line brings the form up to date with the stored lines, after which the same
    // approval is accepted.
    deleteLine("FUR0002");
    pressApprovalOf("ADMIN");
    EXPECT_EQ(database.value(approvedByAdmin), "1");
}

TEST_F(Transfers, LinesAreClosedByWhatAnotherWindowHasDone) {
    // The braces receive 1 to set the state and 0 to take it back. Undoing it within the loop
    // matters, because a transfer left approved could hide the message about voiding.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"update FA_TransApproval set Approved = {} where Sys = (select max(Sys) from FA_Trans)", "approved"},
        {"update FA_Trans set Void_ = {} where Sys = (select max(Sys) from FA_Trans)", "voided"}};
    openForm(TFATRANSFER, "TRF");
    for (const auto& [statement, state] : cases) {
        // The statement comes from a variable, and fmt::runtime is what lets fmt accept a format
        // that is not known at compile time.
        force(fmt::format(fmt::runtime(statement), 1));
        user.press("?INSERT:2");
        EXPECT_EQ(user.answer(), Box{"Cannot insert " + state + " transaction detail"});
        user.press("?DELETE:2");
        EXPECT_EQ(user.answer(), Box{"Cannot delete " + state + " transaction detail"});
        force(fmt::format(fmt::runtime(statement), 0));
    }
}

TEST_F(Transfers, ANewLineTakesRemarksAndCancelLeavesNothingBehind) {
    const auto before = books();
    // Reads the remarks of the whole table, so one left behind by a cancelled line would show up.
    const auto remarks = [&] { return database.rows("select LineNo, Remarks from KVAdditionalRemarksDetail"); };
    // The ?OK here closes the remark and leaves the line open, so the caller decides whether to
    // save or cancel the line.
    const auto beginLineWithRemark = [&](const std::string& asset) {
        user.press("?INSERT:2");
        user.enter("?FAT4:FA_ID", asset);
        user.press("?INSERT");
        user.type("?KVAD:REMARKS", "Keys of " + asset);
        user.press("?OK");
    };
    beginMovingDepartment("SHIP", "PROD");
    beginLineWithRemark("VEH0001");
    user.press("?OK");
    beginLineWithRemark("VEH0002");
    EXPECT_THAT(user.rows(), ElementsAre("1|Keys of VEH0002"));
    user.press("?CANCEL");
    user.confirm();
    EXPECT_THAT(user.column("FA ID", "?LIST:2"), ElementsAre("VEH0001"));
    // Cancelling the second line takes its remark along and leaves that of the first, which was
    // saved.
    EXPECT_THAT(remarks(), ElementsAre("1|Keys of VEH0001"));

    user.press("?CANCEL");
    user.confirm();
    EXPECT_THAT(remarks(), IsEmpty());
    // Cancelling the transfer removes even the line that had been saved with ?OK.
    EXPECT_EQ(books(), before);
}

TEST_F(Transfers, AProvisionalNumberMustBeTypedOverUnderManualNumbering) {
    // Numbering '1' stands for manual numbering here, and ":77" for a provisional number.
    force("update FA_TRType set Numbering = '1' where TrType = 'TRF';"
          "update FA_Trans set TrNo = ':77' where Sys = (select max(Sys) from FA_Trans)");
    openForm(TFATRANSFER, ":77");
    deleteLine("FUR0002");
    user.press("?OK");
    // Saving is refused until the number is typed over, so the test stops here if the focus is
    // elsewhere.
    ASSERT_EQ(user.focus(), "?FAT:TRNO");
    user.enter("?FAT:TRNO", "MOVE-1");
    user.press("?OK");
    EXPECT_EQ(newest("TrNo"), "MOVE-1");
}

TEST_F(Transfers, AreNotApprovedWithoutANewValueNorWithADisposedAsset) {
    const std::string furniture = " where FA_ID in ('FUR0001', 'FUR0002')";
    // Sets up two obstacles at once. The missing location is reported first, and the disposed
    // assets come to light after it is filled in.
    force("update FA_Trans set NewFALoc = null where PeriodID = 2; update FA_Item set Disposed = 1" + furniture);
    openList(TFATRANSFER, "TRF");
    user.press("?APPROVE");
    EXPECT_EQ(user.answer(), refusal("Cannot approve transaction with missing Fixed Asset New Location"));

    user.press("?CHANGE");
    pressApprovalOf("ADMIN");
    // The form leads to the missing entry, where the list could merely report it.
    EXPECT_EQ(user.focus(), "?FAT:NEWFALOC");
    user.enter("?FAT:NEWFALOC", "HALL");
    pressApprovalOf("ADMIN");
    EXPECT_EQ(user.answer(), refusal(R"(Cannot approve transaction because item "FUR0001" has been disposed!)"));
    // Saving is refused for the same asset as approving, but with a text of its own.
    user.press("?OK");
    EXPECT_EQ(user.answer(), refusal(R"(Cannot use item "FUR0001" because it has been disposed!)"));

    force("update FA_Item set Disposed = 0" + furniture);
    // Approves without ?OK, so HALL has to be saved by the approval itself.
    pressApprovalOf("ADMIN");
    EXPECT_EQ(placeOf("FUR0001"), "FIN|HALL|E01"); // With what was typed.
}

TEST_F(Transfers, ACheckThatFailsStopsVoidingAndUnapproving) {
    breakRoutine("FA_TransferCheckError");
    openList(TFATRANSFER, "TRF");
    // The check runs before the question, so its failure shows instead of a request to confirm.
    // Its text has two spaces before the equals sign, and the comparison is exact.
    user.press("?VOID");
    EXPECT_EQ(user.answer(), Box{"Check error  = Out of order."});

    // Approving works despite the broken routine, which gives the unapproval below something to
    // fail on.
    user.press("?APPROVE");
    user.press("?DELETE");
    EXPECT_EQ(user.answer(), (Box{"Cannot delete approved transaction", "Error", IconInfo}));
    user.press("?CHANGE");
    pressApprovalOf("ADMIN");
    EXPECT_EQ(user.answer(), Box{"Check error  = Out of order."});
    // Neither failed check has let its action through: the transfer is still approved and not
    // voided.
    EXPECT_EQ(newest("Approved, Void_"), "1|0");

    restoreRoutine("FA_TransferCheckError");
    // The approval has to be withdrawn before the transfer can be voided from the list.
    pressApprovalOf("ADMIN");
    user.press("?CANCEL");
    user.press("?VOID");
    user.confirm();
    EXPECT_EQ(newest("Approved, Void_"), "0|1");
}

TEST_F(Transfers, InAClosedPeriodTheLinesCanBeReadButNothingIsSaved) {
    force("update KVPeriod set FA_Status = 1 where PeriodID = 2");
    openForm(TFATRANSFER, "TRF");
    EXPECT_FALSE(user.enabled("?OK"));
    // Opening a line must still work, since reading it saves nothing.
    user.press("?CHANGE:2");
    EXPECT_EQ(user.text("?LOC:FA_DESC"), "Desks");
    // Opens the period again before the destructor's audit.
    force("update KVPeriod set FA_Status = 0 where PeriodID = 2");
}

TEST_F(Transfers, MissingRightsTakeAwayTheLineButtonsAndTheirKeys) {
    signOn("ANNA");
    grant("fTTransfer", 1 | 4);
    // The lines have a right of their own; with 1 alone they can be opened but not added or
    // deleted.
    grant("fTTransferDtl", 1);
    openForm(TFATRANSFER, "TRF", "ANNA");
    EXPECT_FALSE(user.visible("?INSERT:2") || user.visible("?DELETE:2"));
    user.selectRow("FUR0002", "?LIST:2");
    // Hiding the button is not enough: the key must not delete either. The double click then opens
    // the line for FUR0002, which shows that the row is still there.
    user.key(Key::Delete);
    user.key(Key::DoubleClick);
    EXPECT_EQ(user.text("?FAT4:FA_ID"), "FUR0002");
    EXPECT_FALSE(user.visible("?TAB2"));
}

} // namespace
} // namespace kestrova::test

/*
 * Works through the form of a single asset, from registration to the locks that come with its
 * later history. Three things meet here: defaults proposed by the category and entity, rules that
 * the form checks on entry and on OK, and refusals that come from the database. Tests change rows
 * behind the open form to bring about the last kind. Where an asset's dates or status are at
 * stake, the books are audited afterwards and must show no findings.
 */
#include "support/audit.h"
#include "support/window_test.h"

namespace kestrova::test {
namespace {

using Names = std::vector<std::string>;

struct ItemForm : WindowTest {
    // Fetching fills the shared record FAI, from which the form takes its asset, so it has to
    // happen before the form is called.
    void change(const std::string& id) {
        user.open([id] { FAI.Fetch(id), FFAITEMS(); }, RequestChange);
    }

    /// Everything that a new asset needs but its id.
    void describeComputer() {
        user.enter("?FAI:DESCRIPTION", "Plotter");
        user.enter("?FAI:GROUPID", "OFFICE");
        user.enter("?FAI:CATEGORYID", "IT");
        user.enter("?FAI:GLGROUPID", "OFFICE");
        user.enter("?FAI:DEPTID", "FIN");
        user.enter("?FAI:LOCATIONID", "HQ-1");
        // The caretaker depends on both category and entity, so with this last entry the form can
        // propose one.
        user.enter("?FAI:ENTITYID", "MFG");
    }

    // The settings are the assignments of an SQL update. They and the numbering mode are in place
    // before the form opens; the form is left filled in but unsaved, so the caller decides when to
    // press OK.
    void startAutomatic(const std::string& categorySettings) {
        GLO.FAIDNUMBERING = 2;
        database.execute("update FA_Category set " + categorySettings + " where CategoryID = 'IT'");
        user.open(FFAITEMS, RequestInsert);
        describeComputer();
    }

    // All matching IDs are joined with blanks, so an asset saved twice would show as two IDs and
    // fail the comparison.
    std::string savedIds() {
        return database.value("select string_agg(FA_ID, ' ') from FA_Item where Description = 'Plotter'");
    }

    // The order of the names is kept, so the result equals the whole list when every field is
    // locked.
    Names disabledOf(const Names& names) {
        Names disabled;
        std::ranges::copy_if(names, std::back_inserter(disabled),
                             [&](const auto& name) { return !user.enabled(name); });
        return disabled;
    }
};

TEST_F(ItemForm, RegistersAnAssetWithItsCategorysDefaults) {
    user.open(FFAITEMS, RequestInsert);
    EXPECT_EQ(user.title(), "New Fixed Asset Item");
    // Nothing can be added beneath an asset that has not been saved yet.
    EXPECT_FALSE(user.enabled("?INSERT"));
    user.enter("?FAI:FA_ID", "PLOT1");
    describeComputer();
    EXPECT_EQ(user.text("?UNITID_"), "Pieces");
    EXPECT_EQ(user.text("?KVEM:EMPNAME"), "Grace Lindqvist");
    user.press("?CALLLOOKUP:4");
    // The lookup opens on the department already entered, not on its first row.
    EXPECT_EQ(user.selectedRow(), "FIN|Finance");
    user.pick("SALES");
    EXPECT_EQ(user.text("?FAD:DESCRIPTION"), "Sales");
    // The sign is not tested on entry but on OK, which keeps the form open until the value is
    // corrected.
    user.enter("?FAI:FV_TAX2", "-12.50");
    user.press("?OK");
    EXPECT_EQ(user.answer().text, "A salvage value must not be negative.");
    user.enter("?FAI:FV_TAX2", "12.50");
    user.press("?OK");

    EXPECT_EQ(user.response(), ResponseCompleted);
    // Caretaker, unit, age and methods were never typed: they came with the category. The entry
    // date is compared with the last hour, because its exact value cannot be known.
    EXPECT_THAT(
        database.rows("select DeptID, CaretakerID, UnitID, AgeInMo::int, DeprMtd, DeprMtdTax, FV_Tax2, Depreciate,"
                      " EntryUser, EntryDate > now() - interval '1 hour' from FA_Item where FA_ID = 'PLOT1'"),
        ElementsAre("SALES|E03|PCS|36|1|2|12.5000|1|ADMIN|t"));
}

TEST_F(ItemForm, OkStopsAtTheFirstEmptyField) {
    // This category brings no defaults. With IT, the unit, ages and methods would be filled in
    // already and OK would not stop at them.
    database.execute("insert into FA_Category (CategoryID, ParentID) values ('BARE', 'EQUIP')");
    user.open(FFAITEMS, RequestInsert);
    // The order is the order in which OK looks for gaps. Each round fills just the field where it
    // stopped, so the next OK has to get exactly one field further.
    const std::vector<std::pair<std::string, std::string>> fields{{"?FAI:FA_ID", "PLOT1"},
                                                                  {"?FAI:DESCRIPTION", "Plotter"},
                                                                  {"?FAI:GROUPID", "LINE"},
                                                                  {"?FAI:CATEGORYID", "BARE"},
                                                                  {"?FAI:GLGROUPID", "OFFICE"},
                                                                  {"?FAI:DEPTID", "FIN"},
                                                                  {"?FAI:LOCATIONID", "HALL"},
                                                                  {"?FAI:ENTITYID", "MFG"},
                                                                  {"?UNITID_", "Set"},
                                                                  {"?FAI:AGEINMO", "12"},
                                                                  {"?FAI:AGEINMOTAX", "24"},
                                                                  {"?FAI:DEPRMTD", "Straight Line"},
                                                                  {"?FAI:DEPRMTDTAX", "Sum of the Years Digit"}};
    for (const auto& [name, text] : fields) {
        user.press("?OK");
        // An assertion ends the test here, since after one wrong stop the following rounds would
        // fill the wrong fields.
        ASSERT_EQ(user.focus(), name);
        user.control(name).kind == ControlKind::Drop ? user.choose(name, text) : user.enter(name, text);
    }
    user.press("?OK");
    EXPECT_EQ(savedIds(), "PLOT1");
}

TEST_F(ItemForm, RefusedIdsAreClearedAndKeepTheFocus) {
    user.open(FFAITEMS, RequestInsert);
    // Valid entries come first, so that each description has a text which the refusals below can
    // be seen to clear.
    describeComputer();
    user.enter("?FAI:FA_ID", "A B");
    EXPECT_EQ(user.answer().caption, "Warning: FA ID");
    EXPECT_EQ(user.text("?FAI:FA_ID"), "");

    for (const auto& [entry, typed, description] :
         std::vector<std::array<std::string, 3>>{{"?FAI:CARETAKERID", "E06", "?KVEM:EMPNAME"}, // blocked
                                                 {"?FAI:CARETAKERID", "E05", "?KVEM:EMPNAME"}, // of the other entity
                                                 {"?FAI:CATEGORYID", "NONE", "?FAC:DESCRIPTION"},
                                                 {"?FAI:LOCATIONID", "", "?FAL:DESCRIPTION"}}) {
        user.enter(entry, typed);
        EXPECT_EQ(user.text(entry) + user.text(description), "") << entry;
        EXPECT_EQ(user.focus(), entry);
    }
    // 36 came from the category IT. The refused one, NONE, must neither replace it nor empty it.
    EXPECT_EQ(user.text("?FAI:AGEINMO"), "36.00") << "a refused category brings no defaults";
}

TEST_F(ItemForm, TheProposedCaretakerFollowsTheEntity) {
    user.open(FFAITEMS, RequestInsert);
    // Returns the ID and the name together, so an ID that changes without its name is caught as
    // well.
    const auto caretakerAfter = [&](const std::string& entry, const std::string& text) {
        user.enter(entry, text);
        return user.text("?FAI:CARETAKERID") + "|" + user.text("?KVEM:EMPNAME");
    };
    // Without an entity nobody can be tested, so none is proposed. MFG then brings E02, TRD drops
    // him again, and the category IT proposes E03, who is accepted there.
    EXPECT_EQ(caretakerAfter("?FAI:CATEGORYID", "MACHINE"), "|");
    EXPECT_EQ(caretakerAfter("?FAI:ENTITYID", "MFG"), "E02|Tomás Ferreira");
    EXPECT_EQ(caretakerAfter("?FAI:ENTITYID", "TRD"), "|");
    EXPECT_EQ(caretakerAfter("?FAI:CATEGORYID", "IT"), "E03|Grace Lindqvist");
    EXPECT_EQ(caretakerAfter("?FAI:CATEGORYID", "FURN"), "E03|Grace Lindqvist") << "it has none to propose";
    // Only the ID and the bar are compared, as this step is about E05 being accepted under TRD and
    // not about the name.
    EXPECT_EQ(caretakerAfter("?FAI:CARETAKERID", "E05").substr(0, 4), "E05|");
    EXPECT_EQ(caretakerAfter("?FAI:ENTITYID", "MFG"), "|") << "one who was typed in is tested again too";

    change("MCH0008"); // Its addition is not approved yet: the caretaker is frozen, and the entity is not.
    // The frozen caretaker still has to follow the entity, since otherwise the asset would keep
    // one who does not belong to it.
    EXPECT_EQ(caretakerAfter("?FAI:ENTITYID", "TRD"), "|");
    EXPECT_EQ(caretakerAfter("?FAI:ENTITYID", "MFG"), "E02|Tomás Ferreira");
}

TEST_F(ItemForm, AutomaticIdsComeFromTheCategorysCounter) {
    // CL is the least number of digits. 42 with 5 gives 00042, and the blank after the prefix is
    // dropped; 12345 with 3 is not cut; 0 pads nothing. The last case reaches the longest ID: 2
    // letters and 28 digits make 30 characters.
    for (const auto& [settings, id, next] : std::vector<std::array<std::string, 3>>{
             {"Prefix = 'PC ', NextNo = 42, CL = 5", "PC00042", "43"},
             {"Prefix = 'PC', NextNo = 12345, CL = 3", "PC12345", "12346"},
             {"Prefix = 'PC', NextNo = 7, CL = 0", "PC7", "8"},
             {"Prefix = 'PC', NextNo = 1, CL = 28", "PC" + std::string(27, '0') + "1", "2"}}) {
        startAutomatic(settings);
        EXPECT_FALSE(user.enabled("?FAI:FA_ID"));
        user.press("?OK");
        EXPECT_EQ(savedIds(), id);
        EXPECT_EQ(database.value("select NextNo from FA_Category where CategoryID = 'IT'"), next);
        // The asset goes before the next round, because savedIds would otherwise return both IDs.
        database.execute("delete from FA_Item where Description = 'Plotter'");
    }
}

TEST_F(ItemForm, AnAutomaticIdThatCannotBeUsedKeepsTheFormOpen) {
    startAutomatic("Prefix = ''");
    user.press("?OK");
    EXPECT_EQ(user.answer(), (Box{"Missing Category prefix for automatic FA ID numbering", "Create FA ID", IconError}));

    // Two letters and 29 digits make 31 characters, one more than an ID can hold.
    database.execute("update FA_Category set Prefix = 'IT', CL = 29 where CategoryID = 'IT'");
    user.press("?OK");
    EXPECT_THAT(user.answer().text, HasSubstr("too long"));

    // This is the largest 32-bit integer, so the number after it cannot be stored in the counter.
    database.execute("update FA_Category set CL = 4, NextNo = 2147483647 where CategoryID = 'IT'");
    user.press("?OK");
    EXPECT_THAT(user.answer().text, HasSubstr("out of range"));

    // 10 leads to IT0010, which exists already. The counter moves on in spite of the refusal, so a
    // second OK succeeds with IT0011 and the user is not stuck on the taken number.
    database.execute("update FA_Category set NextNo = 10 where CategoryID = 'IT'");
    user.press("?OK");
    EXPECT_THAT(user.answer().text, HasSubstr("already such a record"));
    user.press("?OK");
    EXPECT_EQ(savedIds(), "IT0011");
}

TEST_F(ItemForm, LocksFollowWhatHasBecomeOfTheAsset) {
    const Names identity{"?FAI:FA_ID", "?FAI:CATEGORYID", "?CALLLOOKUP:2"};
    const Names movement{"?FAI:LOCATIONID", "?FAI:LOCATIONID:CL", "?FAI:DEPTID",
                         "?CALLLOOKUP:4",   "?FAI:CARETAKERID",   "?FAI:CARETAKERID:CL"};
    const Names approval{"?FAI:UNDERCONS", "?FAI:ADDED"};
    const Names addition{"?FAI:GLGROUPID",  "?CALLLOOKUP:3",   "?FAI:ENTITYID", "?FAI:ENTITYID:CL",
                         "?FAI:DEPRECIATE", "?FAI:DATE_TO_FA", "?FAI:AGEINMO",  "?FAI:AGEINMOTAX",
                         "?FAI:FV_COMM1",   "?FAI:FV_COMM2",   "?FAI:FV_TAX1",  "?FAI:FV_TAX2",
                         "?FAI:DEPRMTD",    "?FAI:DEPRMTDTAX", "?UNITID_",      "?FAI:ANNUALIZED"};
    // The order matters: each stage of an asset's history locks one or more further sets, and
    // earlier sets stay locked.
    const std::array locks{identity, movement, approval, addition};

    // Untouched; named only by a void addition; added but not depreciated yet.
    for (const auto& [id, held] : {std::pair{"IT0009", 1U}, {"FUR0005", 2U}, {"IT0006", 4U}}) {
        change(id);
        // held counts the locked sets from the front. With 2, identity and movement must be
        // disabled in full, while in approval and addition not one field may be.
        for (unsigned lock = 0; lock < locks.size(); ++lock)
            EXPECT_EQ(disabledOf(locks[lock]), lock < held ? locks[lock] : Names{}) << id;

        // The alternate ID belongs to none of the sets, so each asset can still be saved, even the
        // one with all four locked.
        user.enter("?FAI:ALTERNATEID", "RETAGGED");
        user.press("?OK");
        EXPECT_EQ(user.response(), ResponseCompleted);
    }
    EXPECT_EQ(database.value("select count(*) from FA_Item where AlternateID = 'RETAGGED' and ChangeUser = 'ADMIN'"),
              "3");
}

TEST_F(ItemForm, AnAssetAddedUnderConstructionIsPutIntoServiceOnce) {
    const std::string today = database.value("select to_char(current_date, 'DD-MM-YYYY')");
    change("BLD0003");
    ASSERT_TRUE(user.enabled("?FAI:UNDERCONS"));
    ASSERT_TRUE(user.control("?FAI:UNDERCONS").checked);
    EXPECT_FALSE(user.enabled("?FAI:DATE_TO_FA"));
    const std::string stored = user.text("?FAI:DATE_TO_FA");
    // If the stored date were today's, the checks below could not tell the two apart, so the test
    // stops here.
    ASSERT_NE(stored, today);

    // Cleared, set again and cleared: the form tells the day each time that it is cleared.
    for (const bool cleared : {true, false, true}) {
        // Each press turns the box over. Clearing it announces today's date and shows it; ticking
        // it again brings back the stored date without a message.
        user.press("?FAI:UNDERCONS");
        if (cleared) {
            EXPECT_EQ(user.answer().text, "Saving puts asset BLD0003 into service on " + today +
                                              ", the day on which its life starts. It cannot be put under "
                                              "construction again.");
        }
        EXPECT_EQ(user.text("?FAI:DATE_TO_FA"), cleared ? today : stored);
    }
    user.press("?OK");
    EXPECT_EQ(user.response(), ResponseCompleted);

    // After saving, the step is final: the box is cleared and locked, and the date on which the
    // life starts has been stored.
    change("BLD0003");
    EXPECT_FALSE(user.enabled("?FAI:UNDERCONS"));
    EXPECT_FALSE(user.control("?FAI:UNDERCONS").checked);
    EXPECT_EQ(user.text("?FAI:DATE_TO_FA"), today);
    EXPECT_THAT(auditBooks(database.connection()), IsEmpty());

    // Not added yet, so the box is only a setting.
    database.execute("update FA_Item set UnderCons = 1 where FA_ID = 'MCH0010'");
    change("MCH0010");
    const std::string unchanged = user.text("?FAI:DATE_TO_FA");
    user.press("?FAI:UNDERCONS");
    EXPECT_FALSE(user.boxIsOpen());
    EXPECT_EQ(user.text("?FAI:DATE_TO_FA"), unchanged);
}

TEST_F(ItemForm, AnAssetIsNotAnnouncedIntoServiceWhileTodaysPeriodIsDepreciated) {
    // Depreciation is booked for another asset, MCH0001, in the period that contains today. That
    // is enough to keep BLD0003 out of service, because the period counts and not the asset. The
    // setting that lets the test write balances is reset at once.
    database.execute("set dba.own_writes = on; update FA_Balance set Depr1 = Depr1 + 1 where FA_ID = 'MCH0001' and "
                     "PeriodID = (select PeriodID from KVPeriod where current_date between StartDate and EndDate); "
                     "reset dba.own_writes");
    const std::string period =
        database.value("select PeriodID from KVPeriod where current_date between StartDate and EndDate");
    change("BLD0003");
    const std::string stored = user.text("?FAI:DATE_TO_FA");
    user.press("?FAI:UNDERCONS");
    EXPECT_EQ(user.answer().text, "Asset BLD0003 cannot be put into service before the depreciation of period " +
                                      period + " is cancelled.");
    // The refusal leaves the date alone, but OK must give the same answer again and not save the
    // form.
    EXPECT_EQ(user.text("?FAI:DATE_TO_FA"), stored);
    user.press("?OK");
    EXPECT_EQ(user.answer().text, "Asset BLD0003 cannot be put into service before the depreciation of period " +
                                      period + " is cancelled.");
    EXPECT_FALSE(user.finished());
}

TEST_F(ItemForm, TheDatabasesRefusalOfAnotherGlGroupKeepsWhatWasTyped) {
    // The form is opened while the addition is still unapproved, so the GL group can be edited. It
    // does not learn of the approval below, and only the database can refuse.
    change("MCH0008");
    user.enter("?FAI:ALTERNATEID", "RETAGGED");
    user.enter("?FAI:GLGROUPID", "OFFICE");
    // Another desk approves its addition meanwhile.
    database.execute("update FA_TransApproval set Approved = 1 where Sys in"
                     " (select Sys from FA_Trans where FA_ID = 'MCH0008' and TransCode = 1)");
    user.press("?OK");
    EXPECT_EQ(user.answer().text, "Asset MCH0008 has been added, so its GL group and category cannot be changed.");
    // Both entries survive the refusal, so the user corrects the one field and loses nothing else.
    EXPECT_EQ(user.text("?FAI:GLGROUPID") + "|" + user.text("?FAI:ALTERNATEID"), "OFFICE|RETAGGED");
    EXPECT_FALSE(user.finished());

    // MACHINE is the stored group, so the database sees no change to refuse, and the alternate ID
    // is saved with it.
    user.enter("?FAI:GLGROUPID", "MACHINE");
    user.press("?OK");
    EXPECT_EQ(user.response(), ResponseCompleted);
    EXPECT_EQ(database.value("select GLGroupID || '|' || AlternateID from FA_Item where FA_ID = 'MCH0008'"),
              "MACHINE|RETAGGED");
    EXPECT_THAT(auditBooks(database.connection()), IsEmpty());
}

TEST_F(ItemForm, TheSetupRowCaptionsOrHidesTheExtraFields) {
    // A caption of blanks hides its field. The ampersand must be doubled in the prompt, because
    // Windows takes a single one as the mark of an access key.
    database.execute("update FA_Setup set ItemString2Caption = '  ', ItemNumeric4Caption = 'R&D'");
    change("MCH0001");
    EXPECT_EQ(user.control("?FAI:STRING1").prompt, "Serial number:");
    EXPECT_EQ(user.control("?FAI:NUMERIC4").prompt, "R&&D:");
    EXPECT_FALSE(user.visible("?FAI:STRING2"));

    // No setup row is different from a blank caption: the field is shown under its built-in name.
    database.execute("delete from FA_Setup");
    change("MCH0001");
    EXPECT_EQ(user.control("?FAI:STRING2").prompt, "String 2:");
    EXPECT_TRUE(user.visible("?FAI:STRING2"));
}

TEST_F(ItemForm, AssetsWithLongIdsKeepTheirRemarksApart) {
    // 29 letters and one digit fill the 30 characters of an ID, and the two differ in the last
    // alone. Remarks filed under a shortened ID would appear with both assets.
    const std::string stem(29, 'X');
    database.execute(fmt::format("update FA_Item set FA_ID = '{0}1' where FA_ID = 'IT0009';"
                                 "update FA_Item set FA_ID = '{0}2' where FA_ID = 'IT0010'",
                                 stem));
    // The rights allow a remark to be added but not deleted, which the locked button confirms
    // below.
    grant("fFAItems", 0b0111);
    change(stem + "1");
    user.press("?INSERT");
    // An empty remark is not saved; OK puts the focus back into the entry.
    user.press("?OK");
    EXPECT_EQ(user.focus(), "?FAIA:REMARKS");
    user.enter("?FAIA:REMARKS", "On loan");
    user.press("?OK");
    EXPECT_THAT(user.rows(), ElementsAre("1|On loan"));
    EXPECT_FALSE(user.enabled("?DELETE"));

    change(stem + "2");
    EXPECT_THAT(user.rows(), IsEmpty());
}

} // namespace
} // namespace kestrova::test

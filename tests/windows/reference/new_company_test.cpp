/*
 * Sets up a company from the suite's tables to the point where an asset can be registered, mostly
 * through the windows. The steps build on each other: the employee comes before the category that
 * names him, parents before children, and the group before its accounts. At the end the tables are
 * compared column by column, and an asset that refers to the new records is inserted.
 */
#include "support/window_test.h"

namespace kestrova::test {
namespace {

/// Starts from the suite's own tables, and enters everything else through the windows.
struct NewCompany : WindowTest {
    NewCompany() : WindowTest(Contents::Suite) {}

    using Texts = std::vector<std::pair<std::string, std::string>>;

    /// Opens a form by that button, fills its entries and drop lists, and saves it.
    void add(const std::string& button, const Texts& entries, const Texts& drops = {}) {
        // Drop lists are set after all entries, and each pair is handled in the given order, as a
        // user would go through the form. The window with the button must already be open and is
        // expected again after OK.
        user.press(button);
        for (const auto& [entry, text] : entries)
            user.enter(entry, text);
        for (const auto& [drop, text] : drops)
            user.choose(drop, text);
        user.press("?OK");
    }

    // Employee E1 and his link to MFG have to exist before the category, which names him as its
    // caretaker. In each two-level window the parent is added first and is then the selected row,
    // so the child is filed under it: TOOL under PLANT, SHOP under WORKS, YARD under TOWN.
    void addClassifications() {
        user.open(TFA_KVEMPLOYEE);
        add("?INSERT", {{"?KVEM:EMPLOYEEID", "E1"}, {"?KVEM:EMPNAME", "李明"}});
        // Another module links employees to entities.
        database.execute("insert into KVEmployeeEntities values ('E1', 'MFG')");

        user.open(TFACATEGORY);
        add("?INSERT", {{"?FAP:PARENTID", "PLANT"}});
        add("?INSERT:2",
            {{"?FAC:CATEGORYID", "TOOL"},
             {"?FAC:DESCRIPTION", "Tools"},
             {"?FAC:CARETAKERID", "E1"},
             {"?FAC:AGEINMO", "60"},
             {"?FAC:AGEINMOTAX", "48"}},
            {{"?LOC:CCID", "Equipment"},
             {"?FAC:UNITID", "PCS"},
             {"?FAC:DEPRMTD", "Straight Line"},
             {"?FAC:DEPRMTDTAX", "Declining Balance"}});
        user.open(TFAGROUP);
        add("?INSERT", {{"?FAP1:PARENTID", "WORKS"}});
        add("?INSERT:2", {{"?FAG2:GROUPID", "SHOP"}, {"?FAG2:DESCRIPTION", "Workshop"}}, {{"?LOC:CCID", "Support"}});
        user.open(TFALOCATION);
        add("?INSERT", {{"?FAP2:PARENTID", "TOWN"}});
        // The description carries a quote, a line break and a backslash, and the comparison at the
        // end expects all three unchanged.
        add("?INSERT:2", {{"?FAL:LOCATIONID", "YARD"}, {"?FAL:DESCRIPTION", "St Mary's Yard\nGate \\2"}},
            {{"?LOC:CCID", "North"}});
        user.open(TFADEPARTMENT);
        add("?INSERT", {{"?FAD:DEPTID", "MAINT"}}, {{"?LOC:CCID", "Production"}});
    }

    // Needs an empty group list, so that TOOLS is the row whose accounts ?BUTTON7 opens. The
    // accounts' list stays open at the end, and the test reads its rows next.
    void addGlGroup() {
        user.open(TFAGLGROUP);
        add("?INSERT", {{"?FAG:ID", "TOOLS"}}, {{"?FAG:CALCOPTION", "Full"}});
        user.press("?BUTTON7");
        user.press("?INSERT");
        user.choose("?ENTITYSTR", "Alder Creek Manufacturing");
        // The entity must be chosen before this loop, as each lookup offers accounts of that
        // entity. The first part names the entry's button, the second completes the code: "1520"
        // is picked as MFG-1520.
        for (const auto& [account, code] : Texts{{"FA_ACC", "1520"},
                                                 {"ACCDEPR_ACC", "1620"},
                                                 {"DEPREXP_ACC", "6100"},
                                                 {"GAINLOSS_ACC", "7100"},
                                                 {"FA_TEMP_ACC", "1490"},
                                                 {"FA_SALES_ACC", "1290"}}) {
            user.press("?FAG1:" + account + ":CL");
            user.pick("MFG-" + code);
        }
        user.press("?OK");
    }
};

TEST_F(NewCompany, GetsAllThatAnAssetAndATransactionNeed) {
    addClassifications();
    addGlGroup();
    EXPECT_THAT(user.rows(), ElementsAre("TOOLS|MFG|MFG-1520|MFG-1620|MFG-6100|MFG-7100|MFG-1490|MFG-1290"));
    user.open(TFATRTYPE);
    add("?INSERT", {{"?FAT2:TRTYPE", "BUY"}, {"?FAT2:CL", "4"}},
        {{"?FAT2:ENTITYID", "MFG"},
         {"?FAT2:TRANSCODE", "Addition"},
         {"?FAT2:NUMBERING", "Continuous"},
         {"?LOC:XRTYPE", "Commercial rate"},
         {"?LOC:TAXXRTYPE", "Tax rate"},
         {"?LOC:APPSETID", "By amount"}});

    // The columns show what the form turned the choices into: Equipment became dimension 1 with
    // EQUIP, the ages 60 and 48 gained four decimals, and the two depreciation methods became 1
    // and 2.
    EXPECT_THAT(database.rows("select * from FA_Category"),
                ElementsAre("TOOL|Tools|PLANT|1|EQUIP||0|0|E1|PCS|60.0000|48.0000|1|2"));
    EXPECT_THAT(database.rows("select * from FA_Group"), ElementsAre("SHOP|Workshop|WORKS|2|SUPP"));
    EXPECT_THAT(database.rows("select Description, ParentID, SiteID, CCNo, CCID from FA_Location"),
                ElementsAre("St Mary's Yard\nGate \\2|TOWN|HQ|4|NORTH"));
    EXPECT_THAT(database.rows("select * from FA_TRType"), ElementsAre("BUY|HQ||2|1|AMOUNT|COMM|TAX|4|0|MFG|0"));
    // Two database functions have to accept the new type. The first number joins the code BUY to
    // the counter 1, padded to the four digits set in the form: BUY0001.
    EXPECT_THAT(database.rows("select KV_CheckTrType('FA', 1, 'ADMIN', 'BUY'), GetNewFANo('BUY', 2)"),
                ElementsAre("1|BUY0001"));
    // The asset takes its caretaker, unit, ages and methods from the category. The select needs no
    // condition because TOOL is the one category, as the comparison above has shown.
    database.execute("insert into FA_Item (FA_ID, GroupID, GLGroupID, LocationID, DeptID, EntityID, CategoryID,"
                     " CaretakerID, UnitID, AgeInMo, AgeInMoTax, DeprMtd, DeprMtdTax)"
                     " select 'LATHE', 'SHOP', 'TOOLS', 'YARD', 'MAINT', 'MFG', CategoryID,"
                     " CaretakerID, UnitID, AgeInMo, AgeInMoTax, DeprMtd, DeprMtdTax from FA_Category");
}

} // namespace
} // namespace kestrova::test

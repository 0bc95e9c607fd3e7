/*
 * Covers GL groups and the accounts that each group has for each entity. Two detail forms are
 * driven: one takes account codes and an entity by its name, the older one takes account IDs and
 * shows the codes beside them. Both must refuse an account that does not suit the entity. Accounts
 * are tested on entry and once more on OK, because they may have been blocked since they were
 * stored.
 */
#include "support/window_test.h"

namespace kestrova::test {
namespace {

struct GlGroups : WindowTest {
    // ?BUTTON7 opens the accounts of the row selected in the group list, so the group has to be
    // selected first.
    void openDetails(const std::string& group) {
        user.open(TFAGLGROUP);
        user.selectRow(group);
        user.press("?BUTTON7");
    }

    // Account IDs are looked up by code, so the expectations do not depend on the numbers that the
    // database gave out.
    std::string idOf(const std::string& code) {
        return database.value("select COAID from GLCOA where Code = '" + code + "'");
    }
};

TEST_F(GlGroups, RefuseAnIdWithPunctuation) {
    user.open(FTFAGLGROUP, RequestInsert);
    for (const char* id : {"A'B", "A B"}) {
        user.enter("?FAG:ID", id);
        EXPECT_EQ(user.answer(), (Box{"Cannot contain any of the following characters:', \"[space]",
                                      "Warning: Group ID", IconWarning}));
        // The refused ID is cleared, which is why the OK after the loop complains of a blank ID
        // and not of punctuation.
        EXPECT_EQ(user.text("?FAG:ID"), "");
    }
    user.press("?OK");
    EXPECT_EQ(user.answer().text, "The ID must not be blank.");
}

TEST_F(GlGroups, KeepAnIdThatCouldNotBeCheckedFromBeingSaved) {
    // Renaming the function makes the check itself fail, which is not the same as a refused ID:
    // the text stays for another try. OK must run the check again and must not save an ID that was
    // never tested.
    database.execute("alter function KV_CheckPunctuation rename to missing");
    user.open(FTFAGLGROUP, RequestInsert);
    user.enter("?FAG:ID", "A,B");
    EXPECT_EQ(user.answer().caption, "File Error");
    EXPECT_EQ(user.text("?FAG:ID") + user.focus(), "A,B?FAG:ID");
    user.press("?OK");
    EXPECT_EQ(user.answer().caption, "File Error");
    EXPECT_EQ(database.value("select count(*) from FA_GLGroup where ID = 'A,B'"), "0");
}

TEST_F(GlGroups, HaveACutOffDayOnlyForFullMonths) {
    user.open(TFAGLGROUP);
    user.selectRow("MACHINE");
    user.press("?CHANGE");
    EXPECT_EQ(user.text("?FAG:CUTOFFDATE"), "15");
    // Day 32 is refused and holds the focus; 31 is accepted. The change to Prorate then makes the
    // day meaningless, so it is saved as 0 and locked.
    user.enter("?FAG:CUTOFFDATE", "32");
    EXPECT_EQ(user.focus(), "?FAG:CUTOFFDATE");
    user.enter("?FAG:CUTOFFDATE", "31");
    user.choose("?FAG:CALCOPTION", "Prorate");
    user.press("?OK");

    user.press("?CHANGE");
    EXPECT_EQ(user.text("?FAG:CUTOFFDATE"), "0");
    EXPECT_FALSE(user.enabled("?FAG:CUTOFFDATE"));
}

TEST_F(GlGroups, ListTheAccountsOfTheSelectedGroup) {
    // An account that is null must leave an empty column and not make the whole row vanish from
    // the list, as a plain join to the accounts would.
    database.execute("update FA_GLGroupDtl set DeprExp_Acc = null where EntityID = 'TRD'");
    openDetails("VEHICLE");
    EXPECT_THAT(user.rows(), ElementsAre("VEHICLE|MFG|MFG-1530|MFG-1630|MFG-6100|MFG-7100|MFG-1490|MFG-1290",
                                         "VEHICLE|TRD|TRD-1530|TRD-1630||TRD-7100|TRD-1490|TRD-1290"));
}

TEST_F(GlGroups, TakeOnlyOpenAssetAccountsOfTheEntityAndThenFixIt) {
    database.execute("update GLCOA set Blocked = 1 where Code between 'MFG-1520' and 'MFG-1640'");
    user.open(FTFAGLGROUPDETAIL2, RequestInsert);
    user.choose("?ENTITYSTR", "Alder Creek Manufacturing");
    // Among the unsuitable codes are a blocked account, one of the other entity and an empty
    // entry.
    for (const char* unsuitable : {"MFG-0", "MFG-1520", "MFG-2100", "TRD-1510", ""}) {
        // A good account comes first in each round. It fills the description and locks the entity,
        // so the clearing and unlocking that follow can be put down to the unsuitable code.
        user.enter("?LOC:FAACC_CODE", "MFG-1510");
        EXPECT_EQ(user.text("?LOC:FAACCDESC"), "Buildings");
        EXPECT_FALSE(user.enabled("?ENTITYSTR"));
        user.enter("?LOC:FAACC_CODE", unsuitable);
        EXPECT_EQ(user.text("?LOC:FAACC_CODE") + user.text("?LOC:FAACCDESC"), "") << unsuitable;
        EXPECT_TRUE(user.enabled("?ENTITYSTR"));
    }
    // The code is typed but not completed, and the lookup button uses it as a starting point:
    // MFG-15 lands on MFG-1510. The accounts blocked above are missing from the list.
    user.type("?LOC:FASALES_CODE", "MFG-15");
    user.press("?FAG1:FA_SALES_ACC:CL");
    EXPECT_THAT(user.column("Account Code"), ElementsAre("MFG-1290", "MFG-1490", "MFG-1510", "MFG-6100", "MFG-7100"));
    EXPECT_EQ(user.selectedRow(), "MFG-1510|MFG|Buildings");
}

TEST_F(GlGroups, TestEveryAccountAgainOnOk) {
    database.execute("update GLCOA set Blocked = 1 where Code = 'MFG-7100'");
    openDetails("BUILD");
    const std::string listed = user.selectedRow();
    user.press("?CHANGE");
    std::string shown = "BUILD|MFG";
    // The codes are collected in the order of the list's columns, so the joined text can be
    // compared with the row as the list showed it.
    for (const char* code : {"FAACC", "FAACCDEPR", "FADEPREXP", "FAGAINLOSS", "FATEMP", "FASALES"})
        shown += "|" + user.text(fmt::format("?LOC:{}_CODE", code));
    EXPECT_EQ(shown, listed) << "the form opens on every account of the row";
    EXPECT_EQ(user.text("?LOC:FAGAINLOSS"), "Gain or loss on disposals");
    // Nothing was edited, yet OK finds the account that was blocked after the row was stored,
    // clears it and moves there.
    user.press("?OK");
    EXPECT_EQ(user.focus(), "?LOC:FAGAINLOSS_CODE");
    EXPECT_EQ(user.text("?LOC:FAGAINLOSS_CODE"), "");
}

TEST_F(GlGroups, OlderFormTakesAccountsByTheirIds) {
    database.execute("insert into FA_GLGroup (ID) values ('TOOLS')");
    // The group is fetched into the shared record FAG first, because the form adds accounts to the
    // group it finds there.
    user.open([] { FAG.Fetch("TOOLS"), FTFAGLGROUPDETAIL(); }, RequestInsert);
    user.enter("?FAG1:ENTITYID", "T");
    user.pick("TRD");
    user.enter("?FAG1:FA_ACC", idOf("MFG-1520"));
    // This entry holds a number, so a refused account of the wrong entity leaves 0 where the code
    // entries turn empty.
    EXPECT_EQ(user.text("?FAG1:FA_ACC"), "0");
    user.enter("?FAG1:FA_ACC", idOf("TRD-1520"));
    EXPECT_EQ(user.text("?LOC:FAACCDESC"), "Machinery");
    user.press("?FAG1:ACCDEPR_ACC:CL");
    user.pick("TRD-1620");
    EXPECT_EQ(user.text("?LOC:FAACCDEPR_CODE"), "TRD-1620");
    user.press("?OK");
    // Accounts that were not filled in are stored as null, hence the empty column at the end of
    // the row.
    EXPECT_THAT(
        database.rows("select EntityID, FA_Acc, AccDepr_Acc, DeprExp_Acc from FA_GLGroupDtl where ID = 'TOOLS'"),
        ElementsAre(fmt::format("TRD|{}|{}|", idOf("TRD-1520"), idOf("TRD-1620"))));
}

} // namespace
} // namespace kestrova::test

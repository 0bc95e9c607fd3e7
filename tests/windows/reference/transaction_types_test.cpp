/*
 * Drives transaction types, their users and their number counters. The type's form decides a good
 * deal from other entries: the longest counter depends on code and numbering, and an opening
 * balance depends on the kind and on the system box. Several tests therefore change one entry and
 * look at another. Stored rows are read back where the screen alone could mislead, above all for
 * users added while another code is typed.
 */
#include "support/window_test.h"

namespace kestrova::test {
namespace {

struct TransactionTypes : WindowTest {
    void openType(const std::string& type, const std::string& button = "?CHANGE") {
        user.open(TFATRTYPE);
        user.selectRow(type);
        user.press(button);
    }

    std::vector<std::string> usersOf(const std::string& type) {
        return database.rows("select LoginID from FA_TRTypeUsers where TrType = '" + type + "' order by 1");
    }
};

TEST_F(TransactionTypes, NeedAnEntityAndAFreeCodeAndStartWithTheirCreator) {
    user.open(FTFATRTYPE, RequestInsert);
    EXPECT_FALSE(user.enabled("?TAB:2"));
    user.enter("?FAT2:TRTYPE", "ADD");
    user.choose("?FAT2:TRANSCODE", "Transfer");
    user.press("?OK");
    EXPECT_EQ(user.focus(), "?FAT2:ENTITYID");

    user.choose("?FAT2:ENTITYID", "TRD");
    // ADD is taken, and the refusal must come before any user is stored; the three users of the
    // existing type stay as they were.
    user.press("?OK");
    EXPECT_THAT(user.answer().text, HasSubstr("already"));
    EXPECT_THAT(usersOf("ADD"), ElementsAre("ADMIN", "ANNA", "BEN"));

    user.enter("?FAT2:TRTYPE", "Ж'\\");
    user.press("?OK");
    // A new type starts with the user who created it, so it has someone who may use it at once.
    EXPECT_THAT(usersOf("Ж''\\"), ElementsAre("ADMIN"));
}

TEST_F(TransactionTypes, LimitTheCounterToWhatFitsANumber) {
    struct Case {
        const char *type, *numbering;
        int longest;
    };
    // Each limit brings the whole number to 15 characters. AB leaves 13 for a continuous counter.
    // ЖЖ with the four characters of YYMM leaves 9, which also shows that letters are counted and
    // not bytes. ABCDE leaves 10, or 6 where a period takes four.
    const std::vector<Case> cases{
        {"AB", "Continuous", 13}, {"ЖЖ", "YYMM", 9}, {"ABCDE", "Continuous", 10}, {"ABCDE", "Periodic", 6}};
    for (const auto& [type, numbering, longest] : cases) {
        user.open(FTFATRTYPE, RequestInsert);
        user.enter("?FAT2:TRTYPE", type);
        user.choose("?FAT2:NUMBERING", numbering);
        user.enter("?FAT2:CL", std::to_string(longest + 1));
        EXPECT_EQ(user.answer(), (Box{fmt::format("Maximum Counter Length = {}", longest), "Warning", IconError}));
        // The limit itself must pass: the focus moves on to the next field and no message opens.
        user.enter("?FAT2:CL", std::to_string(longest));
        EXPECT_EQ(user.focus(), "?LOC:XRTYPE");
    }
}

TEST_F(TransactionTypes, CheckTheCounterAgainOnOk) {
    // A counter of 8 is stored for ADD, and then the code grows by two letters without the counter
    // being touched. OK has to test it against the new limit of 6.
    database.execute("update FA_TRType set CL = 8 where TrType = 'ADD'");
    openType("ADD");
    user.enter("?FAT2:TRTYPE", "ADD24");
    user.press("?OK");
    EXPECT_EQ(user.answer().text, "Maximum Counter Length = 6");

    // Manual numbering has no counter, so its length is locked and saved as 0 instead of being
    // refused.
    user.choose("?FAT2:NUMBERING", "Manual");
    EXPECT_FALSE(user.enabled("?FAT2:CL"));
    user.press("?OK");
    EXPECT_EQ(database.value("select CL from FA_TRType where TrType = 'ADD24'"), "0");
}

TEST_F(TransactionTypes, AllowAnOpeningBalanceOnlyForAdditionsThatAreNoSystemType) {
    user.open(FTFATRTYPE, RequestInsert);
    EXPECT_FALSE(user.visible("?FAT2:OPENBAL_"));
    user.press("?FAT2:SYSTEM_");
    // The two boxes exclude each other, whichever is ticked first. Changing the kind to Disposal
    // hides the opening balance and also clears it, which in turn frees the system box.
    user.choose("?FAT2:TRANSCODE", "Addition");
    EXPECT_FALSE(user.enabled("?FAT2:OPENBAL_"));
    user.press("?FAT2:SYSTEM_");
    user.press("?FAT2:OPENBAL_");
    EXPECT_FALSE(user.enabled("?FAT2:SYSTEM_"));
    user.choose("?FAT2:TRANSCODE", "Disposal");
    EXPECT_FALSE(user.visible("?FAT2:OPENBAL_") || user.control("?FAT2:OPENBAL_").checked);
    EXPECT_TRUE(user.enabled("?FAT2:SYSTEM_"));

    // A row with both flags set cannot come from the form, so it is written directly. Saving
    // settles the conflict in favour of the opening balance: 1 stays, and the system flag becomes
    // 0.
    database.execute("update FA_TRType set System_ = 1 where TrType = 'OPEN'");
    openType("OPEN");
    EXPECT_FALSE(user.enabled("?FAT2:TRANSCODE") || user.enabled("?FAT2:ENTITYID") || user.enabled("?FAT2:SYSTEM_"));
    user.press("?OK");
    EXPECT_THAT(database.rows("select OpenBal_, System_ from FA_TRType where TrType = 'OPEN'"), ElementsAre("1|0"));
}

TEST_F(TransactionTypes, GiveANewUserToTheStoredTypeWhateverCodeIsTyped) {
    // BEN loses all his types, so he can be given one below. The login CLERKS, with user group -1,
    // must not turn up among the choices.
    database.execute("delete from FA_TRTypeUsers where LoginID = 'BEN';"
                     "insert into sec.users (login, usergroup) values ('CLERKS', -1)");
    openType("DSP");
    // ADD is an existing type, typed over the stored code DSP but not saved. A user added now has
    // to go to DSP; filed by the text on the screen, he would end up with ADD.
    user.enter("?FAT2:TRTYPE", "ADD");
    user.press("?INSERT");
    EXPECT_THAT(user.control("?FAT3:LOGINID").choices, ElementsAre("ADMIN", "ANNA", "BEN"));
    user.choose("?FAT3:LOGINID", "BEN");
    EXPECT_EQ(user.text("?FULLNAME"), "Ben Okafor");
    user.press("?OK");
    EXPECT_THAT(user.rows(), ElementsAre("ADMIN", "ANNA", "BEN"));
    EXPECT_THAT(usersOf("ADD"), ElementsAre("ADMIN", "ANNA"));
    EXPECT_EQ(user.text("?FAT2:TRTYPE"), "ADD");
}

TEST_F(TransactionTypes, CopyUsersToAnotherTypeOfTheUsersSites) {
    // Each type lacks a different user, which tells adding from replacing: TRFP must gain ANNA
    // from ADDP and still keep BEN, whom ADDP does not have.
    database.execute("delete from FA_TRTypeUsers where (TrType, LoginID) in (('ADDP', 'BEN'), ('TRFP', 'ANNA'))");
    // With both sites set to PLANT, the other types drop out of the choices. The source type is
    // not offered as its own target either.
    GLO.SITEID1 = GLO.SITEID2 = "PLANT";
    openType("ADDP", "?BUTTON8");
    EXPECT_THAT(user.control("?TOID").choices, ElementsAre("TRFP"));
    user.press("?OKBUTTON");
    EXPECT_EQ(user.answer(), Box{"Choose the transaction type to copy the users to."});

    user.press("?BUTTON8");
    user.choose("?TOID", "TRFP");
    user.press("?OKBUTTON");
    EXPECT_EQ(user.title(), "Transaction Type");
    EXPECT_THAT(usersOf("TRFP"), ElementsAre("ADMIN", "ANNA", "BEN"));
}

TEST_F(TransactionTypes, OfferNumberingByKindAndByRight) {
    grant("TFATrType", 1 | 32);
    user.open(TFATRTYPE);
    EXPECT_FALSE(user.visible("?BUTTON8"));
    // The button follows the selected row: ADDM has no counter to show, while OPEN does.
    user.selectRow("ADDM");
    EXPECT_FALSE(user.enabled("?NUMBERING"));
    user.selectRow("OPEN");
    EXPECT_TRUE(user.visible("?NUMBERING") && user.enabled("?NUMBERING"));
}

TEST_F(TransactionTypes, LetTheirCountersOnlyBeCorrected) {
    // Starting from one known row keeps the expected list independent of numbers drawn earlier.
    database.execute("delete from FA_Numbering where TrType = 'OPEN'; insert into FA_Numbering values ('OPEN', '', 7)");
    openType("OPEN", "?NUMBERING");
    EXPECT_THAT(user.rows(), ElementsAre("|7"));
    user.press("?DELETE");
    EXPECT_EQ(user.answer().text, "Records cannot be deleted here.");
    user.press("?CHANGE");
    user.enter("?FAN:NEXTNO", "500");
    user.press("?OK");
    // The corrected value is the next number to be given out, not the last one used: 500 comes
    // back as OPEN00500.
    EXPECT_EQ(database.value("select GetNewFANo('OPEN', 2)"), "OPEN00500");

    // Period 999 does not exist, but only kind 4 gets as far as looking for it. Each refusal must
    // also end the form, not leave it open and empty.
    for (const auto& [kind, refusal] : {std::pair{"1", "Manual/Numbering not defined"},
                                        {"4", "Period Record:999 not found"},
                                        {"3", "Records cannot be added here."}}) {
        // The lambda takes its own copy of the structured binding.
        user.open([kind = kind] { FTFANUMBERING(kind, 999); }, RequestInsert);
        EXPECT_EQ(user.answer().text, refusal);
        EXPECT_TRUE(user.finished());
    }
}

} // namespace
} // namespace kestrova::test

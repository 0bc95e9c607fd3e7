/*
 * Drives debit and credit adjustments through the windows and checks what they do to an asset's
 * book value. The fixture opens a new adjustment with contra account and asset filled in, which
 * leaves the amount to the test, and it reads the book value by query instead of trusting the
 * form. The tests then save, approve, post and take back, or alter the database behind an open
 * window to see which step refuses. IT0006 starts at 5,400, and the expected values build on that.
 */
#include "transaction_test.h"

namespace kestrova::test {
namespace {

struct Adjustments : TransactionTest {
    // The account is picked from the lookup and the asset is typed. The asset can be refused on
    // entry, as in DifferInHowTheyTakeAnAsset, and the caller then has a box to answer.
    void openAdjustment(void (*list)(), const std::string& type) {
        openNew(list, type);
        user.press("?CALLLOOKUP");
        user.pick("MFG-3200");
        user.enter("?FAT:FA_ID", "IT0006");
    }

    std::string bookValue() {
        // trim_scale drops trailing zeros, so the value compares as plain text such as 5900.
        return database.value("select trim_scale(NetBookValue1) from VFA_Balance where FA_ID = 'IT0006'");
    }
};

TEST_F(Adjustments, ChangeTheValueAgainstTheContraAccountAndChangeItBack) {
    // 400 EUR comes to 500 in the first book currency and 400 in the second. A debit makes 5400 +
    // 500 = 5900, a credit 5400 - 500 = 4900. A credit of -400 raises the value like a debit, and
    // its journal swaps the two sides instead of carrying negative amounts.
    struct Case {
        void (*list)();
        const char *type, *amount, *bookValue, *debit, *credit;
    };
    for (const Case& it :
         {Case{TFADEBITADJUSTMENT, "Improvement or revaluation", "400", "5900", "FA_Asset", "FA_Contra"},
          Case{TFA_CREDITADJUSTMENT, "Rebate or impairment", "400", "4900", "FA_Contra", "FA_Asset"},
          Case{TFA_CREDITADJUSTMENT, "Rebate or impairment", "-400", "5900", "FA_Asset", "FA_Contra"}}) {
        openAdjustment(it.list, it.type);
        EXPECT_EQ(user.text("?FAQTY"), "12.00");
        enterAmount("EUR", it.amount);
        user.press("?OK");
        user.press("?APPROVE");
        EXPECT_EQ(bookValue(), it.bookValue);

        user.press("?CHANGE");
        // Once approved, a debit keeps its account lookup and a credit loses it, yet the code can
        // still be typed in both.
        EXPECT_EQ(user.enabled("?CALLLOOKUP"), it.list == TFADEBITADJUSTMENT);
        user.enter("?GLCOACODE", "MFG-2100");
        user.press("?OK");
        post();
        EXPECT_THAT(newestJournal(),
                    ElementsAre(fmt::format("{}|D|500|400", it.debit), fmt::format("{}|C|500|400", it.credit)));
        expectSoundBooks();
        user.press("?CHANGE");
        EXPECT_EQ(user.text("?GLCOALONGDESC"), "Accounts payable");
        EXPECT_FALSE(user.enabled("?GLCOACODE"));
        user.press("?OK");

        // Posting comes off before approval, the reverse of how they went on. The value has to be
        // back at 5,400 because the next case starts from it.
        user.press("?POST");
        user.press("?CHANGE");
        pressApprovalOf("ADMIN");
        EXPECT_EQ(bookValue(), "5400");
    }
}

TEST_F(Adjustments, NeedAnOrdinaryAccountAndAnAmount) {
    database.execute("update GLCOA set Blocked = 1 where Code = 'MFG-6200';"
                     "update GLCOA set Code = 'MFG-3200-with-a-very-long-code' where Code = 'MFG-3200'");
    openNew(TFADEBITADJUSTMENT, "Improvement or revaluation");
    user.enter("?GLCOACODE", "MFG-2100");
    EXPECT_EQ(user.focus() + user.text("?GLCOALONGDESC"), "?GLCOACODE");

    // Unknown, blocked, and a system account.
    for (const char* code : {"NONE", "MFG-6200", "MFG-1510"}) {
        // Picking an account first gives the refusal something to clear.
        user.press("?CALLLOOKUP");
        user.pick("Revaluation reserve");
        EXPECT_EQ(user.text("?GLCOALONGDESC"), "Revaluation reserve");
        user.enter("?GLCOACODE", code);
        EXPECT_EQ(user.text("?GLCOACODE") + user.text("?GLCOALONGDESC"), "") << code;
    }
    // The account is asked for before the amount: with both missing, the focus goes to the code.
    user.press("?OK");
    EXPECT_EQ(user.focus(), "?GLCOACODE");

    user.press("?CALLLOOKUP");
    user.pick("MFG-2100");
    user.choose("?CURRENCYID", "USD");
    user.press("?OK");
    EXPECT_EQ(user.focus(), "?FAT:NETAMT");
}

TEST_F(Adjustments, OfferTheAccountsForAnUnknownCodeOnceTheirButtonIsLocked) {
    openAdjustment(TFA_CREDITADJUSTMENT, "Rebate or impairment");
    enterAmount("USD", "100");
    user.press("?OK");
    user.press("?APPROVE");
    user.press("?CHANGE");
    ASSERT_FALSE(user.enabled("?CALLLOOKUP"));
    // In a new adjustment an unknown code is simply cleared. With the button locked, typing one
    // opens the account list instead, and Escape then clears the code.
    user.enter("?GLCOACODE", "NONE");
    user.pick("MFG-2100");
    EXPECT_EQ(user.text("?GLCOACODE") + user.text("?GLCOALONGDESC"), "MFG-2100Accounts payable");

    user.enter("?GLCOACODE", "NONE");
    user.key(Key::Escape);
    EXPECT_EQ(user.text("?GLCOACODE") + user.focus(), "?GLCOACODE");
}

TEST_F(Adjustments, DifferInHowTheyTakeAnAsset) {
    // Depreciation does not stop a debit from taking the asset, but it stops a credit.
    force("update FA_Balance set Depr1 = 1 where FA_ID = 'IT0006'");
    openAdjustment(TFADEBITADJUSTMENT, "Improvement or revaluation");
    EXPECT_EQ(user.text("?FADESC"), "Barcode scanners");
    user.enter("?FAT:FA_ID", "UNKNOWN");
    EXPECT_EQ(user.text("?FAT:FA_ID") + user.text("?FADESC"), "");

    openAdjustment(TFA_CREDITADJUSTMENT, "Rebate or impairment");
    EXPECT_THAT(user.answer().text, HasSubstr("Cannot choose this FA ID"));
    user.enter("?FAT:FA_ID", "UNKNOWN");
    user.pick("MCH0001");
    EXPECT_EQ(user.text("?FADESC"), "CNC milling center");
}

TEST_F(Adjustments, StopAtAnAssetThatWasDisposedOfOrDepreciatedMeanwhile) {
    const Box disposed = refusal("Cannot approve transaction because this item has been disposed");
    database.execute("update FA_Trans set FA_ID = 'IT0004' where TransCode = 6 and PeriodID = 2");
    openList(TFA_CREDITADJUSTMENT, "IT0004");
    // The disposed asset is met in three places: approval from the list, approval in the form, and
    // OK, which has its own wording.
    user.press("?APPROVE");
    EXPECT_EQ(user.answer(), disposed);
    user.press("?CHANGE");
    pressApprovalOf("ADMIN");
    EXPECT_EQ(user.answer(), disposed);
    user.press("?OK");
    EXPECT_EQ(user.answer(), refusal("Cannot use this item because it has been disposed!"));

    force("update FA_Balance set Depr1 = 1 where FA_ID = 'BLD0002' and PeriodID = 2");
    openForm(TFADEBITADJUSTMENT, "BLD0002");
    pressApprovalOf("ADMIN");
    EXPECT_EQ(user.answer(), refusal("Cannot unapprove because this item has already been depreciated"));
}

TEST_F(Adjustments, AreApprovedOnlyAgainstTheContraAccountThatWasShown) {
    openAdjustment(TFADEBITADJUSTMENT, "Improvement or revaluation");
    enterAmount("EUR", "400");
    user.press("?OK");
    user.press("?CHANGE");
    database.execute("update FA_Trans set CounterCOAID = (select COAID from GLCOA where Code = 'MFG-2100')"
                     " where Sys = " +
                     newest("Sys"));
    pressApprovalOf("ADMIN");
    EXPECT_THAT(user.answer().text, HasSubstr("changed since it was shown"));
    EXPECT_EQ(user.text("?GLCOACODE"), "MFG-2100");
    EXPECT_EQ(bookValue(), "5400");
    // The refused attempt has loaded the stored account into the form, so this one approves what
    // is now on screen.
    pressApprovalOf("ADMIN");
    EXPECT_EQ(bookValue(), "5900");
    expectSoundBooks();
}

TEST_F(Adjustments, ShowTheDatabasesRefusalOfAnApproval) {
    openAdjustment(TFA_CREDITADJUSTMENT, "Rebate or impairment");
    // 6,000 is more than the 5,400 the asset is worth. After the refusal the amount must stay open
    // for correction.
    enterAmount("USD", "6000");
    user.press("?OK");
    user.press("?CHANGE");
    pressApprovalOf("ADMIN");
    EXPECT_THAT(user.answer().text, HasSubstr("IT0006"));
    EXPECT_EQ(user.text("?APPROVE"), "&Approve");
    EXPECT_TRUE(user.enabled("?FAT:NETAMT"));
    EXPECT_EQ(bookValue(), "5400");
}

} // namespace
} // namespace kestrova::test

/*
 * Tests the form in which a transaction is entered, changed and approved, chiefly with additions.
 * An open new form has a draft row in FA_Trans, so the tests look at what a cancel, a failed
 * routine or a lost connection leaves behind. Others alter rows, rates or rights behind the form
 * and check that OK and Approve hold to what the user has seen. Unless a test changes the rates, 1
 * GBP is 1.5 in the first book currency and 1.6 in its tax value.
 */
#include "transaction_test.h"

namespace kestrova::test {
namespace {

struct TransactionForms : TransactionTest {
    // Leaves the form unsaved. The 100 GBP become 150 in NetAmt1 and 160 in NetAmt1Tax, and later
    // expectations build on these figures.
    void fillNewAddition() {
        openNew(TFA_ADDITION, "Purchase");
        user.enter("?FAT:FA_ID", "MCH0010");
        enterAmount("GBP", "100");
    }

    // Needs the transaction form in front: its Insert button adds a remark, and this OK closes the
    // remark, not the transaction.
    void addRemark(const std::string& text) {
        user.press("?INSERT");
        user.type("?KVAR:REMARKS", text);
        user.press("?OK");
    }

    void cutConnection() {
        // DraftOwner holds the process ID of the database session that owns the draft. The second
        // argument lets PostgreSQL wait up to ten seconds for that session to end, so the next
        // step finds it gone.
        database.execute("select pg_terminate_backend(DraftOwner, 10000) from FA_Trans where Draft = 1");
    }

    std::string rowCounts() {
        // The sum of NextNo is included because a failed save could use up a number without
        // leaving a row.
        return database.rows("select (select count(*) from FA_Trans), (select count(*) from KVAdditionalRemarks),"
                             " (select count(*) from FA_TransApproval), (select sum(NextNo) from FA_Numbering)")[0];
    }
};

TEST_F(TransactionForms, LeaveNothingBehindWhenCancelledOrRefused) {
    const std::string before = rowCounts();
    openNew(TFA_ADDITION, "Purchase");
    addRemark("Never mind");
    user.press("?CANCEL");
    user.confirm();
    EXPECT_EQ(rowCounts(), before);

    signOn("ANNA");
    grant("fTFAAddition", 0);
    user.open(TFA_ADDITION);
    user.press("?INSERT");
    // The box is dismissed whatever it says. What counts is that the list is in front again and
    // that no draft was made.
    user.answer();
    EXPECT_EQ(user.title(), "Addition");
    EXPECT_EQ(rowCounts(), before);
}

TEST_F(TransactionForms, TellALoginThatNoTypeHasWhyTheTypeListIsEmpty) {
    database.execute("delete from FA_TRTypeUsers where LoginID = 'BEN'");
    openList(TFATRANSFER, {}, "BEN");
    user.press("?INSERT");
    EXPECT_EQ(user.answer(), (Box{"The Type list is empty because you are a user of no transfer type: a supervisor adds"
                                  " you on the Users tab of one in Transactions > Transaction Types, or with its Copy"
                                  " Users.",
                                  "No Transaction Type", IconInfo}));
    EXPECT_THAT(user.control("?FATRTYPE").choices, IsEmpty());
    user.press("?CANCEL");

    // Empty for another reason, it says nothing of the users.
    openList(TFATRANSFER);
    // No type belongs to this entity, so the list is empty again, but the advice to add a user
    // would mislead here.
    GLO.ENTITY1 = GLO.ENTITY2 = "NONE";
    user.press("?INSERT");
    EXPECT_FALSE(user.boxIsOpen());
    EXPECT_THAT(user.control("?FATRTYPE").choices, IsEmpty());
}

TEST_F(TransactionForms, StoreNothingOfASaveThatFailsAndKeepWhatWasTyped) {
    fillNewAddition();
    // Taken with the form already open, so its draft is part of the count that must not change.
    const std::string before = rowCounts();
    for (const auto& [routine, prefix] : {std::pair{"Curr_Conv", "Curr_Conv(NetAmt1) ="},
                                          {"FA_CreateApproval", "FA_CreateApproval="},
                                          {"GetNewFANo", "GetNewFANo="}}) {
        breakRoutine(routine);
        user.press("?OK");
        EXPECT_EQ(user.answer(), Box{prefix + std::string("Out of order.")});
        // Compares two fields in one text: the converted amount is still there, and no transaction
        // number has been filled in.
        EXPECT_EQ(user.text("?FAT:NETAMT1") + user.text("?FAT:TRNO"), "150.0000");
        EXPECT_EQ(rowCounts(), before) << routine;
        // Mending the routine before the next one is broken makes sure that the error reported
        // belongs to the routine under test.
        restoreRoutine(routine);
    }
    user.press("?OK");
    EXPECT_EQ(newest("Draft, right(TrNo, 4), FA_ID, NetAmt1"), "0|0004|MCH0010|150.0000");
}

TEST_F(TransactionForms, SaveWhatWasTypedAfterTheConnectionWasLost) {
    fillNewAddition();
    addRemark("Goes with the draft");
    cutConnection();
    // The first OK runs into the dead connection. The second reports that remarks and lines are
    // gone and keeps the form open, so they can be typed again before the third one saves. The
    // asset, a field of the form, survives.
    user.press("?OK");
    user.answer();
    user.press("?OK");
    EXPECT_THAT(user.answer().text, HasSubstr("remarks and lines"));
    EXPECT_THAT(user.rows(), IsEmpty());
    addRemark("Typed again");
    user.press("?OK");
    EXPECT_EQ(newest("Draft, FA_ID, (select Remarks from KVAdditionalRemarks r where r.Sys = FA_Trans.Sys)"),
              "0|MCH0010|Typed again");
}

TEST_F(TransactionForms, NeedADateInThePeriodRatesForItAndAnUnusedNumber) {
    openNew(TFA_ADDITION, "Purchase, numbered by hand");
    const std::string today = user.text("?FAT:TRDATE");
    user.enter("?FAT:TRDATE", "01-01-2001");
    EXPECT_EQ(user.answer(),
              refusal(database.value("select format('Transaction date must be between %s and %s for this period',"
                                     " to_char(StartDate, 'DD-MM-YYYY'), to_char(EndDate, 'DD-MM-YYYY'))"
                                     " from KVPeriod where PeriodID = 2")));
    EXPECT_EQ(user.text("?FAT:TRDATE"), "");
    user.enter("?FAT:TRDATE", today);

    // The type chosen above lets the number be typed. OPEN00001 is taken, so the field is emptied
    // again.
    user.enter("?FAT:TRNO", "OPEN00001");
    EXPECT_EQ(user.answer(), (Box{"Transaction No already exists", "Warning", IconWarning}));
    EXPECT_EQ(user.text("?FAT:TRNO"), "");

    // A tax rate ID that is not accepted turns into 0 without a box to answer.
    user.enter("?FAT:XRPERIODTAX", "103");
    EXPECT_EQ(user.text("?FAT:XRPERIODTAX"), "0");
    user.press("?FAT:XRPERIODTAX:CL");
    user.pick("COMM");
    EXPECT_EQ(user.text("?XRTYPETAX"), "COMM");

    // Moves rate period 2 out of date. Choosing the type looks up both rates again: tax gets 102
    // in place of the one picked, the other finds nothing, and OK then stops at that field.
    database.execute("update KVXRPeriod set Date1 = '2001-01-01', Date2 = '2001-01-31' where XRPeriod = 2");
    user.choose("?FATRTYPE", "Purchase");
    EXPECT_EQ(user.answer(), (Box{"There is no appropriate Rate ID for this TrType.", "Warning", IconInfo}));
    EXPECT_EQ(user.text("?FAT:XRPERIODTAX"), "102");
    user.press("?OK");
    EXPECT_EQ(user.focus(), "?FAT:XRPERIOD:CL");
}

TEST_F(TransactionForms, TakeTheFirstAndLastDaysOfThePeriodAndRefuseTheDaysAround) {
    openNew(TFA_ADDITION, "Purchase");
    // Leaves the date arithmetic to the database, so a day before or after the period is right
    // across a month's end too.
    const auto day = [this](const std::string& expression) {
        return database.value("select to_char(" + expression + ", 'DD-MM-YYYY') from KVPeriod where PeriodID = 2");
    };
    const Box outside = refusal(
        fmt::format("Transaction date must be between {} and {} for this period", day("StartDate"), day("EndDate")));
    // Both ends belong to the period: the start and end dates are kept, and one day further on
    // either side is refused and cleared.
    for (const auto& [expression, taken] :
         {std::pair{"StartDate - 1", false}, {"StartDate", true}, {"EndDate", true}, {"EndDate + 1", false}}) {
        user.enter("?FAT:TRDATE", day(expression));
        if (!taken) {
            EXPECT_EQ(user.answer(), outside) << expression;
        }
        EXPECT_EQ(user.text("?FAT:TRDATE"), taken ? day(expression) : "") << expression;
    }
}

TEST_F(TransactionForms, FollowAChangedAmountWithNewApproversAtOnce) {
    fillNewAddition();
    user.press("?OK");
    user.press("?CHANGE");
    EXPECT_FALSE(user.visible("?GROUP4"));
    // 80,000 GBP x 1.5 = 120,000, which is over the 100,000 from which ANNA approves before ADMIN.
    // The approvers follow on leaving the field, before OK.
    user.enter("?FAT:NETAMT", "80000");
    EXPECT_THAT(user.column("ApproverID", "?APPROVER:LIST"), ElementsAre("ANNA", "ADMIN"));
    EXPECT_EQ(user.text("?STRING16"), "By amount");

    breakRoutine("Curr_Conv");
    user.enter("?FAT:NETAMT", "90000");
    user.answer();
    pressApprovalOf("ADMIN");
    EXPECT_THAT(user.answer().text, HasSubstr("Curr_Conv"));
    // The 80,000 is in the row although OK was not pressed, so entering the amount stored it. The
    // 90,000 could not be converted and left no trace.
    EXPECT_EQ(newest("NetAmt, NetAmt1"), "80000.0000|120000.0000");
}

TEST_F(TransactionForms, RefuseAnAmountThatTheBooksCannotHoldOnceConverted) {
    openNew(TFA_ADDITION, "Purchase");
    user.enter("?FAT:FA_ID", "MCH0010");
    // The amount fits as typed, but not once multiplied by 1.6. The tax rate is the higher one and
    // sets the limit: 999,999,999,999,999.99 / 1.6, cut to cents, is 624,999,999,999,999.99.
    enterAmount("GBP", "999999999999999");
    EXPECT_EQ(user.answer(), refusal("This amount is too large for the books once it is converted.|At these rates it "
                                     "can be at most 624,999,999,999,999.99 GBP."));
    EXPECT_EQ(user.focus(), "?FAT:NETAMT");
    EXPECT_EQ(user.text("?FAT:NETAMT"), "999,999,999,999,999.0000");
    user.enter("?FAT:NETAMT", "624999999999999.99");
    user.press("?OK");
    // 624,999,999,999,999.99 x 1.6 = 999,999,999,999,999.984, just within what fits.
    EXPECT_EQ(newest("Draft, NetAmt1Tax"), "0|999999999999999.9840");
}

TEST_F(TransactionForms, ConvertAtAChangedTaxRateBeforeApproving) {
    fillNewAddition();
    user.press("?OK");
    user.press("?CHANGE");
    user.enter("?FAT:XRPERIODTAX", "2");
    // The form still shows the value at the old rate, 160. Approving converts again at the new
    // rate of 1.5 and stores 150; without that step the approval would cover an amount at a rate
    // no longer chosen.
    EXPECT_EQ(user.text("?FAT:NETAMT1TAX"), "160.0000");
    pressApprovalOf("ADMIN");
    EXPECT_EQ(newest("Approved, NetAmt1Tax"), "1|150.0000");
}

TEST_F(TransactionForms, NeitherStoreNorApproveWhatARefusalHasCleared) {
    fillNewAddition();
    user.press("?OK");
    // 103 is accepted neither as a tax rate nor as an asset, so either field ends up cleared while
    // the amount is changed to 200.
    for (const char* refused : {"?FAT:XRPERIODTAX", "?FAT:FA_ID"}) {
        user.press("?CHANGE");
        user.enter(refused, "103");
        user.enter("?FAT:NETAMT", "200");
        user.press("?OK");
        EXPECT_EQ(user.focus(), refused);
        user.press("?CANCEL");
        user.confirm();
        // The 200 must not have reached the row, where it would read 320. A new amount is
        // otherwise stored on entry, but not while a refused field is empty.
        EXPECT_EQ(newest("FA_ID, XRPeriodTax, NetAmt1Tax"), "MCH0010|102|160.0000") << refused;
    }

    user.press("?CHANGE");
    user.enter("?FAT:XRPERIODTAX", "103");
    user.enter("?FAT:NETAMT", "200");
    pressApprovalOf("ADMIN");
    EXPECT_EQ(user.focus(), "?FAT:XRPERIODTAX");
    // With the rate back in place the same press succeeds and takes the new amount along: 200 x
    // 1.6 = 320.
    user.enter("?FAT:XRPERIODTAX", "102");
    pressApprovalOf("ADMIN");
    EXPECT_EQ(newest("Approved, NetAmt1Tax"), "1|320.0000");
}

TEST_F(TransactionForms, NoticeThatTheApproversHaveChanged) {
    fillNewAddition();
    user.press("?OK");
    user.press("?CHANGE");
    user.selectRow("ADMIN", "?APPROVER:LIST");
    // 200,000 calls for ANNA as well, but the open form still lists the approvers of the small
    // amount.
    database.execute("update FA_Trans set NetAmt1 = 200000 where FA_ID = 'MCH0010'");
    user.press("?APPROVE");
    EXPECT_EQ(user.answer(), (Box{"Approval list changed, Please approve again!", "Information", IconInfo}));
    EXPECT_THAT(user.column("ApproverID", "?APPROVER:LIST"), ElementsAre("ANNA", "ADMIN"));
}

TEST_F(TransactionForms, ApproveOnlyWhatTheApproverSaw) {
    // A saved addition of 1,000 GBP, open for change; gives the condition that picks its row.
    const auto openSaved = [this](const char* asset) {
        openNew(TFA_ADDITION, "Purchase");
        user.enter("?FAT:FA_ID", asset);
        enterAmount("GBP", "1000");
        user.press("?OK");
        user.press("?CHANGE");
        // The condition names just Sys, so it works on FA_Trans and on FA_TransApproval alike.
        return " where Sys = " + newest("Sys");
    };
    // Another desk changes the row, and the form's approval is refused and shows what is stored.
    const auto expectRefusedAfter = [this](const std::string& change, const std::string& ofIt, const char* field,
                                           const std::string& stored) {
        database.execute("update FA_Trans set " + change + ofIt);
        pressApprovalOf("ADMIN");
        EXPECT_THAT(user.answer().text, HasSubstr("changed since it was shown"));
        EXPECT_EQ(user.text(field), stored);
        EXPECT_EQ(database.value("select count(*) from FA_TransApproval" + ofIt + " and Approved = 1"), "0");
    };

    struct Change {
        const char* asset;
        std::string columns;
        const char* field;
        const char* stored;
    };
    for (const auto& [asset, change, field, stored] :
         {Change{"MCH0010", "NetAmt1 = 9999", "?FAT:NETAMT1", "9,999.0000"},
          Change{"FUR0006", "Qty = 2", "?FAT:QTY", "2.00"}}) {
        SCOPED_TRACE(change);
        // The argument openSaved(asset) runs first, so the form shows the saved values before the
        // other desk changes them.
        expectRefusedAfter(change, openSaved(asset), field, stored);
        // The refusal has put the stored values on screen, so the same press now approves.
        pressApprovalOf("ADMIN");
        EXPECT_EQ(newest("Approved"), "1");
        user.press("?OK");
    }

    // Each of these changes what approving does to the books, one after the other on the same open form.
    const std::string ofIt = openSaved("IT0009");
    const std::string secondDay =
        database.value("select to_char(StartDate + 1, 'DD-MM-YYYY') from KVPeriod where PeriodID = 2");
    for (const auto& [change, field, stored] :
         {std::tuple<std::string, const char*, std::string>{
              "TrDate = (select StartDate + 1 from KVPeriod where PeriodID = 2)", "?FAT:TRDATE", secondDay},
          {"Date_Acquired = '2001-02-03'", "?FAT:DATE_ACQUIRED", "03-02-2001"},
          {"TrType = 'OPEN'", "?FATRTYPE", "Opening balance"}}) {
        SCOPED_TRACE(change);
        expectRefusedAfter(change, ofIt, field, stored);
    }
    pressApprovalOf("ADMIN");
    EXPECT_EQ(newest("Approved, TrType"), "1|OPEN");
    user.press("?OK");
    expectSoundBooks();
}

TEST_F(TransactionForms, ApproveNowhereWithoutTheApproveRightOfTheKindsList) {
    constexpr access::RightsMask Approve = 1 << 7;
    GLO.FAIMMEDIATEAPPROVE = 1;
    signOn("ANNA");
    // The right is taken from the kind's list, TFA_Addition, not from the form's own key
    // fTFAAddition. It has to hold in the form and in the pending list too.
    grant("TFA_Addition", ~Approve);
    openNew(TFA_ADDITION, "Purchase");
    user.enter("?FAT:FA_ID", "MCH0010");
    // 80,000 GBP convert to 120,000, which makes ANNA the first approver. Nothing but the missing
    // right can then hold her back.
    enterAmount("GBP", "80000");
    EXPECT_FALSE(user.enabled("?IMMEDIATEAPPROVE"));
    user.press("?OK");
    user.press("?CHANGE");
    user.selectRow("ANNA", "?APPROVER:LIST");
    EXPECT_FALSE(user.enabled("?APPROVE"));
    user.press("?OK");

    user.open(TFAPENDINGAPPROVAL);
    const std::size_t waiting = user.rows().size();
    user.selectRow(newest("TrNo"));
    user.press("?APPROVE");
    EXPECT_THAT(user.answer().text, HasSubstr("Addition list leave out Approve"));
    user.press("?APPROVEALL");
    const auto left = user.column("No");
    EXPECT_THAT(left, testing::Contains(newest("TrNo")));
    // Approve All passes over what she may not approve and still does the rest. The rows left
    // share TransCode 1 with the new addition, which is among them.
    EXPECT_LT(left.size(), waiting);
    EXPECT_EQ(database.value(fmt::format("select count(*) from FA_Trans where TransCode <> 1 and TrNo in ('{}')",
                                         fmt::join(left, "', '"))),
              "0");
}

TEST_F(TransactionForms, DoNotUnapproveWhoeverHasTakenTheSelectedPlace) {
    fillNewAddition();
    user.press("?OK");
    user.press("?CHANGE");
    pressApprovalOf("ADMIN");
    const std::string ofIt = " where Sys = " + newest("Sys");
    // The form still shows ADMIN as having approved, so its button means Unapprove. These updates
    // clear that approval, bring in the approvers for 200,000 and let ANNA approve. The press must
    // not withdraw her approval in place of ADMIN's.
    database.execute("update FA_TransApproval set Approved = 0" + ofIt);
    database.execute("update FA_Trans set NetAmt1 = 200000" + ofIt);
    database.execute("update FA_TransApproval set Approved = 1" + ofIt + " and ApproverID = 'ANNA'");
    user.press("?APPROVE");
    EXPECT_THAT(user.answer().text, HasSubstr("Approval list changed"));
    EXPECT_THAT(database.rows("select ApproverID from FA_TransApproval" + ofIt + " and Approved = 1"),
                ElementsAre("ANNA"));
}

TEST_F(TransactionForms, KeepTheAmountsThatWereApproved) {
    fillNewAddition();
    user.press("?OK");
    user.press("?CHANGE");
    // The approval arrives behind the open form, and then the rate rises from 1.5 to 2. A fresh
    // conversion would turn the 100 GBP into 200, so the 150 at the end shows that the approved
    // figure stood.
    database.execute("update FA_TransApproval set Approved = 1 where Sys = " + newest("Sys") +
                     "; update KVXRate set Rate = 2 where CurrencyID = 'GBP'");
    user.enter("?FAT:NETAMT", "999");
    user.press("?OK");
    EXPECT_THAT(user.answer().text, HasSubstr("has been approved"));
    // The typed 999 gives way to the stored amount, and the field is locked like that of any
    // approved transaction.
    EXPECT_EQ(user.text("?FAT:NETAMT"), "100.0000");
    EXPECT_FALSE(user.enabled("?FAT:NETAMT"));
    user.press("?OK");
    EXPECT_EQ(user.title(), "Addition");
    EXPECT_EQ(newest("NetAmt1"), "150.0000");
}

TEST_F(TransactionForms, TakeTheirExtraFieldsFromTheSetup) {
    // An empty caption hides the second field. The lookup settings at 0 remove the buttons of the
    // third and fourth.
    database.execute("update FA_Setup set TransString2Caption = '', TransString3Lookup = 0, TransString4Lookup = 0");
    fillNewAddition();
    EXPECT_EQ(user.control("?FAT:STRING1").prompt, "Project:");
    EXPECT_FALSE(user.visible("?FAT:STRING2") || user.visible("?CALLLOOKUP:2") || user.visible("?CALLLOOKUP:3"));
    for (const char* refused : {"MOVE", "UNKNOWN"}) {
        // Both codes are cleared along with the description, and no list opens to choose from.
        user.enter("?FAT:STRING1", refused);
        EXPECT_EQ(user.text("?FAT:STRING1") + user.text("?FAH:DESCRIPTION"), "") << refused;
    }
    user.press("?CALLLOOKUP");
    user.pick("RENEW");
    user.enter("?FAT:STRING3", "Anybody");
    // The third field keeps what is typed. The fourth brings up a list for a text it does not
    // know, and the choice replaces that text.
    user.enter("?FAT:STRING4", "Anything");
    user.pick("WORN");
    user.press("?OK");
    EXPECT_EQ(newest("String1, String3, String4"), "RENEW|Anybody|WORN");
    user.press("?CHANGE");
    EXPECT_EQ(user.text("?FAH:DESCRIPTION"), "Routine renewal");
}

TEST_F(TransactionForms, KeepRemarksUntilTheTransactionIsPosted) {
    // Gives the same transactions remarks under another App. They would show up in the form if it
    // went by Sys alone.
    database.execute("insert into KVAdditionalRemarks (SiteID, Sys, App, Remarks)"
                     " select SiteID, Sys, 'IN', 'Of another module' from FA_Trans");
    openForm(TFA_ADDITION, "MCH0008");
    addRemark("First");
    addRemark("Second");
    user.selectRow("First");
    user.press("?DELETE");
    user.confirm();
    // The second remark keeps its number after the first is deleted. The exact match also shows
    // that the other module's remark stays out.
    EXPECT_THAT(user.rows(), ElementsAre("2|Second"));

    openForm(TFA_ADDITION, "IT0006");
    EXPECT_FALSE(user.enabled("?INSERT") || user.enabled("?DELETE"));
    // On a posted transaction the remark can still be opened and read, but OK is off.
    user.press("?CHANGE");
    EXPECT_EQ(user.text("?KVAR:REMARKS"), "The price includes the charging cradles.");
    EXPECT_FALSE(user.enabled("?OK"));
}

TEST_F(TransactionForms, GiveEachRightItsControlInEveryKind) {
    // Names the first of the consecutive bits that govern the controls below. It is 3 for the
    // addition, whose bit 2 is the quantity right used in HoldToTheRightsOnOk, and 2 for the
    // adjustments.
    struct Kind {
        void (*list)();
        const char* accessKey;
        int placeOfRemarkRights;
    };
    // A withheld right may hide a control, disable it or make it read-only, so a control counts as
    // on only if none of these applies.
    const auto isOn = [this](const char* name) {
        return user.visible(name) && user.enabled(name) && !user.control(name).readOnly;
    };
    signOn("ANNA");
    for (const Kind& kind :
         {Kind{TFA_ADDITION, "fTFAAddition", 3}, Kind{TFADISPOSAL, "fTFADisposal", 3},
          Kind{TFADEBITADJUSTMENT, "fTFADebitAdjustment", 2}, Kind{TFA_CREDITADJUSTMENT, "fTFACreditAdjustment", 2}}) {
        user.open(kind.list);
        user.press("?INSERT");
        int place = kind.placeOfRemarkRights;
        // The order is that of the rights: place moves up one bit with each control, so an
        // addition runs from bit 3 for ?INSERT to bit 15 for ?REMARKS:TAB. A control added or
        // moved here shifts the bits of those after it.
        for (const char* control :
             {"?INSERT", "?CHANGE", "?DELETE", "?FAT:TRDATE", "?TAX:GROUP", "?EXTRAFIELDGROUP", "?FAT:STRING1",
              "?FAT:STRING2", "?FAT:STRING3", "?FAT:STRING4", "?FAT:NUMERIC1", "?FAT:DATE1", "?REMARKS:TAB"}) {
            // Granting everything first proves that the control was on, and returns the right
            // withheld in the pass before.
            grant(kind.accessKey, ~access::RightsMask{0});
            user.send({Input::Kind::GainFocus});
            EXPECT_TRUE(isOn(control)) << kind.accessKey << control;
            // Now a single bit is missing, so a control that goes off must depend on that one.
            grant(kind.accessKey, ~(access::RightsMask{1} << place++));
            user.send({Input::Kind::GainFocus});
            EXPECT_FALSE(isOn(control)) << kind.accessKey << control;
        }
    }
}

TEST_F(TransactionForms, HoldToTheRightsOnOk) {
    // Values of bits 1, 2 and 7. The last matches ?TAX:GROUP in the test above, the fifth control
    // counted from bit 3.
    constexpr access::RightsMask Immediate = 2, Qty = 4, Tax = 128;
    GLO.FAIMMEDIATEAPPROVE = 1;
    signOn("ANNA");
    grant("fTFAAddition", ~(Immediate | Qty | Tax));
    fillNewAddition();
    EXPECT_FALSE(user.enabled("?FAT:QTY"));
    // The setting asks for immediate approval, but without the right OK just saves. The tax rate
    // of 102 is stored although the user may not change it.
    user.press("?OK");
    EXPECT_EQ(newest("Approved, XRPeriodTax"), "0|102");

    // Puts the stored tax rate out of date. OK checks it again even for a user without the tax
    // right, and the field drops to 0.
    database.execute("update KVXRPeriod set Date1 = '2001-01-01', Date2 = '2001-01-31' where XRPeriod = 102");
    user.press("?CHANGE");
    user.press("?OK");
    EXPECT_EQ(user.text("?FAT:XRPERIODTAX"), "0");
}

} // namespace
} // namespace kestrova::test

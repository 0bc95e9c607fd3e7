/*
 * Checks the four look-alike tables FAHeader1 to FAHeader4, each with its own list, form and
 * caption. One loop runs the same steps over all four, so a list wired to a neighbour's table or
 * entry prefix fails in its own round. The other tests cover selection from another window, values
 * held by transactions, and rights.
 */
#include "support/window_test.h"

namespace kestrova::test {
namespace {

struct ExtraFieldValues : WindowTest {};

TEST_F(ExtraFieldValues, EachListKeepsItsOwnTableUnderItsOwnCaption) {
    const std::vector<std::tuple<void (*)(), void (*)(), std::string>> lists{{TFAHEADER1, FFAHEADER1, "?FAH"},
                                                                             {TFAHEADER2, FFAHEADER2, "?FAH1"},
                                                                             {TFAHEADER3, FFAHEADER3, "?FAH2"},
                                                                             {TFAHEADER4, FFAHEADER4, "?FAH3"}};
    int number = 0;
    for (const auto& [list, form, prefix] : lists) {
        SCOPED_TRACE(++number);
        user.open(form, RequestInsert);
        EXPECT_EQ(user.title(), fmt::format("FAHeader{}", number)) << "the form called on its own";
        // The form called on its own has to be closed before the list can be opened in its place.
        user.send({Input::Kind::Close});

        // The round's number goes into the table name, so a row written to one of the other three
        // tables would leave this query empty. The quote in the ID is doubled for the SQL literal.
        const std::string stored = fmt::format("select Blocked from FAHeader{} where ID = 'O''NEIL'", number);
        user.open(list);
        EXPECT_EQ(user.title(), database.value(fmt::format("select TransString{}Caption from FA_Setup", number)));
        // Printing is offered in lists 2 to 4 but not in the first.
        EXPECT_EQ(user.enabled("?PRINT"), number != 1);

        user.press("?INSERT");
        EXPECT_EQ(user.title(), fmt::format("FAHeader{}", number));
        // An ID of blanks counts as empty, so OK returns to the entry and nothing is saved.
        user.enter(prefix + ":ID", "   ");
        user.press("?OK");
        EXPECT_EQ(user.focus(), prefix + ":ID");
        user.enter(prefix + ":ID", "O'NEIL");
        user.press(prefix + ":BLOCKED");
        user.press("?OK");
        EXPECT_THAT(database.rows(stored), ElementsAre("1"));

        user.selectRow("O'NEIL");
        user.press("?DELETE");
        user.confirm();
        EXPECT_THAT(database.rows(stored), IsEmpty());
    }
    database.execute("update FA_Setup set TransString4Caption = ''");
    user.open(TFAHEADER4);
    EXPECT_EQ(user.title(), "Browse Records...") << "without a caption the list keeps its own title";
}

TEST_F(ExtraFieldValues, ALookupOffersWhatIsNotBlocked) {
    // A null in Blocked must count as not blocked. LOAN is therefore still offered below, while
    // GRANT drops out of the selection.
    database.execute("update FAHeader2 set Blocked = null where ID = 'LOAN'");
    user.open(TFAHEADER2);
    EXPECT_THAT(user.column("ID"), ElementsAre("CASH", "GRANT", "LOAN"));

    std::string picked;
    user.open(
        [&] {
            // The caller names the current value in the shared record FAH1 before the list opens.
            // The list starts on that row, so ?SELECT without any movement returns LOAN, and its
            // description is read from the same record afterwards.
            FAH1.ID = "LOAN";
            TFAHEADER2();
            picked = FAH1.Description;
        },
        RequestSelect);
    EXPECT_THAT(user.column("ID"), ElementsAre("CASH", "LOAN"));
    user.press("?SELECT");
    EXPECT_EQ(picked, "Bank loan");
}

TEST_F(ExtraFieldValues, AValueStaysWhileATransactionHoldsItInThatField) {
    // Each value is held in one field: LOAN in String1 and GRANT in String2. The second list
    // answers for String2 alone, so GRANT must stay and LOAN may go, although a transaction names
    // both.
    database.execute("set dba.own_writes = on; update FA_Trans set String1 = 'LOAN', String2 = 'GRANT'");
    user.open(TFAHEADER2);
    user.selectRow("GRANT");
    user.press("?DELETE");
    EXPECT_EQ(user.answer(), (Box{"Cannot delete because ID is exist in FA transaction", "Warning", IconError}));

    user.selectRow("LOAN");
    user.press("?DELETE");
    user.confirm();
    EXPECT_THAT(user.column("ID"), ElementsAre("CASH", "GRANT"));
}

TEST_F(ExtraFieldValues, SelectingPrintingAndBlockingNeedTheirRights) {
    // These rights still let the list open and a record be inserted, but they withhold selecting,
    // printing and, in the form, blocking.
    grant("TKVHeader3", 0b001111);
    grant("fFAHeader3", 0b01);
    user.open(TFAHEADER3, RequestSelect);
    EXPECT_FALSE(user.enabled("?SELECT"));
    EXPECT_FALSE(user.visible("?PRINT"));
    user.press("?INSERT");
    EXPECT_FALSE(user.enabled("?FAH2:BLOCKED"));
}

} // namespace
} // namespace kestrova::test

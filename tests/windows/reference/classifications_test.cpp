/*
 * Exercises the windows that show parents in an upper list and their children in a lower one, for
 * groups, categories and locations. Controls of the lower list carry the suffix ":2", and its rows
 * follow the parent selected above. The later tests open a child's form from there and check its
 * entries, first on the screen and then in the stored row.
 */
#include "support/window_test.h"

namespace kestrova::test {
namespace {

struct Classifications : WindowTest {
    // Leaves the child's form open on the given row. The row must belong to the parent that is
    // selected when the list opens, since the lower list shows no others.
    void changeChild(void (*list)(), const std::string& id) {
        user.open(list);
        user.selectRow(id, "?LIST:2");
        user.press("?CHANGE:2");
    }
};

TEST_F(Classifications, ShowTheChildrenOfTheSelectedParent) {
    user.open(TFAGROUP);
    EXPECT_THAT(user.rows("?LIST:2"),
                ElementsAre("LINE|Production lines|OPER|Core operations", "LOGIS|Logistics|OPER|Core operations"));
    user.key(Key::Down);
    EXPECT_THAT(user.column("Group ID", "?LIST:2"), ElementsAre("FACIL", "OFFICE"));

    // Renaming the parent has to carry both children along. The new ID mixes a Cyrillic letter, a
    // quote and a backslash, so wrong quoting anywhere on the way would show.
    user.press("?CHANGE");
    user.enter("?FAP1:PARENTID", "Ю'\\");
    user.press("?OK");
    EXPECT_THAT(user.column("Parent ID", "?LIST:2"), ElementsAre("Ю'\\", "Ю'\\"));

    user.press("?DELETE");
    user.confirm();
    EXPECT_EQ(user.answer().text, "The record is still in use by groups.");

    // A search that matches no parent leaves none selected, so the lower list empties and a child
    // has nothing to be filed under.
    user.enter("?LOCATOR", "nothing");
    EXPECT_THAT(user.rows("?LIST:2"), IsEmpty());
    user.press("?INSERT:2");
    EXPECT_EQ(user.answer(), Box{"Select or insert a parent in the upper list first."});
    EXPECT_EQ(user.title(), "Group");
}

TEST_F(Classifications, SearchTheListThatHadTheFocus) {
    user.open(TFACATEGORY);
    user.selectRow("FURN", "?LIST:2");
    // The row selected just before gave the lower list the focus, so "ma" narrows the children to
    // MACHINE while both parents stay in view.
    user.enter("?LOCATOR", "ma");
    EXPECT_THAT(user.column("Category ID", "?LIST:2"), ElementsAre("MACHINE"));
    EXPECT_THAT(user.column("Parent ID"), ElementsAre("EQUIP", "PROP"));

    user.selectRow("PROP");
    EXPECT_THAT(user.column("Category ID", "?LIST:2"), ElementsAre("BUILD", "LAND"))
        << "the search ends with its parent";
}

TEST_F(Classifications, GuardEachLevelByItsOwnRights) {
    grant("TFALocation", 1 | 2 | 32);
    user.open(TFALOCATION);
    std::vector<std::string> enabled;
    // Asking for all six buttons in a fixed order lets one comparison prove which are enabled and
    // which are not.
    for (const char* button : {"?INSERT", "?CHANGE", "?DELETE", "?INSERT:2", "?CHANGE:2", "?DELETE:2"})
        if (user.enabled(button))
            enabled.emplace_back(button);
    EXPECT_THAT(enabled, ElementsAre("?INSERT", "?CHANGE:2"));
}

TEST_F(Classifications, CategoryNeedsItsCounterOnlyForAutomaticIds) {
    database.execute("update FA_Category set CL = 0 where CategoryID = 'IT'");
    changeChild(TFACATEGORY, "IT");
    EXPECT_FALSE(user.enabled("?FAC:NEXTNO") || user.enabled("?FAC:CL"));
    user.press("?OK");
    EXPECT_EQ(user.title(), "Category");

    // The same stored 0 that was saved a moment ago is now refused, because the numbering setting
    // has changed and not the record.
    GLO.FAIDNUMBERING = 2;
    user.press("?CHANGE:2");
    user.press("?OK");
    EXPECT_EQ(user.focus(), "?FAC:CL");
    // An entry of 26 is cut to the maximum after the message, which is why the next OK stores 25.
    user.enter("?FAC:CL", "26");
    EXPECT_EQ(user.answer(), Box{"Maximum counter length is 25."});
    user.press("?OK");
    EXPECT_EQ(database.value("select CL from FA_Category where CategoryID = 'IT'"), "25");
}

TEST_F(Classifications, CategoryTakesOnlyACaretakerOfTheCurrentEntity) {
    changeChild(TFACATEGORY, "IT");
    EXPECT_EQ(user.text("?KVEM:EMPNAME"), "Grace Lindqvist");
    for (const char* unknownElsewhereOrBlocked : {"E99", "E05", "E06"}) {
        user.enter("?FAC:CARETAKERID", unknownElsewhereOrBlocked);
        // Joining both texts checks in one step that the refused ID and the name beside it are
        // empty.
        EXPECT_EQ(user.text("?FAC:CARETAKERID") + user.text("?KVEM:EMPNAME"), "");
        EXPECT_EQ(user.focus(), "?FAC:CARETAKERID");
    }
    user.press("?CALLLOOKUP");
    user.pick("E04");
    EXPECT_EQ(user.text("?KVEM:EMPNAME"), "Daniel O'Connor");
    user.press("?OK");
    EXPECT_EQ(database.value("select CaretakerID from FA_Category where CategoryID = 'IT'"), "E04");

    user.press("?CHANGE:2");
    user.enter("?FAC:CARETAKERID", "");
    user.press("?OK");
    EXPECT_EQ(database.value("select CaretakerID is null from FA_Category where CategoryID = 'IT'"), "t")
        << "a caretaker taken away leaves none, not a blank one";

    // FURN has no caretaker, so a name left over from the record edited before would be seen here.
    user.selectRow("FURN", "?LIST:2");
    user.press("?CHANGE:2");
    EXPECT_EQ(user.text("?KVEM:EMPNAME"), "");
}

TEST_F(Classifications, LocationLooksUpAnUnknownCountryOnceForEachAsking) {
    changeChild(TFALOCATION, "HQ-1");
    // The unknown ID opens the lookup by itself. Escape must lead back to the entry without
    // opening it again, and the button must then open it just once more.
    user.enter("?FAL:COUNTRYID", "FR");
    EXPECT_EQ(user.title(), "Select Country");
    user.key(Key::Escape);
    EXPECT_EQ(user.focus(), "?FAL:COUNTRYID");

    user.press("?CALLLOOKUP");
    user.key(Key::Escape);
    EXPECT_EQ(user.title(), "Change Location");

    user.enter("?FAL:COUNTRYID", "D");
    user.press("?SELECT");
    user.press("?OK");
    EXPECT_EQ(database.value("select CountryID from FA_Location where LocationID = 'HQ-1'"), "DE");
}

} // namespace
} // namespace kestrova::test

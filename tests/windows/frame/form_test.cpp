// What every update form does, shown on the department form.
#include "support/window_test.h"

namespace kestrova::test {
namespace {

// Each test starts in the department list with A, the first row, selected, so that ?CHANGE opens
// A's form.
struct Form : WindowTest {
    Form() : WindowTest(Contents::Suite) {
        database.execute("insert into FA_Department values ('A', 'First', 3, 'ADM'), ('B', 'Second', 3, 'ADM')");
        user.open(TFADEPARTMENT);
    }
};

TEST_F(Form, RefusalsAreSentencesAndLoseNothing) {
    user.press("?INSERT");
    user.enter("?FAD:DESCRIPTION", "Typed with care");
    user.choose("?LOC:CCID", "Sales");
    user.press("?OK");
    EXPECT_EQ(user.answer(), (Box{"The ID must not be blank.", "Error in fTFADepartment", IconError}));

    // The ID now filled in belongs to an existing row, so the second refusal comes from the
    // duplicate and not from the blank. What was typed before must outlast both.
    user.enter("?FAD:DEPTID", "A");
    user.press("?OK");
    EXPECT_EQ(user.answer().text, "There is already such a record among the departments.");
    EXPECT_EQ(user.text("?FAD:DESCRIPTION"), "Typed with care");
}

TEST_F(Form, TextThatDoesNotFitKeepsTheFocusAndChangesNothing) {
    user.press("?CHANGE");
    // Eleven characters for a column of ten: the entry keeps the focus, and so ?OK does not save.
    user.enter("?FAD:DEPTID", "ELEVENCHARS");
    user.press("?OK");
    EXPECT_EQ(user.frame().hint, "Enter at most 10 characters.");
    EXPECT_EQ(user.focus(), "?FAD:DEPTID");
    EXPECT_EQ(user.text("?FAD:DEPTID"), "ELEVENCHARS");

    user.press("?CANCEL");
    // Cancelling asks first. ?NO returns to the form with the unfit text still there; after Escape
    // the question is confirmed and the list shows the old IDs.
    user.answer("?NO");
    EXPECT_EQ(user.text("?FAD:DEPTID"), "ELEVENCHARS");
    user.key(Key::Escape);
    user.confirm();
    EXPECT_THAT(user.column("Department ID"), ElementsAre("A", "B"));
}

TEST_F(Form, WritesOnlyWhatWasChanged) {
    user.press("?CHANGE");
    // Another client changes the cost center while the form is open. Had the form written back all
    // its fields, ADM would have replaced SALES.
    database.execute("update FA_Department set CCID = 'SALES'");
    user.enter("?FAD:DESCRIPTION", "Mine");
    user.press("?OK");
    EXPECT_EQ(user.selectedRow(), "A|Mine|Sales");
}

TEST_F(Form, SaysSoWhenItsRowHasGone) {
    user.press("?CHANGE");
    // The row vanishes after the form has read it, so the save finds nothing to update. The form
    // has to say so and keep the typed text.
    database.execute("delete from FA_Department where DeptID = 'A'");
    user.enter("?FAD:DESCRIPTION", "Mine");
    user.press("?OK");
    EXPECT_THAT(user.answer().text, HasSubstr("no longer exists"));
    EXPECT_EQ(user.text("?FAD:DESCRIPTION"), "Mine");
}

TEST_F(Form, DittoRepeatsTheRecordSavedLast) {
    user.press("?CHANGE");
    // Saving without a change is enough to make A the record that Ditto repeats.
    user.press("?OK");
    user.press("?INSERT");
    user.key(Key::Tab);
    user.key(Key::Ditto);
    EXPECT_EQ(user.text("?FAD:DESCRIPTION"), "First");
}

TEST_F(Form, ViewChangesNothingAndAnswersCancelled) {
    // The form shows the row that is in the buffer, so B is fetched first, within the same
    // procedure.
    user.open([] { FAD.Fetch("B"), FTFADEPARTMENT(); }, RequestView);
    EXPECT_EQ(user.title(), "View Record");
    EXPECT_TRUE(user.control("?FAD:DESCRIPTION").readOnly);
    user.press("?OK");
    EXPECT_EQ(user.response(), ResponseCancelled);
}

// Both forms are open at once and filled in turn. With a shared buffer, "Theirs" would overwrite
// "Mine" before the first save.
TEST_F(Form, TwoThreadsKeepTheirBuffersApart) {
    User colleague;
    colleague.open(TFADEPARTMENT);
    user.press("?CHANGE");
    user.enter("?FAD:DESCRIPTION", "Mine");
    colleague.selectRow("B");
    colleague.press("?CHANGE");
    colleague.enter("?FAD:DESCRIPTION", "Theirs");
    user.press("?OK");
    colleague.press("?OK");
    EXPECT_THAT(colleague.column("Description"), ElementsAre("Mine", "Theirs"));
}

// Keeps the fixture's default contents, because the test needs an item that refers to a
// department.
struct SampleForm : WindowTest {};

TEST_F(SampleForm, RowInUseIsNotDeleted) {
    user.open(TFADEPARTMENT);
    user.selectRow(database.value("select DeptID from FA_Item"));
    user.key(Key::Delete);
    // The question comes before the check for use, so the refusal arrives as a second box.
    user.confirm();
    EXPECT_THAT(user.answer().text, testing::StartsWith("The record is still in use by "));
}

} // namespace
} // namespace kestrova::test

/*
 * Checks that a user's rights decide what a window offers: whether it opens at all, which of its
 * commands work, and what supervisors may change about themselves. Rights are granted as a sum of
 * numbers before the window opens or while it is open.
 */
#include "support/window_test.h"

namespace kestrova::test {
namespace {

struct WindowRights : WindowTest {};

// 14 is 2 + 4 + 8 and lacks the 1 that opens the window.
TEST_F(WindowRights, WithoutAccessTheWindowNeverShows) {
    grant("TFADepartment", 14);
    user.open(TFADEPARTMENT);
    EXPECT_EQ(user.screen().frames.size(), 1U);
    EXPECT_EQ(user.answer().caption, "Access Restricted");
    EXPECT_EQ(user.response(), ResponseCancelled);
}

// With 1 + 4 changing is allowed and inserting is not; with 1 + 2 it is the other way round.
TEST_F(WindowRights, MissingRightHoldsForButtonKeyAndToolbarUntilItIsGranted) {
    grant("TFADepartment", 1 + 4);
    user.open(TFADEPARTMENT);
    EXPECT_FALSE(user.enabled("?INSERT"));
    EXPECT_TRUE(user.enabled("?CHANGE"));
    user.key(Key::Insert);
    user.toolbar(Command::Delete);
    EXPECT_EQ(user.title(), "Department");

    grant("TFADepartment", 1 + 2);
    // Regaining the focus makes the open window take up the new rights.
    user.send({Input::Kind::GainFocus});
    EXPECT_FALSE(user.enabled("?CHANGE"));
    user.toolbar(Command::Insert);
    EXPECT_EQ(user.title(), "Record Will Be Added");
}

TEST_F(WindowRights, SupervisorCannotLockThemselvesOut) {
    user.open(TFADEPARTMENT);
    user.key(Key::CtrlF8);
    EXPECT_FALSE(user.enabled("?RIGHT:ACCESS"));
    user.press("?CHANGEUSER");
    EXPECT_FALSE(user.enabled("?LEVEL"));
    user.enter("?SITEID2", "A");
    user.press("?OK");
    EXPECT_THAT(user.answer().text, HasSubstr("No site lies in this range"));
    user.enter("?SITEID2", "HQ");
    user.press("?OK");
    EXPECT_EQ(database.value("select siteid2 = 'HQ' from sec.users where login = 'ADMIN'"), "t");
}

} // namespace
} // namespace kestrova::test

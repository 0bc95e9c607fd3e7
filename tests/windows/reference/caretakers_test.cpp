/*
 * Adds, changes and deletes employees through the list and its form, then reads KVEmployee back to
 * see what was stored. The stamps are compared across two logins, so the creator has to survive a
 * change made by someone else. The second test starts from an employee who is already named in a
 * dispatch.
 */
#include "support/window_test.h"

namespace kestrova::test {
namespace {

struct Caretakers : WindowTest {
    Caretakers() : WindowTest(Contents::Suite) {}
};

TEST_F(Caretakers, AreStampedByWhoAddsAndWhoChangesThem) {
    // The date is reduced to yes or no, less than 86400 seconds (one day) from the database's
    // local time, so the expected rows hold whenever the test runs.
    const auto stamps = [this] {
        return database.rows("select EntryUser, ChangeUser, abs(extract(epoch from RegisterDate - localtimestamp)) < "
                             "86400 from KVEmployee");
    };
    user.open(FTFAKVEMPLOYEE, RequestInsert);
    user.enter("?KVEM:EMPNAME", "Seán O'Brien");
    user.press("?OK");
    EXPECT_EQ(user.focus(), "?KVEM:EMPLOYEEID");
    user.enter("?KVEM:EMPLOYEEID", "O'B");
    user.press("?OK");
    EXPECT_THAT(stamps(), ElementsAre("ADMIN||t"));

    signOn("ANNA");
    user.open(TFA_KVEMPLOYEE);
    user.press("?CHANGE");
    user.enter("?KVEM:EMPLOYEEID", "SOB");
    user.press("?OK");
    EXPECT_THAT(user.rows(), ElementsAre("SOB|Seán O'Brien"));
    EXPECT_THAT(stamps(), ElementsAre("ADMIN|ANNA|t"));
}

TEST_F(Caretakers, KeepTheirIdOnceAnythingNamesThem) {
    database.execute(
        "insert into KVEmployee (EmployeeID) values ('O''B'); insert into KVDispatch values (null, 'O''B');"
        "drop table CATRHdr");
    // With CATRHdr dropped the form reports that name, yet it still opens with the ID locked.
    user.open(TFA_KVEMPLOYEE);
    user.press("?CHANGE");
    EXPECT_THAT(user.answer().text, HasSubstr("catrhdr"));
    EXPECT_FALSE(user.enabled("?KVEM:EMPLOYEEID"));
    EXPECT_EQ(user.focus(), "?KVEM:EMPNAME");

    user.press("?CANCEL");
    user.press("?DELETE");
    user.confirm();
    EXPECT_EQ(user.answer().text, "The record is still in use by dispatches.");
}

} // namespace
} // namespace kestrova::test

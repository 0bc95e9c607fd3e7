/*
 * Takes a department through its whole life in the list, then looks at the cost centers that its
 * form offers. The choices depend on the dimension named in FA_Setup and on which cost centers are
 * closed. The last test damages that setup and expects a warning, but a form that still opens.
 */
#include "support/window_test.h"

namespace kestrova::test {
namespace {

struct Departments : WindowTest {
    Departments() : WindowTest(Contents::Suite) {}
};

const Box CostCenterWarning{"Calculate depreciation is incomplete,|because some records don't have cost centerID"};

TEST_F(Departments, AreAddedChangedAndDeleted) {
    user.open(TFADEPARTMENT);
    user.press("?INSERT");
    EXPECT_EQ(user.title(), "Record Will Be Added");
    user.enter("?FAD:DEPTID", "O'NEIL");
    user.enter("?FAD:DESCRIPTION", "Склад \\ 100%");
    user.press("?OK");
    // A department without a cost center is not saved; OK moves to the drop list instead.
    EXPECT_EQ(user.focus(), "?LOC:CCID");
    user.choose("?LOC:CCID", "Sales");
    user.press("?OK");
    EXPECT_THAT(user.rows(), ElementsAre("O'NEIL|Склад \\ 100%|Sales"));
    // The list shows the description "Sales", while the table holds the dimension 3 and the ID
    // SALES.
    EXPECT_THAT(database.rows("select CCNo, CCID from FA_Department"), ElementsAre("3|SALES"));

    user.press("?CHANGE");
    user.type("?FAD:DEPTID", "STORE");
    user.key(Key::Enter);
    EXPECT_THAT(user.column("Department ID"), ElementsAre("STORE"));

    user.press("?DELETE");
    user.confirm();
    EXPECT_THAT(user.rows(), IsEmpty());
}

TEST_F(Departments, OfferOnlyOpenCostCentersOfTheirDimension) {
    database.execute("update GLCostCenter set Closed = 1 where CC_ID = 'PROD'");
    user.open(FTFADEPARTMENT, RequestInsert);
    EXPECT_THAT(user.control("?LOC:CCID").choices, ElementsAre("Administration", "Sales"));
}

TEST_F(Departments, WarnWithoutCostCentersAndOpenAllTheSame) {
    // The damages add up: first the setup points to dimension 99, then its row is gone. Both must
    // end in the same warning and an empty drop list.
    for (const char* damage : {"update FA_Setup set DeptCCNo = 99", "delete from FA_Setup"}) {
        database.execute(damage);
        user.open(FTFADEPARTMENT, RequestInsert);
        EXPECT_EQ(user.answer(), CostCenterWarning);
        EXPECT_THAT(user.control("?LOC:CCID").choices, IsEmpty());
    }
}

} // namespace
} // namespace kestrova::test

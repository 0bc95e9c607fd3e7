/*
 * Opens the caretaker picker for one entity and checks that a blocked employee and one linked only
 * to another entity are both left out.
 */
#include "support/window_test.h"

namespace kestrova::test {
namespace {

struct CaretakerPicker : WindowTest {
    CaretakerPicker() : WindowTest(Contents::Suite) {}
};

TEST_F(CaretakerPicker, OffersOnlyUnblockedEmployeesOfTheEntity) {
    database.execute("insert into KVEmployee (EmployeeID, Block_) values ('OURS', 0), ('BLOCKED', 1), ('THEIRS', 0);"
                     "insert into KVEmployeeEntities values ('OURS', 'MFG'), ('BLOCKED', 'MFG'), ('THEIRS', 'TRD')");
    user.open([] { FABROWSECARETAKER("MFG"); }, RequestSelect);
    EXPECT_THAT(user.column("EmployeeID"), ElementsAre("OURS"));
}

} // namespace
} // namespace kestrova::test

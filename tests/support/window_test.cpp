/*
 * Prepares a window test: a database of its own, the program started on it and a user signed on,
 * with a check for unread boxes at the end.
 */
#include "support/window_test.h"

#include "sql/session.h"

namespace kestrova::test {

void signOn(const std::string& login) {
    const sql::Result context =
        sql::run("select (select min(EntityID) from KVEntity), (select min(SiteID) from KVSite),"
                 " (select PeriodID from KVPeriod where current date between StartDate and EndDate)");
    SetSignOn(access::findUser(login).value(), context.text(0, 0), context.text(0, 1), std::stoi(context.text(0, 2)));
}

WindowTest::WindowTest(Contents contents) : database(contents) {
    RUZOL_INIT(nullptr, nullptr);
    UseDatabase(database.target());
    // Has to follow UseDatabase(), because it queries the program's database for the entity, site
    // and period.
    signOn("ADMIN");
    GLO.FAIMMEDIATEAPPROVE = 0;
    GLO.FAFILTERFALOCATIONBYSITEID = 0;
}

WindowTest::~WindowTest() {
    if (user.boxIsOpen())
        ADD_FAILURE() << "an unexpected box: " << user.answer();
}

void WindowTest::grant(const std::string& accessKey, access::RightsMask mask) {
    access::setRights(GLO.CURRENTLOGIN, accessKey, mask);
}

} // namespace kestrova::test

#pragma once

#include "ruzol/ruzol.h"
#include "support/test_database.h"
#include "support/user.h"
#include "wemba/tables.h"

#include <gmock/gmock.h>

namespace kestrova::test {

using namespace ruzol;
using namespace wemba;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Signs on to the program's database with the first entity and site, in the period of today.
void signOn(const std::string& login);

/// A database of its own, the supervisor ADMIN signed on, and a user at the windows.
/// A message box that the test leaves unread fails it.
class WindowTest : public testing::Test {
protected:
    explicit WindowTest(Contents contents = Contents::Sample);
    ~WindowTest() override;

    /// Leaves the signed-on user only these bits of a window's rights.
    static void grant(const std::string& accessKey, access::RightsMask mask);

    TestDatabase database;
    User user;
};

} // namespace kestrova::test

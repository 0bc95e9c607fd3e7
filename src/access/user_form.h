#pragma once

#include "access/users.h"

// The form in which a user is kept. Each gives true when it has stored the user.
namespace kestrova::access {

bool askForNewUser(User& user);
/// With `isSelf`, what would lock the supervisor out cannot be changed.
bool askToChangeUser(User& user, bool isSelf);
/// For a database without users.
bool askForFirstSupervisor();

} // namespace kestrova::access

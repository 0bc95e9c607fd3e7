#pragma once

#include "access/users.h"

namespace kestrova::access {

/// For a user who has no password yet and must choose one before signing on; true when it is stored.
bool askForFirstPassword(const User& user);

} // namespace kestrova::access

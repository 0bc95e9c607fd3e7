#pragma once

#include <string>

namespace kestrova::host {

enum class Company {
    AsItIs,
    /// Unasked: the sample company goes into a database that has no company and no users.
    SampleIfNone,
    /// Asked for: it goes also into one that has only its first users, and else the answer says why not.
    Sample,
};

/// Brings a database up to this program's schema and routines, all in one transaction. Throws std::runtime_error with
/// a message for the user, also for a database that is newer than the program, and for a login that may not install.
/// Gives what an administrator still has to do, in words for a window; empty when nothing.
std::string install(const std::string& target, Company company);

/// The same as the program starts, which shows in a window what an administrator still has to do.
void installAndTell(const std::string& target, Company company);

} // namespace kestrova::host

#pragma once

#include <string>

namespace kestrova::host {

enum class Company { AsItIs, SampleIfNone };

/// Brings a database up to this program's schema and routines, all in one transaction. Throws std::runtime_error with
/// a message for the user, also for a database that is newer than the program.
void install(const std::string& target, Company company);

} // namespace kestrova::host

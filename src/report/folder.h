#pragma once

#include <filesystem>
#include <string>

namespace kestrova::report {

/// Where the program's own reports are.
std::filesystem::path installedFolder();

/// The text of a report file, with each {{> name}} replaced by that file. Names count from the folder and cannot lead
/// out of it. Throws Error.
std::string readWithIncludes(const std::filesystem::path& folder, const std::string& name);

} // namespace kestrova::report

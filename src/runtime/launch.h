#pragma once

#include <string>
#include <vector>

namespace kestrova::runtime {

/// Starts a program and does not wait for it; false when it cannot be started. A name without a '/' is looked for on
/// the PATH. No shell takes part, so every argument arrives as it is given.
bool launch(const std::string& program, std::vector<std::string> arguments);

} // namespace kestrova::runtime

#pragma once

#include <stdexcept>

namespace kestrova::report {

/// A report file that is missing or wrongly written. what() tells its author why.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace kestrova::report

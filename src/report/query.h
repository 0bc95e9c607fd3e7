#pragma once

#include <string>
#include <vector>

namespace kestrova::report {

/// A query of a report, with $1, $2 and so on where its author wrote :Name.
struct Query {
    Query(std::string queryName, std::string_view written);

    std::string name;
    std::string statement;
    /// The names of $1, $2 and so on.
    std::vector<std::string> parameters;
};

} // namespace kestrova::report

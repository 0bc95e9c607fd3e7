#pragma once

#include <string>

namespace kestrova::wemba {

struct ColumnFacts {
    bool nullable = true;
    /// Part of a foreign key.
    bool reference = false;
};

/// Asks the database once for each table; throws sql::Error.
ColumnFacts FactsOf(const std::string& table, const std::string& column);

} // namespace kestrova::wemba

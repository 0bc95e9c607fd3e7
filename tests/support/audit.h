#pragma once

#include "sql/connection.h"

#include <string>
#include <vector>

namespace kestrova::test {

/// One line for each thing in the books that breaks one of their invariants (docs/accounting.md); none when they are
/// sound. It can be called at any moment: approved transactions that are not posted yet are allowed for.
std::vector<std::string> auditBooks(sql::Connection& connection);

/// One line for each depreciation journal that charges a department's and location's cost centers otherwise than the
/// assets that stood there when its period ended. That holds while the assets move only by approved transfers, and the
/// places keep their cost centers, as in the seeded workload; the windows may give a department another one.
std::vector<std::string> misplacedDepreciation(sql::Connection& connection);

/// Every asset, balance, transaction, line, approver and journal, a row to a line, without the stamps `ChangeUser` and
/// `Printed`. Equal snapshots show that an undo was exact, or that a refusal changed nothing.
std::vector<std::string> snapshotOfBooks(sql::Connection& connection);

/// The same for what belongs to the periods up to `lastPeriod`, which must never change once they are closed.
std::vector<std::string> snapshotOfPeriods(sql::Connection& connection, int lastPeriod);

} // namespace kestrova::test

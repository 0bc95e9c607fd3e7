#pragma once

#include "sql/literal.h"

namespace kestrova::ruzol {

/// Admits the employees (KVEM) who can take care of an entity's assets: not blocked, and linked to it.
inline std::string CaretakerFilter(const std::string& entityId) {
    return sql::format(R"(KVEM."Block_" <> 1 and exists (select 1 from DBA.KVEmployeeEntities link)"
                       R"( where link.EmployeeID = KVEM."EmployeeID" and link.EntityID = {}))",
                       entityId);
}

} // namespace kestrova::ruzol

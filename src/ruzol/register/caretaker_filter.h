#pragma once

#include "sql/literal.h"
#include "wemba/tables.h"
#include "wemba/window_manager.h"

namespace kestrova::ruzol {

/// Admits the employees (KVEM) who can take care of an entity's assets: not blocked, and linked to it.
inline std::string CaretakerFilter(const std::string& entityId) {
    return sql::format(R"(KVEM."Block_" <> 1 and exists (select 1 from DBA.KVEmployeeEntities link)"
                       R"( where link.EmployeeID = KVEM."EmployeeID" and link.EntityID = {}))",
                       entityId);
}

/// The same test for one employee, whose row it leaves in the buffer.
inline bool FetchCaretaker(const std::string& employeeId, const std::string& entityId) {
    return wemba::KVEM.Fetch(employeeId) && wemba::KVEM.Block_ != 1 && wemba::KVEM2.Fetch(employeeId, entityId);
}

/// For an edited caretaker entry: one who fails that test is cleared, with the name in KVEM.EmpName, and the focus
/// stays on the entry.
inline wemba::Level CheckCaretaker(wemba::WindowManager& manager, runtime::Entry& id, const std::string& entityId) {
    if (FetchCaretaker(id.variable().value().text(), entityId))
        return wemba::Level::Proceed;
    id.variable().clear();
    wemba::KVEM.Clear();
    return manager.StopAt(id);
}

} // namespace kestrova::ruzol

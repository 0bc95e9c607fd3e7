#pragma once

#include "wemba/window_manager.h"

// Who can take care of an entity's assets: an employee who is not blocked, and is linked to it.
namespace kestrova::ruzol {

/// For a list of the employees (KVEM).
std::string CaretakerFilter(const std::string& entityId);

/// For one employee, whose row it leaves in the buffer.
bool FetchCaretaker(const std::string& employeeId, const std::string& entityId);

/// Has a "..." and its entry take a caretaker for the entity that `entityId` holds by then. Anyone else who is typed in
/// is cleared without a word, with the name in KVEM.EmpName.
void AddCaretakerLookup(wemba::WindowManager& form, runtime::LookupButton& lookup, const runtime::Variable& entityId);

} // namespace kestrova::ruzol

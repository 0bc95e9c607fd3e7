/*
 * Applies one rule in two ways, as a filter over the employees and as a check of a single id; the
 * lookup uses both, so whoever the picker leaves out is also refused when typed.
 */
#include "ruzol/shared/caretaker_check.h"

#include "ruzol/ruzol.h"
#include "sql/literal.h"
#include "wemba/tables.h"

namespace kestrova::ruzol {

using namespace wemba;

std::string CaretakerFilter(const std::string& entityId) {
    return sql::format(R"(KVEM."Block_" <> 1 and exists (select 1 from DBA.KVEmployeeEntities link)"
                       R"( where link.EmployeeID = KVEM."EmployeeID" and link.EntityID = {}))",
                       entityId);
}

bool FetchCaretaker(const std::string& employeeId, const std::string& entityId) {
    // Block_ is read from the row that the first fetch has just loaded, so the order matters.
    return KVEM.Fetch(employeeId) && KVEM.Block_ != 1 && KVEM2.Fetch(employeeId, entityId);
}

void AddCaretakerLookup(WindowManager& form, LookupButton& lookup, const Variable& entityId) {
    Entry& id = lookup.entry();
    // Holds the entity by reference and reads it at each call, so the variable must outlive these
    // handlers.
    const Call picker = [&entityId] { FABROWSECARETAKER(entityId.value().text()); };
    form.AddLookup(lookup, KVEM.EmployeeID, picker);
    form.OnEdited(id, [&form, &id, &entityId] {
        if (FetchCaretaker(id.variable().value().text(), entityId.value().text()))
            return Level::Proceed;
        id.variable().clear();
        // A blocked employee was fetched before being refused, so the buffer still holds that row.
        KVEM.Clear();
        return form.StopAt(id);
    });
    // OK asks only that the employee exists, so a record whose caretaker has been blocked since can still be saved.
    form.OnAccepted(id, [&form, &id, picker] { return form.LookupUnknown(id, KVEM, KVEM.EmployeeID, picker); });
}

} // namespace kestrova::ruzol

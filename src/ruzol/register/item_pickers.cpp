// The pickers of the asset item form.
#include "ruzol/shared/caretaker_check.h"
#include "ruzol/shared/picker.h"

namespace kestrova::ruzol {
namespace {

// The id column comes from the table's key and not from the caller, so it is the same field that
// the item form ties its lookup to: both take Key().front(). The description has to be a field of
// that same table, since no relation is added here.
void PickClassification(const std::string& procedureName, const std::string& title, FileManager& table,
                        const std::string& idHeader, Variable& description) {
    RunPicker({.procedureName = procedureName,
               .title = title,
               .table = table,
               .columns = {{idHeader, "@s10", table.Key().front()}, {"Description", "@s50", description}},
               .exit = "Exit"});
}

} // namespace

void TFAITEMGROUP() {
    PickClassification("TFAItemGroup", "Group", FAG2, "GroupID", FAG2.Description);
}

void TFAITEMCATEGORY() {
    PickClassification("TFAItemCategory", "Category", FAC, "Category ID", FAC.Description);
}

void TFAITEMGLGROUP() {
    PickClassification("TFAItemGLGroup", "GL Group", FAG, "GLGroup ID", FAG.Description);
}

void TFAITEMDEPT() {
    PickClassification("TFAItemDept", "Departement", FAD, "Dept ID", FAD.Description);
}

void FABROWSEENTITY() {
    RunPicker({.procedureName = "FABrowseEntity",
               .title = "Select Entity",
               .table = KVE,
               .columns = {{"Entity ID", "@s10", KVE.EntityID}, {"Description", "@s50", KVE.Description}}});
}

// Offers the locations of all sites, and shows the parent as a bare id because no relation fetches
// its row.
void FABROWSELOCATION() {
    RunPicker({.procedureName = "FABrowseLocation",
               .title = "Select Loacation",
               .table = FAL,
               .columns = {{"Location ID", "@s10", FAL.LocationID},
                           {"Description", "@s255", FAL.Description},
                           {"Contact Person", "@s50", FAL.ContactPerson},
                           {"Phones", "@s50", FAL.Phones},
                           {"Parent ID", "@s10", FAL.ParentID}}});
}

// The filter text is built once from the entity passed in, so an open list does not follow a later
// change of entity. Blocked employees and those not linked to that entity are left out.
void FABROWSECARETAKER(const std::string& entityId) {
    RunPicker({.procedureName = "FABrowseCaretaker",
               .title = "Select Caretaker",
               .table = KVEM,
               .columns = {{"EmployeeID", "@s10", KVEM.EmployeeID}, {"EmpName", "@s50", KVEM.EmpName}},
               .filter = CaretakerFilter(entityId)});
}

} // namespace kestrova::ruzol

/*
 * Edits one group through FAG2: its ID, description and cost center can be changed, while the
 * parent ID is shown read-only.
 */
#pragma once

#include "ruzol/windows/structure.h"

namespace kestrova::ruzol {

struct GroupFormWindow : FormWindow {
    Entry groupId{FAG2.GroupID, "Group ID:", "@s10"};
    Entry description{FAG2.Description, "Description:", "@s50"};
    Entry parentId{FAG2.ParentID, "Parent ID:", "@s10", {.readOnly = true}};
    Drop costCenter{FAG2.CCID, "Cost Center:", "@s40", {.name = "?LOC:CCID"}};

    GroupFormWindow() : FormWindow("Group") { arrangeGeneral(form(groupId, description, parentId, costCenter)); }
};

} // namespace kestrova::ruzol

/*
 * Lays out the ID and description of whichever parent table the caller passes, so the window is
 * not tied to one table.
 */
#pragma once

#include "ruzol/windows/structure.h"

namespace kestrova::ruzol {

struct ParentFormWindow : FormWindow {
    Entry parentId;
    Entry description;

    explicit ParentFormWindow(FA_Parent& table)
        : parentId(table.ParentID, "Parent ID:", "@s10"), description(table.Description, "Description:", "@s50") {
        arrangeGeneral(form(parentId, description));
    }
};

} // namespace kestrova::ruzol

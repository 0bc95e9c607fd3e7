/*
 * Lists the components of an assembly and edits one of them, both through FAB1. The list hides its
 * update buttons; in the form the parent ID is read-only, while the component, typed or looked up,
 * and its sequence number can be changed.
 */
#pragma once

#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {

struct BillOfMaterialWindow : ListWindow {
    BillOfMaterialWindow()
        : ListWindow("Bill Of Material", {{"FA_ID", "@s30", FAB1.FA_ID}, {"SeqNo", "@n-7", FAB1.SeqNo}},
                     {.update = UpdateButtons::Hidden}) {}
};

struct ComponentFormWindow : FormWindow {
    Entry assembly{FAB1.ParentID, "ParentID:", "@s30", {.readOnly = true}};
    Entry component{FAB1.FA_ID, "FA ID:", "@s30", {.promptName = "?PROMPT3"}};
    LookupButton componentLookup{component, {.name = "?CALLLOOKUP"}};
    Entry sequence{FAB1.SeqNo, "SeqNo:", "@n-7"};

    ComponentFormWindow() : FormWindow("Update the FA_BOM File") {
        arrangeGeneral(form(assembly, row(component, componentLookup), sequence));
    }
};

} // namespace kestrova::ruzol

/*
 * Lists the assets and offers buttons for the bill of material, balance, external files and
 * history of an item. Group, department, location and category appear as descriptions from their
 * own tables, not as the IDs, so those tables must hold the rows that match the listed asset.
 */
#pragma once

#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {

struct ItemListWindow : ListWindow {
    Button bom{"?BOM", "BOM", {.tip = "Bill Of Material"}};
    Button balance{"?BALANCE", "Balance", {.tip = "Item Balance"}};
    Button externalFiles{"?EXT", "External Files", {.tip = "External Files"}};
    Button history{"?HISTORY", "&History"};

    // UnderCons passes isNotZero to iconColumn, which Added and Disposed go without.
    ItemListWindow()
        : ListWindow("Fixed Assets Items", {iconColumn("A", FAI.Added, "~yes3.ico"),
                                            iconColumn("D", FAI.Disposed, "~yes3.ico"),
                                            iconColumn("U", FAI.UnderCons, "~yes3.ico", isNotZero),
                                            {.header = "ID", .picture = "@s30", .source = FAI.FA_ID, .fixed = true},
                                            {"Description", "@s255", FAI.Description},
                                            {"Alternate ID", "@s50", FAI.AlternateID},
                                            {"Group", "@s50", FAG2.Description},
                                            {"Dept", "@s50", FAD.Description},
                                            {"Location", "@s255", FAL.Description},
                                            {"Category", "@s50", FAC.Description}}) {
        // The four buttons are members of this class, so they can be placed here but not by the
        // base constructor, which runs before they exist.
        arrange(column(header(), list, buttonBar(bom, balance, externalFiles, history)));
    }
};

} // namespace kestrova::ruzol

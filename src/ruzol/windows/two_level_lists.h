/*
 * Lays out browse windows with parent rows on top and child rows beneath, and supplies the column
 * sets for three kinds of children. A column function builds a fresh vector, which the window's
 * constructor moves into its lower list. The columns are bound to fields of shared records, so a
 * child row shows what those records hold when it is read.
 */
#pragma once

#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {

/// The parent rows, and below them the children of the selected one.
struct TwoLevelListWindow : ListWindow {
    // The lower list, while the upper one is the base class's `list`, bound to the FA_Parent
    // passed in.
    List children;
    UpdateButtons childUpdate{UpdateButtons::Short, ":2"};

    TwoLevelListWindow(std::string caption, FA_Parent& parents, std::vector<Column> childColumns)
        : ListWindow(std::move(caption),
                     {{"Parent ID", "@s10", parents.ParentID}, {"Description", "@s50", parents.Description}}),
          children("?LIST:2", std::move(childColumns), {.tip = "QBR SQL Browse in action..."}) {
        // Done in the body because the layout refers to children and childUpdate, which exist only
        // once the initializers have run.
        arrange(column(header(), list, row(update.items(), selectButton, stretch()), children,
                       row(childUpdate.items(), stretch(), exit)));
    }
};

inline std::vector<Column> CategoryColumns() {
    // Cost Center comes from GLC8 and not from FAC, so that record has to match the category being
    // shown.
    return {{"Category ID", "@s10", FAC.CategoryID}, {"Description", "@s50", FAC.Description},
            {"Parent ID", "@s10", FAC.ParentID},     {"Cost Center", "@s40", GLC8.Description},
            {"Prefix", "@s4", FAC.Prefix},           {"Next No", "@n-14", FAC.NextNo}};
}

inline std::vector<Column> LocationColumns() {
    // One string for the seven address columns, so that they all carry exactly the same text.
    const std::string address = "Address Info";
    return {{"Location ID", "@s10", FAL.LocationID},
            {"Description", "@s255", FAL.Description},
            {"Contact Person", "@s50", FAL.ContactPerson},
            {"Address", "@s255", FAL.Address, address},
            {"City", "@s50", FAL.City, address},
            {"State", "@s50", FAL.State, address},
            {"Country ID", "@s2", FAL.CountryID, address},
            {"Phones", "@s50", FAL.Phones, address},
            {"Fax", "@s50", FAL.Fax, address},
            {"Email", "@s50", FAL.Email, address},
            {"Parent ID", "@s10", FAL.ParentID},
            {"Site ID", "@s10", FAL.SiteID}};
}

inline std::vector<Column> GroupColumns() {
    return {{"Group ID", "@s10", FAG2.GroupID},
            {"Description", "@s50", FAG2.Description},
            {"Parent ID", "@s10", FAG2.ParentID},
            {"Cost Center", "@s40", GLC8.Description}};
}

} // namespace kestrova::ruzol

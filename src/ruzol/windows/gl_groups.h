/*
 * Lists the G/L integration groups, with a button for their account details, and edits one group.
 * Both windows work on FAG; the calculation option and cut-off date appear in the form but not in
 * the list.
 */
#pragma once

#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {

struct GlGroupListWindow : ListWindow {
    Button accountDetails{"?BUTTON7", "Account Details"};

    GlGroupListWindow()
        : ListWindow("FA G/L Integration Group", {{"ID", "@s10", FAG.ID}, {"Description", "@s50", FAG.Description}},
                     {.exit = "Exit"}) {
        arrange(column(header(), list, buttonBar(accountDetails)));
    }
};

struct GlGroupFormWindow : FormWindow {
    Entry id{FAG.ID, "ID:", "@s10"};
    Entry description{FAG.Description, "Description:", "@s50"};
    // The string pairs a shown text with a marked value: Full with #1, Prorate with #2.
    Drop calcOption{FAG.CalcOption, "Calc Option:", choices("Full|#1|Prorate|#2")};
    Entry cutOff{FAG.CutOffDate, "Cut Off Date:", "@n-7"};

    GlGroupFormWindow() : FormWindow("Update the FA_GLGroup File") {
        arrangeGeneral(form(id, description, calcOption, cutOff));
    }
};

} // namespace kestrova::ruzol

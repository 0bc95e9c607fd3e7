/*
 * Lays out the list of transaction types and the form that edits one. Both are bound to the shared
 * record FAT2, and the form adds a second tab listing the users from FAT3. The list window keeps
 * the usual search row and adds two buttons to the bar.
 */
#pragma once

#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {

struct TransactionTypeListWindow : ListWindow {
    Button numbering{"?NUMBERING", "&Numbering"};
    Button copyUsers{"?BUTTON8", "Copy Users"};

    TransactionTypeListWindow()
        : ListWindow("Transaction Type", {{"Type", "@s5", FAT2.TrType},
                                          {"Site ID", "@s10", FAT2.SiteID},
                                          {"Description", "@s40", FAT2.Description},
                                          {"Numbering", "@s1", FAT2.Numbering},
                                          {"Trans Code", "@n-7", FAT2.TransCode},
                                          {"AppSetID", "@s10", FAT2.AppSetID},
                                          {"XR Type", "@s5", FAT2.XRType}}) {
        // The extra buttons come after Select and before the stretch, so Exit stays at the far
        // end.
        arrange(column(header(), list, buttonBar(numbering, copyUsers)));
    }
};

struct TransactionTypeFormWindow : FormWindow {
    Entry type{FAT2.TrType, "Type:", "@s5"};
    Check system{FAT2.System_, "System"};
    Entry site{FAT2.SiteID, "Site ID:", "@s10", {.readOnly = true}};
    // Starts hidden, though it keeps its cell beside the site in the layout.
    Check openingBalance{FAT2.OpenBal_, "Opening Balance", {.hidden = true}};
    Drop entity{FAT2.EntityID, "Entity ID :", "@s10"};
    Entry description{FAT2.Description, "Description:", "@s40"};
    // Captions alternate with codes marked by "#": Disposal goes with 3 and Transfer with 20. The
    // codes have gaps, so a choice's position cannot stand in for its code.
    Drop kind{FAT2.TransCode,
              "Transaction Code:", choices("Addition|#1|Disposal|#3|Debit Adj|#5|Credit Adj|#6|Transfer|#20")};
    // These codes run from 1 to 5, one character each, which fits the "@s1" column that shows the
    // field in the list window.
    Drop numbering{FAT2.Numbering, "Numbering:", choices("Manual|#1|Continuous|#2|Periodic|#3|YYMM|#4|YYYY|#5")};
    Entry counterLength{FAT2.CL, "Counter Length:", "@n-14"};
    Drop rateType{FAT2.XRType, "Default Exc. Rate ID:", "@s25", {.name = "?LOC:XRTYPE"}};
    Drop taxRateType{FAT2.XRTypeTax, "Default Exc. Rate Tax ID:", "@s25", {.name = "?LOC:TAXXRTYPE"}};
    Drop approvalSet{FAT2.AppSetID, "Approval Set ID:", "@s40", {.name = "?LOC:APPSETID"}};

    Tab usersTab{"?TAB:2", "Users"};
    List users{"?LIST", {{"LoginID", "@s12", FAT3.LoginID}}};
    // This is the window's one set of update buttons, so it needs no suffix. It acts beside the
    // users list, hence the short captions.
    UpdateButtons update{UpdateButtons::Short};

    TransactionTypeFormWindow() {
        const Item fields = form(cells(type, system), cells(site, openingBalance), entity, description, kind, numbering,
                                 counterLength, rateType, taxRateType, approvalSet);
        // Two tabs are needed, so the sheet is arranged here and not through `arrangeGeneral`.
        arrange(column(sheet(general(fields), usersTab(users, row(update.items(), stretch()))), buttons(ok, cancel)));
    }
};

} // namespace kestrova::ruzol

/*
 * Edits one category: its place under a parent, its numbering fields and a group of defaults. The
 * defaults keep age and depreciation method twice, once for the commercial book and once for tax,
 * in a grid with one column for each.
 */
#pragma once

#include "ruzol/windows/depreciation_methods.h"
#include "ruzol/windows/structure.h"

namespace kestrova::ruzol {

struct CategoryFormWindow : FormWindow {
    Entry categoryId{FAC.CategoryID, "Category ID:", "@s10"};
    Entry description{FAC.Description, "Description:", "@s50"};
    Entry parentId{FAC.ParentID, "Parent ID:", "@s10", {.readOnly = true}};
    Drop costCenter{FAC.CCID, "Cost Center:", "@s40", {.name = "?LOC:CCID"}};
    Entry prefix{FAC.Prefix, "Prefix FA ID:", "@s4"};
    Entry nextNo{FAC.NextNo, "Next No:", "@n-14"};
    Entry counterLength{FAC.CL, "Counter Length:", "@n-14"};

    Group defaults{"?DEFAULTS", "Default"};
    Entry caretaker{FAC.CaretakerID, "Caretaker:", "@s10"};
    LookupButton caretakerLookup{caretaker, {.name = "?CALLLOOKUP"}};
    // Reads KVEM, not the category record, so the name is right only while KVEM holds the row that
    // matches CaretakerID.
    Display caretakerName{KVEM.EmpName, "", "@s50", {.width = 30}};
    Drop unit{FAC.UnitID, "Unit ID:", "@s5"};
    Entry age{FAC.AgeInMo, "Age In Months:", "@n10.2"};
    // Has no prompt because it shares the line of age, under the Tax heading.
    Entry ageTax{FAC.AgeInMoTax, "", "@n10.2"};
    Drop method{FAC.DeprMtd, "Depreciation Method:", choices(DepreciationMethods)};
    Drop methodTax{FAC.DeprMtdTax, "", choices(DepreciationMethods)};

    CategoryFormWindow() : FormWindow("Category") {
        arrangeGeneral(
            column(form(categoryId, description, parentId, costCenter, prefix, nextNo, counterLength),
                   defaults(form(row(caretaker, caretakerLookup, caretakerName), unit, cells("", "Commercial", "Tax"),
                                 cells(age, ageTax), cells(method, methodTax)))));
    }
};

} // namespace kestrova::ruzol

/*
 * Lists departments and edits one. The list shows the cost center by its description from GLC8,
 * whereas the form's drop is bound to the CCID in FAD, so the list relies on GLC8 holding the row
 * that belongs to the department.
 */
#pragma once

#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {

struct DepartmentListWindow : ListWindow {
    DepartmentListWindow()
        : ListWindow("Department", {{"Department ID", "@s10", FAD.DeptID},
                                    {"Description", "@s50", FAD.Description},
                                    {"Cost Center", "@s40", GLC8.Description}}) {}
};

struct DepartmentFormWindow : FormWindow {
    Entry deptId{FAD.DeptID, "Department ID:", "@s10"};
    Entry description{FAD.Description, "Description:", "@s50"};
    Drop costCenter{FAD.CCID, "Cost Center:", "@s40", {.name = "?LOC:CCID"}};

    DepartmentFormWindow() : FormWindow("Department") { arrangeGeneral(form(deptId, description, costCenter)); }
};

} // namespace kestrova::ruzol

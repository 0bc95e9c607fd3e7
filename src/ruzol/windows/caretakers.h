/*
 * Lists caretakers by employee ID and name and edits one, with both windows bound to the same KVEM
 * fields. The form adds the registration date and time, two separate fields shown read-only on one
 * row.
 */
#pragma once

#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {

struct CaretakerListWindow : ListWindow {
    CaretakerListWindow()
        : ListWindow("Caretaker", {{"Employee ID", "@s10", KVEM.EmployeeID}, {"Employee Name", "@s50", KVEM.EmpName}},
                     {.exit = "Exit"}) {}
};

struct CaretakerFormWindow : FormWindow {
    Entry employeeId{KVEM.EmployeeID, "Employee ID:", "@s10"};
    Entry name{KVEM.EmpName, "Name:", "@s50"};
    Entry registerDate{KVEM.RegisterDate_DATE, "Register Date:", "@d6-", {.readOnly = true}};
    Entry registerTime{KVEM.RegisterDate_TIME, "", "@t4", {.readOnly = true}};

    CaretakerFormWindow() { arrangeGeneral(form(employeeId, name, row(registerDate, registerTime))); }
};

} // namespace kestrova::ruzol

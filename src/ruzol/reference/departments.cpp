/*
 * Lists and edits departments, each with a cost center from the dimension set up for departments.
 */
#include "ruzol/windows/departments.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/reference/cost_center.h"
#include "ruzol/shared/guarded_list.h"

namespace kestrova::ruzol {

void TFADEPARTMENT() {
    DepartmentListWindow w;
    GuardedList procedure("TFADepartment", w, FAD, FTFADEPARTMENT);
    // A cost center is found by dimension and ID together.
    procedure.list.AddRelation({GLC8, {FAD.CCNo, FAD.CCID}});
    procedure.Run();
}

void FTFADEPARTMENT() {
    DepartmentFormWindow w;
    FormProcedure procedure("fTFADepartment", w, FAD);
    procedure.SetTitles("Record Will Be Added", "Record Will Be Changed");
    // Attached before Run and alive until it returns, since the form uses it throughout.
    CostCenterDrop costCenter(procedure, w.costCenter, FAS.DeptCCNo, FAD.CCNo);
    procedure.Require({w.costCenter});
    procedure.Run();
}

} // namespace kestrova::ruzol

#include "ruzol/windows/departments.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/reference/cost_center.h"
#include "ruzol/shared/rights.h"

namespace kestrova::ruzol {

void TFADEPARTMENT() {
    DepartmentListWindow w;
    ListProcedure procedure("TFADepartment", w, FAD);
    procedure.list.AddRelation({GLC8, {FAD.CCNo, FAD.CCID}});
    procedure.SetForm(FTFADEPARTMENT);
    Rights rights(procedure, "TFADepartment", "Access|Insert|Change|Delete");
    rights.GuardUpdates(w.update);
    procedure.Run();
}

void FTFADEPARTMENT() {
    DepartmentFormWindow w;
    FormProcedure procedure("fTFADepartment", w, FAD);
    procedure.SetTitles("Record Will Be Added", "Record Will Be Changed");
    CostCenterDrop costCenter(procedure, w.costCenter, FAS.DeptCCNo, FAD.CCNo);
    procedure.Require({w.costCenter});
    procedure.Run();
}

} // namespace kestrova::ruzol

#include "ruzol/windows/group_form.h"

#include "ruzol/frame/procedure.h"
#include "ruzol/reference/cost_center.h"

namespace kestrova::ruzol {

void FTFAGROUP() {
    GroupFormWindow w;
    FormProcedure procedure("fTFAGroup", w, FAG2);
    procedure.SetTitles("Record Will Be Added", "Record Will Be Changed");
    procedure.Prime(FAG2.ParentID, FAP1.ParentID);
    CostCenterDrop costCenter(procedure, w.costCenter, FAS.GroupCCNo, FAG2.CCNo);
    procedure.Require({w.groupId, w.description, w.costCenter});
    procedure.Run();
}

} // namespace kestrova::ruzol

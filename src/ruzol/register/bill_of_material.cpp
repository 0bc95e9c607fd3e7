#include "ruzol/windows/bill_of_material.h"

#include "ruzol/shared/guarded_list.h"
#include "ruzol/shared/picker.h"

// FAI holds the assembly throughout, so components are read through the second buffer, FAI1.
namespace kestrova::ruzol {

void TFABOM() {
    BillOfMaterialWindow w;
    GuardedList procedure("TFABOM", w, FAB1, FTFABOM);
    procedure.list.SetGlobalFilter(sql::format(R"(FAB1."PARENTID" = {})", FAI.FA_ID));
    procedure.Run();
}

void FTFABOM() {
    ComponentFormWindow w;
    FormProcedure procedure("fTFABOM", w, FAB1);
    procedure.SetTitles("New BOM", "Change BOM");
    procedure.Prime(FAB1.ParentID, FAI.FA_ID);
    procedure.AddLookup(w.componentLookup, FAI1.FA_ID, FABROWSEITEM2);
    procedure.OnAccepted(w.component,
                         [&] { return procedure.LookupUnknown(w.component, FAI1, FAI1.FA_ID, FABROWSEITEM2); });
    procedure.Run();
}

void FABROWSEITEM2() {
    RunPicker({.procedureName = "FABrowseItem2",
               .title = "FA Item",
               .table = FAI1,
               .columns = {{"FA_ID", "@s30", FAI1.FA_ID},
                           {"Alternate ID", "@s50", FAI1.AlternateID},
                           {"Description", "@s255", FAI1.Description},
                           {"Group ID", "@s10", FAI1.GroupID}}});
}

} // namespace kestrova::ruzol

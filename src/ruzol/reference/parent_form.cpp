#include "ruzol/windows/parent_form.h"

#include "ruzol/frame/procedure.h"

namespace kestrova::ruzol {
namespace {

void RunParentForm(std::string procedureName, FA_Parent& table, std::string insertTitle = "Record Will Be Added",
                   std::string changeTitle = "Record Will Be Changed") {
    ParentFormWindow w(table);
    FormProcedure procedure(std::move(procedureName), w, table);
    procedure.SetTitles(std::move(insertTitle), std::move(changeTitle));
    procedure.Run();
}

} // namespace

void FTFAPARENTCATEGORY() {
    RunParentForm("fTFAParentCategory", FAP);
}

void FTFAPARENTGROUP() {
    RunParentForm("fTFAParentGroup", FAP1);
}

void FTFAPARENTLOCATION() {
    RunParentForm("fTFAParentLocation", FAP2, "New Parent Location", "Change Parent Location");
}

} // namespace kestrova::ruzol

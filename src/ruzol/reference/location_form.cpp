#include "ruzol/windows/location_form.h"

#include "ruzol/reference/cost_center.h"
#include "ruzol/shared/picker.h"

namespace kestrova::ruzol {

void FTFALOCATION() {
    LocationFormWindow w;
    FormProcedure procedure("fTFALocation", w, FAL);
    procedure.SetTitles("New Location", "Change Location");
    procedure.Prime(FAL.ParentID, FAP2.ParentID);
    procedure.Prime(FAL.SiteID, GLO.CURRENTSITEID);
    CostCenterDrop costCenter(procedure, w.costCenter, FAS.LocationCCNo, FAL.CCNo);
    FileDropClass sites(procedure, w.site, KVS1, KVS1.SiteID, KVS1.SiteID);
    procedure.OnEdited(w.country,
                       [&] { return procedure.LookupUnknown(w.country, KVC2, KVC2.CountryID, SELECTFAKVCOUNTRY); });
    procedure.AddLookup(w.countryLookup, KVC2.CountryID, SELECTFAKVCOUNTRY);
    procedure.Require({w.locationId, w.description, w.costCenter});
    procedure.Run();
}

void SELECTFAKVCOUNTRY() {
    RunPicker({.procedureName = "SelectFAKVCountry",
               .title = "Select Country",
               .table = KVC2,
               .columns = {{"Country ID", "@s2", KVC2.CountryID}, {"Name", "@s25", KVC2.Name_}}});
}

} // namespace kestrova::ruzol

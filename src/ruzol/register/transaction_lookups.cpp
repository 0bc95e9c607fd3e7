// The lookups of the transaction forms. The caller has its transaction in FAT and that transaction's type in FAT2.
#include "ruzol/shared/caretaker_check.h"
#include "ruzol/shared/picker.h"

namespace kestrova::ruzol {
namespace {

constexpr auto InService = R"(FAI."Added" = 1 and FAI."Disposed" = 0)";

/// Offers the assets of the transaction type's entity that meet the condition.
Picker AssetPicker(std::string procedureName, const std::string& condition) {
    return {.procedureName = std::move(procedureName),
            .title = "Select Fixed Asset",
            .table = FAI,
            .columns = {{"ID", "@s30", FAI.FA_ID},
                        {"Alternate ID", "@s50", FAI.AlternateID},
                        {"Description", "@s255", FAI.Description},
                        {"Department", "@s50", FAD.Description},
                        {"Category", "@s50", FAC.Description},
                        {"Group", "@s50", FAG2.Description}},
            .relations = {{FAD, {FAI.DeptID}}, {FAC, {FAI.CategoryID}}, {FAG2, {FAI.GroupID}}},
            .filter = sql::format(R"(FAI."EntityID" = {} and {})", FAT2.EntityID, sql::Fragment{condition})};
}

/// For a column that refers to another table: a blank id is stored as null there.
std::string Refers(const sql::Fragment& column, const std::string& id) {
    return Value(id).blank() ? sql::format("{} is null", column) : sql::format("{} = {}", column, id);
}

/// Admits the site's locations (FAL) when the user's setting asks for that, and otherwise every location.
std::string SiteFilter(const std::string& siteId) {
    return sql::format("({0} = 0 or ({0} = 1 and {1}))", GLO.FAFILTERFALOCATIONBYSITEID,
                       sql::Fragment{Refers({R"(FAL."SiteID")"}, siteId)});
}

/// Admits the assets that still have the old value of everything that the transfer moves.
std::string OldValuesFilter() {
    std::string filter = "true";
    if (FAT.XferDept_ == 1)
        filter += " and " + Refers({R"(FAI."DeptID")"}, FAT.OldFADept);
    if (FAT.XferLoc_ == 1)
        filter += " and " + Refers({R"(FAI."LocationID")"}, FAT.OldFALoc);
    if (FAT.XferCaretaker_ == 1)
        filter += " and " + Refers({R"(FAI."CaretakerID")"}, FAT.OldCaretakerID);
    return filter;
}

} // namespace

void SELECTFAITEMADD() {
    // The offset has the server ask asset by asset. Without it, it may read through all transactions for one page.
    Picker picker =
        AssetPicker("SelectFAItemAdd", sql::format(R"(FAI."Added" = 0 and not exists (select 1 from DBA.FA_Trans a)"
                                                   R"( where a.Transcode = 1 and a.Void_ = 0 and a.FA_ID = FAI."FA_ID")"
                                                   " and not (a.SiteID = {} and a.Sys = {}) offset 0)",
                                                   FAT.SiteID, FAT.Sys));
    picker.columns[1].header = "AlternateID";
    RunPicker(picker);
}

void SELECTFAITEMDISP() {
    RunPicker(AssetPicker("SelectFAItemDisp", InService));
}

void SELECTFAITEMTRF(Date transferDate, const std::string& siteId) {
    // The database keeps the date of the approved addition in Date_Added. That spares a join to the transactions, and
    // leaves the caller's transfer and type in their buffers.
    Picker picker =
        AssetPicker("SelectFAItemTrf",
                    sql::format(R"({} and FAI."Date_Added" <= {} and {} and {})", sql::Fragment{InService},
                                transferDate, sql::Fragment{SiteFilter(siteId)}, sql::Fragment{OldValuesFilter()}));
    std::swap(picker.columns[3], picker.columns[4]); // The category stands before the department here.
    picker.relations.push_back({FAL, {FAI.LocationID}});
    RunPicker(picker);
}

void FASELECTXRPERIOD(int rateId, int all) {
    RunPicker({.procedureName = "FASelectXRPeriod",
               .title = "Select Exchange Rate",
               .table = KVX3,
               .columns = {{"RateID", "@n-14", KVX3.XRPeriod},
                           {"From Date", "@d6-", KVX3.Date1},
                           {"To Date", "@d6-", KVX3.Date2},
                           {"XR Type", "@s5", KVX3.XRType}},
               .filter = sql::format(R"(KVX3."Date1" <= {0} and KVX3."Date2" >= {0})"
                                     R"( and ((KVX3."XRPeriod" = {1} and {2} = 0) or {2} = 1))",
                                     FAT.TrDate, rateId, all),
               .search = false});
}

void SELECTFADEPT() {
    RunPicker({.procedureName = "SelectFADept",
               .title = "Select Fixed Asset Department",
               .table = FAD,
               .columns = {{"Dept ID", "@s10", FAD.DeptID}, {"Description", "@s50", FAD.Description}}});
}

void SELECTFALOCATION(const std::string& siteId) {
    RunPicker({.procedureName = "SelectFALocation",
               .title = "Select Fixed Asset Location",
               .table = FAL,
               .columns = {{"LocationID", "@s10", FAL.LocationID},
                           {"Description", "@s255", FAL.Description},
                           {"Parent", "@s50", FAP2.Description}},
               .relations = {{FAP2, {FAL.ParentID}}},
               .filter = SiteFilter(siteId)});
}

void SELECTKVEMPLOYEE(const std::string& entityId) {
    Var<std::string> entity({}, KVE.EntityID.capacity());
    entity = entityId;
    RunPicker({.procedureName = "SelectKVEmployee",
               .title = "Select Caretaker",
               .table = KVEM,
               .columns = {{"EmployeeID", "@s10", KVEM.EmployeeID}, {"Name", "@s50", KVEM.EmpName}},
               .filter = CaretakerFilter(entity)});
}

void FASELECTGLCOA() {
    RunPicker({.procedureName = "FASelectGLCOA",
               .title = "Select GLCOA",
               .table = GLC7,
               .columns = {{"Code", "@s100", GLC7.Code}, {"Description", "@s100", GLC7.LongDesc}},
               .filter = R"(GLC7."Blocked" <> 1 and GLC7."SystemAcc_" = 0)"});
}

} // namespace kestrova::ruzol

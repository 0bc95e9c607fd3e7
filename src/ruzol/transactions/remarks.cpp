/*
 * Lists and edits the remarks of a transaction, in KVAR, or of one of its lines, in KVAD. The list
 * and the form it calls share the owner's key through GLO: FollowOwner copies it there from FAT or
 * FAT4, and RunRemarkForm primes the form's record from it. FollowOwner therefore has to run
 * before the list opens and before each call of the form.
 */
#include "ruzol/transactions/remarks.h"

#include "ruzol/frame/procedure.h"

namespace kestrova::ruzol {
namespace {

bool RemarksAreClosed() {
    return FAT.Posted == 1 || FAT.Void_ == 1 || KVP.FA_Status != 0;
}

template <class Table>
void RunRemarkForm(const std::string& procedureName, Table& table) {
    RemarkWindow w(table.Table(), table.Remarks);
    FormProcedure procedure(procedureName, w, table);
    procedure.SetTitles("Record Will Be Added", "Record Will Be Changed");
    procedure.Prime(table.SiteID, GLO.SITEID);
    procedure.Prime(table.Sys, GLO.SYS);
    procedure.Prime(table.App, GLO.APP);
    // Only a table with a LineNo field has it primed, which lets one template serve both tables.
    if constexpr (requires { table.LineNo; })
        procedure.Prime(table.LineNo, GLO.LINENO);
    w.ok.disable(RemarksAreClosed());
    procedure.Run();
}

} // namespace

void FFAADDREMARKS() {
    RunRemarkForm("fFAAddRemarks", KVAR);
}

void FFAADDREMARKSDTL() {
    RunRemarkForm("fFAAddRemarksDtl", KVAD);
}

RemarksList::RemarksList(WindowManager& manager, RemarksPane& pane, Rights& rights, Owner owner)
    : QBRSQL1(manager, pane.list, owner == OfTransaction ? static_cast<FileManager&>(KVAR) : KVAD), pane_(pane),
      owner_(owner) {
    InitUpdate(pane.update.insert, pane.update.change, pane.update.remove,
               owner == OfTransaction ? FFAADDREMARKS : FFAADDREMARKSDTL);
    rights.GuardUpdates(pane.update, " Remarks", Off::Hide);
}

void RemarksList::Open() {
    // Change stays enabled, so closed remarks can still be opened and read; the form itself
    // disables OK.
    if (manager_.Request == RequestChange && RemarksAreClosed())
        disable({pane_.update.insert, pane_.update.remove});
    FollowOwner();
    QBRSQL1::Open();
}

bool RemarksList::CallUpdate(RequestCode request) {
    // GLO is shared and may hold another key by now, so it is filled again before the form primes
    // from it.
    FollowOwner();
    return QBRSQL1::CallUpdate(request);
}

void RemarksList::FollowOwner() {
    GLO.APP = "FA";
    std::string filter;
    if (owner_ == OfTransaction) {
        GLO.SITEID = FAT.SiteID;
        GLO.SYS = FAT.Sys;
        filter = sql::format("KVAR.SiteID = {} and KVAR.Sys = {} and KVAR.App = {}", GLO.SITEID, GLO.SYS, GLO.APP);
    } else {
        GLO.SITEID = FAT4.SiteID;
        GLO.SYS = FAT4.Sys;
        GLO.LINENO = FAT4.LineNo;
        filter = sql::format("KVAD.SiteID = {} and KVAD.Sys = {} and KVAD.LineNo = {} and KVAD.App = {}", GLO.SITEID,
                             GLO.SYS, GLO.LINENO, GLO.APP);
    }
    // While the owner stays the same, the filter is not set again.
    if (filter != filter_)
        SetGlobalFilter(filter_ = filter);
}

} // namespace kestrova::ruzol

#include "support/scenes.h"

#include "ruzol/period/rate_picker.h"
#include "ruzol/ruzol.h"
#include "wemba/tables.h"

namespace kestrova::test {

using namespace ruzol;
using namespace wemba;

const char* const SceneRows = R"(
    insert into FA_ExtFiles (FA_ID, No_, Picture_, Path_, UseExe_, ExeName)
    values ('MCH0003', 1, 0, '/srv/manuals/press.pdf', 1, '/opt/manuals/viewer');
    insert into FA_ItemAdditionalRemarks (FA_ID, Remarks) values ('MCH0003', 'Inspected every spring.');
    insert into KVAdditionalRemarks (SiteID, Sys, App, Remarks)
    select SiteID, Sys, 'FA', 'Agreed with the plant manager.' from FA_Trans where PeriodID = 2 and Posted + Void_ = 0;
    insert into KVAdditionalRemarksDetail (SiteID, Sys, LineNo, App, Remarks)
    select SiteID, Sys, LineNo, 'FA', 'Two are scratched.'
    from FA_TransDtl join FA_Trans using (SiteID, Sys) where PeriodID = 2;
    insert into KVTempExceptionLog select 0, Sys, EventDate, EventStatus, EventStr, Menu, Submenu from KVExceptionLog)";

namespace {

enum Kind { Addition = 1, Disposal = 3, DebitAdjustment = 5, CreditAdjustment = 6, Transfer = 20 };

void fetchTransaction(Kind kind) {
    FAT.PeriodID = GLO.CURRENTPERIOD;
    FAT.TransCode = kind;
    FAT.Posted = FAT.Void_ = 0;
    FAT.Approved = kind == DebitAdjustment ? 1 : 0;
    FAT.FetchBy({FAT.PeriodID, FAT.TransCode, FAT.Posted, FAT.Void_, FAT.Approved});
    FAT2.Fetch(FAT.TrType);
    FAT4.Fetch(FAT.SiteID, FAT.Sys, 1);
    KVAR.Fetch(FAT.SiteID, FAT.Sys, "FA", 1);
    KVAD.Fetch(FAT.SiteID, FAT.Sys, 1, "FA", 1);
    GLO.SITEID = FAT.SiteID;
    GLO.SYS = FAT.Sys;
    GLO.LINENO = 1;
    GLO.APP = "FA";
}

/// The first row of every table, and a telling one where it matters.
void fillBuffers(Kind kind) {
    for (FileManager* table : ThreadTables())
        table->FetchBy({});
    KVP.Fetch(GLO.CURRENTPERIOD);
    JournalDate = KVP.EndDate;
    FAI.Fetch("MCH0003");
    FAIA.Fetch(FAI.FA_ID, 1);
    FAB.Fetch(FAI.FA_ID, 1);
    VFA.Fetch(FAI.FA_ID, 1);
    GLO.FAID = FAI.FA_ID;
    fetchTransaction(kind);
}

const std::vector Alone{RequestNone};
const std::vector List{RequestNone, RequestSelect};
const std::vector Lookup{RequestSelect, RequestNone};
const std::vector Form{RequestChange, RequestInsert, RequestDelete, RequestView};

Scene scene(std::string name, const Call& call, const std::vector<RequestCode>& requests, Kind kind = Addition) {
    return {std::move(name), [call, kind] { fillBuffers(kind), call(); }, requests};
}

} // namespace

#define PLAIN(procedure) #procedure, procedure
#define GIVEN(procedure, ...) #procedure, [] { procedure(__VA_ARGS__); }

const std::vector<Scene>& scenes() {
    static const std::vector<Scene> all{
        scene(PLAIN(FAGL_LOGO2), Alone),
        scene(PLAIN(FA_LOGO), Alone),
        scene(PLAIN(FAABOUTINFO), Alone),
        scene(PLAIN(FALOGINMESSAGE), Alone),
        scene(PLAIN(FFASETDEFAULT), Alone),
        scene(PLAIN(FAEXCEPTIONLOG), Alone),
        scene(GIVEN(FABROWSEFA_EXCEPTIONLOG, 0), Alone),
        scene(PLAIN(TFATRTYPE), List),
        scene(PLAIN(FTFATRTYPE), Form),
        scene(PLAIN(FTFATRTYPEUSERS), Form),
        scene(GIVEN(COPYUSERFA, "ADD"), Alone),
        scene(PLAIN(TFANUMBERING), List),
        scene(GIVEN(FTFANUMBERING, "4", 2), Form),
        scene(PLAIN(TFA_KVEMPLOYEE), List),
        scene(PLAIN(FTFAKVEMPLOYEE), Form),
        scene(PLAIN(TFACATEGORY), List),
        scene(PLAIN(TFALOCATION), List),
        scene(PLAIN(TFAGROUP), List),
        scene(PLAIN(FTFAPARENTCATEGORY), Form),
        scene(PLAIN(FTFAPARENTLOCATION), Form),
        scene(PLAIN(FTFAPARENTGROUP), Form),
        scene(PLAIN(FTFACATEGORY), Form),
        scene(PLAIN(FTFALOCATION), Form),
        scene(PLAIN(FTFAGROUP), Form),
        scene(PLAIN(TFADEPARTMENT), List),
        scene(PLAIN(FTFADEPARTMENT), Form),
        scene(PLAIN(SELECTFAKVCOUNTRY), Lookup),
        scene(PLAIN(TFAGLGROUP), List),
        scene(PLAIN(FTFAGLGROUP), Form),
        scene(PLAIN(TFAGLGROUPDETAIL), List),
        scene(PLAIN(CHOOSE_FAGLGROUP_FORM), Form),
        scene(PLAIN(FTFAGLGROUPDETAIL2), Form),
        scene(PLAIN(FTFAGLGROUPDETAIL), Form),
        scene(PLAIN(FABROWSEGLCOA), Lookup),
        scene(PLAIN(SELECTFAGLCOANEW), Lookup),
        scene(PLAIN(SELECTFAGLCOANEW2), Lookup),
        scene(PLAIN(SELECTFAGLCOANEW3), Lookup),
        scene(PLAIN(SELECTFAGLCOANEW4), Lookup),
        scene(PLAIN(SELECTFAGLCOANEW6), Lookup),
        scene(PLAIN(SELECTFAGLCOANEW7), Lookup),
        scene(PLAIN(TFAHEADER1), List),
        scene(PLAIN(TFAHEADER2), List),
        scene(PLAIN(TFAHEADER3), List),
        scene(PLAIN(TFAHEADER4), List),
        scene(PLAIN(FFAHEADER1), Form),
        scene(PLAIN(FFAHEADER2), Form),
        scene(PLAIN(FFAHEADER3), Form),
        scene(PLAIN(FFAHEADER4), Form),
        scene(PLAIN(TFAITEM), List),
        scene(PLAIN(FFAITEMS), Form),
        scene(PLAIN(FFAITEMADDITIONALREMARKS), Form),
        scene(PLAIN(TFABALANCE), List),
        scene(PLAIN(FTFABALANCE), Form),
        scene(PLAIN(TFAITEMHISTORY), List),
        scene(PLAIN(TFAITEMEXTFILES), List),
        scene(PLAIN(FTFAITEMEXTFILES), Form),
        scene(PLAIN(TFABOM), List),
        scene(PLAIN(FTFABOM), Form),
        scene(PLAIN(TFAITEMGROUP), Lookup),
        scene(PLAIN(TFAITEMCATEGORY), Lookup),
        scene(PLAIN(TFAITEMGLGROUP), Lookup),
        scene(PLAIN(TFAITEMDEPT), Lookup),
        scene(PLAIN(FABROWSEENTITY), Lookup),
        scene(PLAIN(FABROWSELOCATION), Lookup),
        scene(GIVEN(FABROWSECARETAKER, "MFG"), Lookup),
        scene(PLAIN(FABROWSEITEM2), Lookup),
        scene(PLAIN(SELECTFAITEMADD), Lookup),
        scene(PLAIN(SELECTFAITEMDISP), Lookup),
        scene(GIVEN(SELECTFAITEMTRF, FAT.TrDate, "HQ"), Lookup, Transfer),
        scene(GIVEN(FASELECTXRPERIOD, 0, 1), Lookup),
        scene(PLAIN(SELECTFADEPT), Lookup),
        scene(GIVEN(SELECTFALOCATION, "HQ"), Lookup),
        scene(GIVEN(SELECTKVEMPLOYEE, "MFG"), Lookup),
        scene(PLAIN(FASELECTGLCOA), Lookup),
        scene(PLAIN(TFA_ADDITION), List),
        scene(GIVEN(FTFAADDITION, 0), Form),
        scene(PLAIN(TFADISPOSAL), List),
        scene(PLAIN(FTFADISPOSAL), Form, Disposal),
        scene(PLAIN(TFATRANSFER), List),
        scene(PLAIN(FTTRANSFER), Form, Transfer),
        scene(PLAIN(FTTRANSFERDTL), Form, Transfer),
        scene(PLAIN(TFADEBITADJUSTMENT), List),
        scene(GIVEN(FTFADEBITADJUSTMENT, 0), Form, DebitAdjustment),
        scene(PLAIN(TFA_CREDITADJUSTMENT), List),
        scene(GIVEN(FTFACREDITADJUSTMENT, 0), Form, CreditAdjustment),
        scene(PLAIN(TFAPENDINGAPPROVAL), Alone),
        scene(PLAIN(FFAPOST), Alone, DebitAdjustment),
        scene(PLAIN(FFAADDREMARKS), Form),
        scene(PLAIN(FFAADDREMARKSDTL), Form, Transfer),
        scene(PLAIN(FFACALCULATEDEPR), Alone),
        scene(PLAIN(FABROWSEKVPERIOD), Lookup),
        scene(PLAIN(FFACANCELDEPR), Alone),
        scene(PLAIN(FFABATCHPOST), Alone),
        scene(PLAIN(FFABATCHUNPOST), Alone),
        scene(PLAIN(FFATRANSFERBALANCE), Alone),
        scene(PLAIN(FACREATE_CLOSEPERIOD), Alone),
        scene(PLAIN(FACREATE_REOPENPERIOD), Alone),
    };
    return all;
}

} // namespace kestrova::test

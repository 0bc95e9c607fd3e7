#pragma once

#include "runtime/calendar.h"
#include "wemba/errors.h"
#include "wemba/library_objects.h"

// What the fixed-asset library exports. Each procedure runs one window to its end on the caller's thread: the caller
// sets GlobalRequest before and reads GlobalResponse after, and records travel in the thread's table buffers.
namespace kestrova::ruzol {
extern "C" {

/// Once after loading and before the first procedure. A manager that is not null replaces the library's own.
void RUZOL_INIT(wemba::ErrorClass* errors, wemba::INIClass* ini);
/// Once before unloading.
void RUZOL_KILL();

// System windows
void FAGL_LOGO2();
void FA_LOGO();
void FAABOUTINFO();
void FALOGINMESSAGE();
void FFASETDEFAULT();
void FAEXCEPTIONLOG();
void FABROWSEFA_EXCEPTIONLOG(int sessionId);

// Transaction types
void TFATRTYPE();
void FTFATRTYPE();
void FTFATRTYPEUSERS();
void COPYUSERFA(const std::string& fromType);
void TFANUMBERING();
void FTFANUMBERING(const std::string& numbering, int periodId);

// Caretakers and classifications
void TFA_KVEMPLOYEE();
void FTFAKVEMPLOYEE();
void TFACATEGORY();
void TFALOCATION();
void TFAGROUP();
void FTFAPARENTCATEGORY();
void FTFAPARENTLOCATION();
void FTFAPARENTGROUP();
void FTFACATEGORY();
void FTFALOCATION();
void FTFAGROUP();
void TFADEPARTMENT();
void FTFADEPARTMENT();
void SELECTFAKVCOUNTRY();

// GL integration groups
void TFAGLGROUP();
void FTFAGLGROUP();
void TFAGLGROUPDETAIL();
void CHOOSE_FAGLGROUP_FORM();
void FTFAGLGROUPDETAIL2();
void FTFAGLGROUPDETAIL();
void FABROWSEGLCOA();
void SELECTFAGLCOANEW();
void SELECTFAGLCOANEW2();
void SELECTFAGLCOANEW3();
void SELECTFAGLCOANEW4();
void SELECTFAGLCOANEW6();
void SELECTFAGLCOANEW7();

// Values of the extra fields
void TFAHEADER1();
void TFAHEADER2();
void TFAHEADER3();
void TFAHEADER4();
void FFAHEADER1();
void FFAHEADER2();
void FFAHEADER3();
void FFAHEADER4();

// The asset register
void TFAITEM();
void FFAITEMS();
void FFAITEMADDITIONALREMARKS();
void TFABALANCE();
void FTFABALANCE();
void TFAITEMHISTORY();
void TFAITEMEXTFILES();
void FTFAITEMEXTFILES();
void TFABOM();
void FTFABOM();

// Pickers of the register
void TFAITEMGROUP();
void TFAITEMCATEGORY();
void TFAITEMGLGROUP();
void TFAITEMDEPT();
void FABROWSEENTITY();
void FABROWSELOCATION();
void FABROWSECARETAKER(const std::string& entityId);
void FABROWSEITEM2();

// Lookups of the transaction forms
void SELECTFAITEMADD();
void SELECTFAITEMDISP();
void SELECTFAITEMTRF(runtime::Date transferDate, const std::string& siteId);
void FASELECTXRPERIOD(int rateId, int all);
void SELECTFADEPT();
void SELECTFALOCATION(const std::string& siteId);
void SELECTKVEMPLOYEE(const std::string& entityId);
void FASELECTGLCOA();

// Transactions
void TFA_ADDITION();
void FTFAADDITION(int system);
void TFADISPOSAL();
void FTFADISPOSAL();
void TFATRANSFER();
void FTTRANSFER();
void FTTRANSFERDTL();
void TFADEBITADJUSTMENT();
void FTFADEBITADJUSTMENT(int system);
void TFA_CREDITADJUSTMENT();
void FTFACREDITADJUSTMENT(int system);
void TFAPENDINGAPPROVAL();
void FFAPOST();
void FFAADDREMARKS();
void FFAADDREMARKSDTL();

// Period processing
void FFACALCULATEDEPR();
void FABROWSEKVPERIOD();
void FFACANCELDEPR();
void FFABATCHPOST();
void FFABATCHUNPOST();
void FFATRANSFERBALANCE();
void FACREATE_CLOSEPERIOD();
void FACREATE_REOPENPERIOD();
}
} // namespace kestrova::ruzol

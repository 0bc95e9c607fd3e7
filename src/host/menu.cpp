/*
 * Holds the menu bar as a table of titles, texts and ruzol procedures, from which MainWindow makes
 * the actions and starts the chosen procedure on the desktop.
 */
#include "host/menu.h"

#include "ruzol/ruzol.h"

namespace kestrova::host {

// The table is built at the first call and lives until the program ends, so the reference stays
// valid for callers that keep it.
const std::vector<Menu>& menus() {
    using namespace ruzol;
    // An empty pair {} has a null text, which MainWindow turns into a separator. The File menu has
    // to stay first, as Sign On and Quit are added to whichever menu is in front. An ampersand
    // marks the letter that picks an entry, so it should differ within one menu.
    static const std::vector<Menu> all{
        {"&File", {{"&Current Entity and Site", FALOGINMESSAGE}, {"Set &Default", FFASETDEFAULT}}},
        {"&Register",
         {{"&Asset Items", TFAITEM},
          {},
          {"&Categories", TFACATEGORY},
          {"&Groups", TFAGROUP},
          {"&Locations", TFALOCATION},
          {"&Departments", TFADEPARTMENT},
          {"Care&takers", TFA_KVEMPLOYEE},
          {"GL &Integration Groups", TFAGLGROUP}}},
        {"&Transactions",
         {{"&Additions", TFA_ADDITION},
          {"&Disposals", TFADISPOSAL},
          {"&Transfers", TFATRANSFER},
          {"De&bit Adjustments", TFADEBITADJUSTMENT},
          {"&Credit Adjustments", TFA_CREDITADJUSTMENT},
          {},
          {"&Pending Approvals", TFAPENDINGAPPROVAL},
          {},
          {"Transaction T&ypes", TFATRTYPE},
          {"Values of Extra Field &1", TFAHEADER1},
          {"Values of Extra Field &2", TFAHEADER2},
          {"Values of Extra Field &3", TFAHEADER3},
          {"Values of Extra Field &4", TFAHEADER4}}},
        {"P&eriod", // Alt+P and Alt+O would press a window's Post or OK.
         {{"&Post to GL", FFABATCHPOST},
          {"Calculate &Depreciation", FFACALCULATEDEPR},
          {"&Transfer Balance", FFATRANSFERBALANCE},
          {"&Close Period", FACREATE_CLOSEPERIOD},
          {},
          {"&Unpost from GL", FFABATCHUNPOST},
          {"Ca&ncel Depreciation", FFACANCELDEPR},
          {"&Reopen Period", FACREATE_REOPENPERIOD},
          {},
          {"Exception &Log", FAEXCEPTIONLOG}}},
        {"He&lp", {{"&About Kestrova", FAABOUTINFO}}},
    };
    return all;
}

} // namespace kestrova::host

/*
 * Lays out two check boxes bound to global settings, on the one General tab with OK and Cancel
 * beneath.
 */
#pragma once

#include "ruzol/windows/structure.h"

namespace kestrova::ruzol {

struct SettingsWindow : FormWindow {
    Check immediateApprove{GLO.FAIMMEDIATEAPPROVE, "Immediate Approve"};
    Check filterLocations{GLO.FAFILTERFALOCATIONBYSITEID, "Filter FA Location by SiteID"};

    SettingsWindow() : FormWindow("FA Set Default") { arrangeGeneral(column(immediateApprove, filterLocations)); }
};

} // namespace kestrova::ruzol

/*
 * Lists the transactions of an asset, with old and new location, department and caretaker side by
 * side, so that a row shows what a transfer changed. It is sortable, and its update buttons are
 * hidden. Rows come from FAT, apart from the type description, which is read from FAT2.
 */
#pragma once

#include "ruzol/windows/list_window.h"

namespace kestrova::ruzol {

struct ItemHistoryWindow : ListWindow {
    // Date and No name their fields because C++ does not let one braced list mix positional and
    // named values, and they also set fixed.
    ItemHistoryWindow()
        : ListWindow("FA Item History",
                     {iconColumn("A", FAT.Approved, "~yes3.ico", isNotZero),
                      {.header = "Date", .picture = "@d6-", .source = FAT.TrDate, .fixed = true},
                      {.header = "No", .picture = "@s15", .source = FAT.TrNo, .fixed = true},
                      {"Type Description", "@s40", FAT2.Description},
                      {"Manual Ref.", "@s25", FAT.TrManualRef},
                      {"Other Ref.", "@s25", FAT.TrManualRef2},
                      {"Old Location", "@s10", FAT.OldFALoc},
                      {"New Location", "@s10", FAT.NewFALoc},
                      {"Old Department", "@s10", FAT.OldFADept},
                      {"New Department", "@s10", FAT.NewFADept},
                      {"Old Caretaker", "@s10", FAT.OldCaretakerID},
                      {"New Caretaker", "@s10", FAT.NewCaretakerID},
                      {"Ccy", "@s3", FAT.CurrencyID},
                      {"Net Amount", "@n-21.2", FAT.NetAmt},
                      {"Net Amt1 Commercial", "@n-21.2", FAT.NetAmt1},
                      {"Net Amt1 Tax", "@n-21.2", FAT.NetAmt1Tax}},
                     {.sort = true, .update = UpdateButtons::Hidden}) {
        // The button belongs to the base, which is complete by the time this body runs.
        sort.button.setCaption("Sort");
    }
};

} // namespace kestrova::ruzol

/*
 * Offers the exchange rates valid on the journal date, which the depreciation window leaves in a
 * variable of its thread.
 */
#include "ruzol/period/rate_picker.h"

#include "ruzol/shared/picker.h"

namespace kestrova::ruzol {

thread_local Var<Date> JournalDate{"Glo:JournalDate"};

void FABROWSEKVPERIOD() {
    // The filter text is built at each call and so takes the current JournalDate. Both end dates
    // of a rate count as valid.
    RunPicker({.procedureName = "FABrowseKVPeriod",
               .title = "Select Exchange Rate",
               .table = KVX3,
               .columns = {{"Rate ID", "@n-14", KVX3.XRPeriod},
                           {"From Date", "@d17", KVX3.Date1},
                           {"To Date", "@d17", KVX3.Date2},
                           {"XR Type", "@s5", KVX3.XRType}},
               .filter = sql::format(R"(KVX3."Date1" <= {0} AND KVX3."Date2" >= {0})", JournalDate),
               .exit = "Exit"});
}

} // namespace kestrova::ruzol

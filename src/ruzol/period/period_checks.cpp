#include "ruzol/period/period_checks.h"

#include "wemba/services.h"

namespace kestrova::ruzol {

Answer PeriodHasDepreciation(int periodId, const OnError& onError) {
    // Asked with min, because exists tempts the server to scan all periods' balances in the hope of an early hit.
    return Probe(sql::format("select 1 where {0} = (select min(PeriodID) from DBA.FA_Balance where PeriodID >= {0} "
                             "and {1})",
                             periodId, Depreciated),
                 onError);
}

Answer NextPeriodHasDepreciation(int periodId) {
    return PeriodHasDepreciation(periodId + 1, OnError::Box("Check depreciation in next period = "));
}

bool UsesFAModule() {
    return wemba::GETCONFIG("PP_UseFAModule", "G", "G", "0") == "1";
}

} // namespace kestrova::ruzol

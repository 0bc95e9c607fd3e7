#include "ruzol/period/period_checks.h"

#include "wemba/services.h"

namespace kestrova::ruzol {

Answer PeriodHasDepreciation(int periodId, const OnError& onError) {
    // From the kept sums of the period: no index names the balances' depreciation.
    return Probe(
        sql::format("select 1 from DBA.FA_PeriodDepreciation where PeriodID = {} and {}", periodId, Depreciated),
        onError);
}

Answer NextPeriodHasDepreciation(int periodId) {
    return PeriodHasDepreciation(periodId + 1, OnError::Box("Check depreciation in next period = "));
}

bool UsesFAModule() {
    return wemba::GETCONFIG("PP_UseFAModule", "G", "G", "0") == "1";
}

} // namespace kestrova::ruzol

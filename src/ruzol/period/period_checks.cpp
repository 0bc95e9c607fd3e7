#include "ruzol/period/period_checks.h"

#include "wemba/services.h"

namespace kestrova::ruzol {

Answer PeriodHasDepreciation(int periodId, const OnError& onError) {
    return Probe(sql::format("select 1 where exists(select * from DBA.FA_Balance where "
                             "((Depr1 <> 0 and Depr1 is not null) or (DeprTax1 <> 0 and DeprTax1 is not null) or "
                             "(Depr2 <> 0 and Depr2 is not null) or (DeprTax2 <> 0 and DeprTax2 is not null)) "
                             "and PeriodID = {})",
                             periodId),
                 onError);
}

Answer NextPeriodHasDepreciation(int periodId) {
    return PeriodHasDepreciation(periodId + 1, OnError::Box("Check depreciation in next period = "));
}

bool UsesFAModule() {
    return wemba::GETCONFIG("PP_UseFAModule", "G", "G", "0") == "1";
}

} // namespace kestrova::ruzol

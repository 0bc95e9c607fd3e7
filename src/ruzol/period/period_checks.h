#pragma once

#include "ruzol/shared/pass_through.h"

namespace kestrova::ruzol {

/// The condition on a balance, or on the sums of a period, that has depreciation in any book or currency.
inline const sql::Fragment Depreciated{"(Depr1 <> 0 or Depr2 <> 0 or DeprTax1 <> 0 or DeprTax2 <> 0)"};

/// Whether some balance of the period holds depreciation, in either book or currency.
Answer PeriodHasDepreciation(int periodId, const OnError& onError);
/// The same for the period that follows it.
Answer NextPeriodHasDepreciation(int periodId);

/// Whether the company has the module's own period rules switched on: no depreciation run in a closed period, and no
/// closing without one.
bool UsesFAModule();

} // namespace kestrova::ruzol

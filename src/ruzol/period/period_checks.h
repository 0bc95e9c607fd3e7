#pragma once

#include "ruzol/shared/pass_through.h"

namespace kestrova::ruzol {

/// Whether some balance of the period holds depreciation, in either book or currency.
Answer PeriodHasDepreciation(int periodId, const OnError& onError);

} // namespace kestrova::ruzol

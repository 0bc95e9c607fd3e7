#pragma once

#include "runtime/variable.h"

namespace kestrova::ruzol {

/// The journal date of this thread's depreciation window. FABROWSEKVPERIOD offers the rates that are valid on it.
extern thread_local runtime::Var<runtime::Date> JournalDate;

} // namespace kestrova::ruzol

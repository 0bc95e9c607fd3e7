#pragma once

#include "wemba/errors.h"

namespace kestrova::ruzol {

/// The error manager in use: the library's own unless RUZOL_INIT was given another, and null once it is unloaded.
extern wemba::ErrorClass* ActiveErrors;

} // namespace kestrova::ruzol

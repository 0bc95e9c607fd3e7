#pragma once

#include "wemba/errors.h"
#include "wemba/library_objects.h"

namespace kestrova::ruzol {

/// The managers in use: the library's own unless RUZOL_INIT was given others, and null once it is unloaded.
extern wemba::ErrorClass* ActiveErrors;
extern wemba::INIClass* ActiveIni;

} // namespace kestrova::ruzol

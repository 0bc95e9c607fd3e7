#pragma once

#include "wemba/errors.h"
#include "wemba/library_objects.h"

// The init and kill entries of the global data library. Either argument may be null.
namespace kestrova::wemba {

void WEMBA_INIT(ErrorClass* errors, INIClass* ini);
void WEMBA_KILL();

} // namespace kestrova::wemba

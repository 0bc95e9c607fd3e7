#pragma once

#include "wemba/errors.h"
#include "wemba/library_objects.h"

// The init and kill entries of the global data library and of the sibling modules. Either argument may be null.
namespace kestrova::wemba {

void WEMBA_INIT(ErrorClass* errors, INIClass* ini);
void WEMBA_KILL();

/// The sibling modules have nothing of their own to set up.
void PIRVO_INIT(ErrorClass* errors, INIClass* ini);
void PIRVO_KILL();
void TOKLE_INIT(ErrorClass* errors, INIClass* ini);
void TOKLE_KILL();

} // namespace kestrova::wemba

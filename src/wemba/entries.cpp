/*
 * Starting the library makes the given error manager the program's default, and stopping it takes
 * that choice back.
 */
#include "wemba/entries.h"

namespace kestrova::wemba {

void WEMBA_INIT(ErrorClass* errors, INIClass*) {
    SetDefaultErrors(errors);
}

void WEMBA_KILL() {
    SetDefaultErrors(nullptr);
}

void PIRVO_INIT(ErrorClass*, INIClass*) {}
void PIRVO_KILL() {}
void TOKLE_INIT(ErrorClass*, INIClass*) {}
void TOKLE_KILL() {}

} // namespace kestrova::wemba

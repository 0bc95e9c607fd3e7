#include "wemba/entries.h"

namespace kestrova::wemba {

void WEMBA_INIT(ErrorClass* errors, INIClass*) {
    SetDefaultErrors(errors);
}

void WEMBA_KILL() {
    SetDefaultErrors(nullptr);
}

} // namespace kestrova::wemba

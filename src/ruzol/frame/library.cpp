#include "ruzol/frame/library.h"

#include "ruzol/ruzol.h"
#include "wemba/entries.h"
#include "wemba/globals.h"
#include "wemba/tables.h"

#include <utility>

namespace kestrova::ruzol {

using namespace wemba;

ErrorClass* ActiveErrors = nullptr;

namespace {

ErrorStatusClass& ThreadErrorStatus() {
    thread_local ErrorStatusClass status;
    return status;
}

/// What the library sets up as it is loaded, and keeps until it is unloaded.
struct LoadedLibrary {
    LoadedLibrary() {
        LibraryErrors.Init(ThreadErrorStatus);
        ActiveErrors = &LibraryErrors;
        access::ds_SetPath("SEC");
        AppNameDesc = "drusk";
    }

    ~LoadedLibrary() { ActiveErrors = nullptr; }

    ErrorClass LibraryErrors;
};

LoadedLibrary loadedLibrary;
bool InitDone = false;
bool KillDone = false;

} // namespace

void RUZOL_INIT(ErrorClass* errors, INIClass* ini) {
    if (std::exchange(InitDone, true))
        return;
    if (errors != nullptr)
        ActiveErrors = errors;
    for (FileManager* table : ThreadTables())
        table->SetErrors(ActiveErrors);
    WEMBA_INIT(errors, ini);
}

void RUZOL_KILL() {
    if (std::exchange(KillDone, true))
        return;
    WEMBA_KILL();
}

} // namespace kestrova::ruzol

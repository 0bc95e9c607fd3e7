/*
 * Holds the managers that the library's procedures report through, and brings the library up and
 * down. Loading it builds loadedLibrary, which points ActiveErrors and ActiveIni at its own
 * objects; RUZOL_INIT may then put the caller's in their place and starts the three libraries
 * beneath. RUZOL_KILL stops those three, while the library's own objects last until unloading.
 */
#include "ruzol/frame/library.h"

#include "ruzol/ruzol.h"
#include "wemba/entries.h"
#include "wemba/globals.h"
#include "wemba/tables.h"

#include <utility>

namespace kestrova::ruzol {

using namespace wemba;

ErrorClass* ActiveErrors = nullptr;
INIClass* ActiveIni = nullptr;

namespace {

ErrorStatusClass& ThreadErrorStatus() {
    thread_local ErrorStatusClass status;
    return status;
}

/// The library's global objects, which live from its loading to its unloading.
struct LoadedLibrary {
    LoadedLibrary() {
        LibraryErrors.Init(ThreadErrorStatus);
        LibraryIni.Init("ruzol.INI");
        ActiveIni = &LibraryIni;
        ActiveErrors = &LibraryErrors;
        LibraryTranslator.Init();
        LibraryFuzzy.Init();
        LibraryFuzzy.SetOption(1, 1);
        LibraryFuzzy.SetOption(2, 0);
        access::ds_SetPath("SEC");
        AppNameDesc = "drusk";
        access::ds_SetDefaultFont("Ms Sans Serif", 8, 400);
    }

    ~LoadedLibrary() {
        // Tables close first, while the error manager is still in place.
        access::ds_CloseTables();
        LibraryFuzzy.Kill();
        LibraryTranslator.Kill();
        LibraryIni.Kill();
        ActiveIni = nullptr;
        ActiveErrors = nullptr;
    }

    TranslatorClass LibraryTranslator;
    FuzzyClass LibraryFuzzy;
    ErrorClass LibraryErrors;
    INIClass LibraryIni;
};

LoadedLibrary loadedLibrary;
bool InitDone = false;
bool KillDone = false;

} // namespace

void RUZOL_INIT(ErrorClass* errors, INIClass* ini) {
    // The flag is set before the work, so a repeated call does nothing, even with other managers.
    if (std::exchange(InitDone, true))
        return;
    if (errors != nullptr)
        ActiveErrors = errors;
    if (ini != nullptr)
        ActiveIni = ini;
    // Must follow the choice of managers above, or the tables would keep the former one.
    for (FileManager* table : ThreadTables())
        table->SetErrors(ActiveErrors);
    WEMBA_INIT(errors, ini);
    PIRVO_INIT(errors, ini);
    TOKLE_INIT(errors, ini);
}

void RUZOL_KILL() {
    if (std::exchange(KillDone, true))
        return;
    WEMBA_KILL();
    PIRVO_KILL();
    TOKLE_KILL();
}

} // namespace kestrova::ruzol

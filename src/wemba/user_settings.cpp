/*
 * Moves two shared settings to and from storage through one list of names and variables, so
 * loading and storing cover the same ones. Each call decides afresh where they are kept.
 */
#include "wemba/user_settings.h"

#include "runtime/ini_file.h"
#include "wemba/globals.h"
#include "wemba/services.h"

namespace kestrova::wemba {
namespace {

constexpr const char* FileName = ".\\fa.ini";
constexpr const char* Section = "Preserved";

// The names are also the stored keys, so renaming one loses sight of values already saved.
std::vector<std::pair<std::string, SharedVar<int>*>> settings() {
    return {{"Glo:FAImmediateApprove", &GLO.FAIMMEDIATEAPPROVE},
            {"Glo:FAFilterFALocationbySiteID", &GLO.FAFILTERFALOCATIONBYSITEID}};
}

bool keptPerUser() {
    return GETCONFIG("EOP_UserLimited", "G", "G", "0") == "1";
}

} // namespace

void LoadUserSettings() {
    const bool perUser = keptPerUser();
    for (const auto& [name, setting] : settings())
        setting->assign(perUser ? GETPRESERVED("FA", GLO.CURRENTLOGIN, name, setting->value().text(), Section)
                                : IniFile(FileName).read(Section, name, "0"));
}

bool StoreUserSettings() {
    const bool perUser = keptPerUser();
    for (const auto& [name, setting] : settings()) {
        // A failed write returns at once; if the second fails, the first is already written.
        if (perUser)
            SETPRESERVED("FA", GLO.CURRENTLOGIN, name, setting->value().text(), Section);
        else if (!IniFile(FileName).write(Section, name, setting->value().text()))
            return false;
    }
    return true;
}

} // namespace kestrova::wemba

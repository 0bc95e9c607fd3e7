#pragma once

// The two settings GLO.FAIMMEDIATEAPPROVE and GLO.FAFILTERFALOCATIONBYSITEID. They are kept for each login in the
// database when the configuration value EOP_UserLimited is 1, and otherwise in fa.ini in the working directory.
namespace kestrova::wemba {

void LoadUserSettings();
/// False when the INI file cannot be written.
[[nodiscard]] bool StoreUserSettings();

} // namespace kestrova::wemba

#pragma once

#include "wemba/window_manager.h"

namespace kestrova::ruzol {

/// For an accepted id entry: an id with a character that ids must not contain gets a warning under the caption, is
/// cleared and keeps the focus. When the database cannot be asked, that is shown and the id keeps the focus as typed.
wemba::Level CheckIdPunctuation(wemba::WindowManager& manager, runtime::Entry& id, const std::string& caption);

} // namespace kestrova::ruzol

#pragma once

#include "qt/control_view.h"

namespace kestrova::qt {

/// Shows the rows that a list holds, and asks for more when the user scrolls near either end of them.
std::unique_ptr<ControlView> listView(const runtime::ControlState& state, QWidget* parent, const Report& report);

} // namespace kestrova::qt

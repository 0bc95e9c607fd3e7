#pragma once

#include "qt/control_view.h"

// The controls in which values are typed or chosen.
namespace kestrova::qt {

/// A field that cannot be typed in has the colour of the window.
void shade(QWidget& field, bool readOnly);

/// Also for a display, which is an entry without a frame.
std::unique_ptr<ControlView> entryView(const runtime::ControlState& state, QWidget* parent);
std::unique_ptr<ControlView> textBoxView(const runtime::ControlState& state, QWidget* parent);
std::unique_ptr<ControlView> dropView(const runtime::ControlState& state, QWidget* parent, const Report& report);

} // namespace kestrova::qt

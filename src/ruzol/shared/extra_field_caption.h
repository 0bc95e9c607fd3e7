#pragma once

#include "runtime/control.h"
#include "runtime/text.h"
#include "runtime/variable.h"

namespace kestrova::ruzol {

/// An extra field is in use when the setup row gives it a caption, which becomes its prompt. Without one it is hidden.
inline void ApplyCaption(runtime::Control& control, const runtime::Variable& caption) {
    control.show(!caption.blank());
    if (!caption.blank()) // A single '&' would mark a shortcut key and not show.
        control.setPrompt(runtime::replaceAll(caption.value().text(), '&', "&&") + ":");
}

} // namespace kestrova::ruzol

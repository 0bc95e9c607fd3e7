#pragma once

#include "runtime/frame.h"

namespace kestrova::runtime {

/// The keys that a window handles itself, under the suite's key codes.
enum class Key {
    None = 0,
    DoubleClick = 5,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Up = 38,
    Down = 40,
    Insert = 45,
    Delete = 46,
    ShiftTab = 265,
    CtrlF8 = 631,
    Ditto = 734,
};

/// One thing that the user did.
struct Input {
    enum class Kind {
        /// The entry that has the focus now holds `text`.
        Type,
        /// The user went into `control`.
        Focus,
        /// A button or check box.
        Press,
        /// Entry `index` of a drop list, tab `index` of a sheet, or row number `index` of a list.
        Choose,
        /// The header of column `index`.
        Sort,
        /// The view of a list is near its last row (`index` 1) or its first (-1).
        Scroll,
        Key,
        Command,
        Close,
        GainFocus,
        /// The outcome of a file dialog or a print preview, in `text`.
        Answer,
    };

    Kind kind;
    int window = 0;
    int control = -1;
    int index = 0;
    std::string text{};
    runtime::Key key = runtime::Key::None;
    runtime::Command command = runtime::Command::Refresh;
};

} // namespace kestrova::runtime

#pragma once

#include "ruzol/shared/pass_through.h"

// A test of a transaction gives true when it is passed, and has told the user why when it is not.
namespace kestrova::ruzol {

/// Shows the refusal and gives false: `return FAI.Disposed != 1 || Refuse("...");`
inline bool Refuse(const std::string& text, const std::string& caption = "Error",
                   runtime::MessageIcon icon = runtime::IconError) {
    runtime::Message(text, caption, icon);
    return false;
}

/// For a probe that looks for an obstacle. One that failed has shown its own box, and is not passed either.
inline bool RefuseIf(Answer obstacle, const std::string& text, const std::string& caption = "Error",
                     runtime::MessageIcon icon = runtime::IconError) {
    return obstacle == Answer::Yes ? Refuse(text, caption, icon) : obstacle == Answer::No;
}

} // namespace kestrova::ruzol

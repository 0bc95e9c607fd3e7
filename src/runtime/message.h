#pragma once

#include <string>

namespace kestrova::runtime {

enum MessageIcon { IconNone, IconError, IconWarning, IconQuestion, IconInfo };

/// A box with an OK button. A '|' in the text breaks the line.
void Message(const std::string& text, const std::string& caption = {}, MessageIcon icon = IconNone);

/// A box with Yes and No; true for Yes. Enter answers No, so that nothing is lost to a key pressed in haste.
bool Confirm(const std::string& question, const std::string& caption);

/// The stop box: the user may end the program, or go on.
void Stop(const std::string& text);

} // namespace kestrova::runtime

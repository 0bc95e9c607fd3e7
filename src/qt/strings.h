/*
 * Turns UTF-8 standard strings into Qt strings for the windows.
 */
#pragma once

#include <QString>

namespace kestrova::qt {

inline QString toQt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace kestrova::qt

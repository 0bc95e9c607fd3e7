#pragma once

#include <QIcon>
#include <QPixmap>

namespace kestrova::qt {

/// One of the program's own drawings, by the name that a window gives it: "~yes3.ico" is assets/yes3.svg.
QIcon ownIcon(const std::string& name);
/// The same at its natural size.
QPixmap ownPicture(const std::string& name, qreal pixelRatio);

/// A user's picture file, scaled down for a preview. Empty when it cannot be read or is too large to be safe.
QPixmap pictureFile(const std::string& path);

} // namespace kestrova::qt

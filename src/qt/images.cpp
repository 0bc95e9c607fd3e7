/*
 * Turns names and paths into Qt pictures by two routes. The program's own drawings come from SVG
 * resources, while a user's file is checked for kind, bytes and pixels before it is decoded.
 */
#include "qt/images.h"

#include "qt/strings.h"

#include <QFileInfo>
#include <QImageReader>

namespace kestrova::qt {
namespace {

constexpr qint64 MostFileBytes = 64'000'000;
constexpr qint64 MostPixels = 50'000'000;
constexpr QSize PreviewSize(1600, 1200);

QString resourceOf(const std::string& name) {
    // "Exit.gif" gives ":/assets/exit.svg". Resource paths are case-sensitive, hence the lower
    // case.
    return ":/assets/" + QFileInfo(toQt(name).remove('~')).completeBaseName().toLower() + ".svg";
}

} // namespace

QIcon ownIcon(const std::string& name) {
    return name.empty() ? QIcon() : QIcon(resourceOf(name));
}

QPixmap ownPicture(const std::string& name, qreal pixelRatio) {
    QImageReader reader(resourceOf(name));
    // Scaled before rendering, so that the drawing stays sharp: 32 x 32 at ratio 2 renders 64 x 64
    // pixels.
    reader.setScaledSize(reader.size() * pixelRatio);
    QPixmap picture = QPixmap::fromImageReader(&reader);
    picture.setDevicePixelRatio(pixelRatio);
    return picture;
}

QPixmap pictureFile(const std::string& path) {
    // Only a plain file: reading a pipe or a device might never end.
    const QFileInfo file(toQt(path));
    if (!file.isFile() || file.size() > MostFileBytes)
        return {};
    QImageReader reader(file.filePath());
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // The product is taken in 64 bits, because two int sides could overflow. An unknown size is
    // empty too.
    if (size.isEmpty() || qint64{size.width()} * size.height() > MostPixels)
        return {};
    // 4000 x 3000 becomes 1600 x 1200; a smaller picture is not enlarged.
    if (size.boundedTo(PreviewSize) != size)
        reader.setScaledSize(size.scaled(PreviewSize, Qt::KeepAspectRatio));
    return QPixmap::fromImageReader(&reader);
}

} // namespace kestrova::qt

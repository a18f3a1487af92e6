#pragma once

#include <QString>
#include <functional>

class QImage;
class QIODevice;
class QWidget;

namespace velmora {

// Writes a window's picture into an open device as the kind a file's ending names: "pdf" for a
// one-page PDF, anything else for PNG. False when the picture could not be made.
using PictureWriter = std::function<bool(QIODevice& file, const QString& suffix)>;

// Save picture: asks where to save (PNG or PDF, suggestedName's ending chosen first), writes the
// picture whole, and says in the error box why it could not.
void savePictureAs(QWidget* parent, const QString& suggestedName, const PictureWriter& write);

// Writes the picture to path whole, of the kind its ending names. False on failure.
[[nodiscard]] bool savePictureTo(const QString& path, const PictureWriter& write);

// Writes an image as PNG into an open device: made in memory first, so that a device that fails
// (a full disk) fails the plain write, not Qt's PNG writer, which leaves memory behind when the
// device fails under it. False when the image could not be made or written whole.
[[nodiscard]] bool writePng(QIODevice& file, const QImage& image);

} // namespace velmora

/*
 * Carries a window's picture from its PictureWriter to a file, either through the save dialog or
 * straight to a known path. Both ways give the writer an open device and an ending, and writePng
 * is there for writers that make a PNG.
 */
#include "window/common/picture_saving.h"

#include "storage/whole_file.h"
#include "window/common/platform_dialogs.h"
#include "window/common/qt_text.h"
#include "window/common/window_texts.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>

namespace velmora {

void savePictureAs(QWidget* parent, const QString& suggestedName, const PictureWriter& write) {
    saveFileAs(parent, translated(SavePictureTitle), suggestedName,
               {{translated(PngPictureFilter), QStringLiteral("png")},
                {translated(PdfDocumentFilter), QStringLiteral("pdf")}},
               write, translated(SavePictureFailed));
}

bool savePictureTo(const QString& path, const PictureWriter& write) {
    // Only what follows the last dot counts: "a.b.pdf" gives "pdf", and a name without a dot gives
    // an empty ending.
    const QString suffix = QFileInfo(path).suffix();
    return writeWholeFile(path, [&](QIODevice& file) { return write(file, suffix); }).written;
}

bool writePng(QIODevice& file, const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        return false;
    }
    // A short write counts as failure too.
    return file.write(bytes) == bytes.size();
}

} // namespace velmora

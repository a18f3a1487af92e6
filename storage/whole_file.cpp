#include "storage/whole_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QSaveFile>

namespace velmora {

namespace {

// Writes every byte, or says why not in the system's words. Qt's file engine returns a short count
// without an error when the disk fills part way through a write (and its buffer then says only
// "Unknown error"): unbuffered, the rest is written again, and the system's refusal of that write
// carries its reason.
QString writeEveryByte(QSaveFile& file, const QByteArray& bytes) {
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            return file.errorString();
        }
        written += count;
    }
    return {};
}

} // namespace

WholeFileWrite writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    // Made whole in memory first, so that a writer that ignores a failed write (Qt's PDF and image
    // writers do) cannot leave part of a file, and a file that cannot be made touches no disk.
    QByteArray bytes;
    QBuffer content(&bytes);
    if (!content.open(QIODevice::WriteOnly) || !write(content)) {
        return {false, QString::fromUtf8(ContentNotMade)};
    }
    content.close();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return {false, file.errorString()};
    }
    if (const QString why = writeEveryByte(file, bytes); !why.isEmpty()) {
        file.cancelWriting();
        return {false, why};
    }
    if (!file.commit()) {
        return {false, file.errorString()};
    }
    return {true, {}};
}

} // namespace velmora

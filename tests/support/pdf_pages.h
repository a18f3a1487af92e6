#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace velmora::testing {

// The pages of the PDF file at path, counted by its page objects as Qt writes them; 0 when the
// file cannot be read or is no PDF.
inline qsizetype pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF-")) {
        return 0;
    }
    return bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r");
}

} // namespace velmora::testing

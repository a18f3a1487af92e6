#pragma once

#include <QPageSize>
#include <functional>

class QLocale;
class QPainter;
class QString;

namespace velmora {

// The paper printed on where the locale's people live: Letter where US units are used, else A4.
[[nodiscard]] QPageSize paperSizeFor(const QLocale& locale);

// Writes a one-page PDF to path, drawn by paint with a painter whose viewport is the page inside
// margins of 15 mm. Written whole or not at all: false, and no file, when it cannot be written.
[[nodiscard]] bool writePdfDocument(const QString& path, const QPageSize& pageSize,
                                    const QString& title,
                                    const std::function<void(QPainter&)>& paint);

} // namespace velmora

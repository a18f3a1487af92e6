#pragma once

#include <QPageSize>
#include <functional>

class QIODevice;
class QLocale;
class QPainter;
class QString;

namespace velmora {

// The paper printed on where the locale's people live: Letter where US units are used, else A4.
[[nodiscard]] QPageSize paperSizeFor(const QLocale& locale);

// Writes a one-page PDF to an open device, drawn by paint with a painter whose viewport is the
// page inside margins of 15 mm. False when it could not be written.
[[nodiscard]] bool writePdfDocument(QIODevice& device, const QPageSize& pageSize,
                                    const QString& title,
                                    const std::function<void(QPainter&)>& paint);

// The same for a document of pageCount pages, paint drawing each (0 first).
[[nodiscard]] bool writePdfPages(QIODevice& device, const QPageSize& pageSize, const QString& title,
                                 int pageCount,
                                 const std::function<void(QPainter&, int page)>& paint);

} // namespace velmora

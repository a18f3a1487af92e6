/*
 * Sets up a PDF on the caller's open device and calls back to draw each page. The one-page form
 * forwards to the other with a count of 1 and drops the page number.
 */
#include "documents/pdf_document.h"

#include <QIODevice>
#include <QLocale>
#include <QMarginsF>
#include <QPainter>
#include <QPdfWriter>

namespace velmora {

namespace {

constexpr qreal MarginMillimetres = 15;

} // namespace

QPageSize paperSizeFor(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

bool writePdfDocument(QIODevice& device, const QPageSize& pageSize, const QString& title,
                      const std::function<void(QPainter&)>& paint) {
    return writePdfPages(device, pageSize, title, 1,
                         [&paint](QPainter& painter, int) { paint(painter); });
}

bool writePdfPages(QIODevice& device, const QPageSize& pageSize, const QString& title,
                   int pageCount, const std::function<void(QPainter&, int page)>& paint) {
    QPdfWriter pdf(&device);
    pdf.setPageSize(pageSize);
    pdf.setPageMargins(
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Velmora"));
    // Declared after pdf, so on an early return the painter is destroyed before the writer it
    // draws on.
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    for (int page = 0; page < pageCount; ++page) {
        // Beginning the painter already opens the first page, so three pages need two newPage
        // calls.
        if (page > 0 && !pdf.newPage()) {
            return false;
        }
        // Undoes the scale, pen and font a page sets, so the next starts afresh.
        painter.save();
        paint(painter, page);
        painter.restore();
    }
    return painter.end();
}

} // namespace velmora

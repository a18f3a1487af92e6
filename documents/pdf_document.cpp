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
    QPdfWriter pdf(&device);
    pdf.setPageSize(pageSize);
    pdf.setPageMargins(
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Velmora"));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    paint(painter);
    return painter.end();
}

} // namespace velmora

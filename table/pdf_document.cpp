/*
 * Draws a PDF by handing the caller's callback a painter on a QPdfWriter. The writer puts its
 * output into a QSaveFile, which replaces the target at commit, so a failure before that leaves
 * whatever was at the path as it was.
 */
#include "table/pdf_document.h"

#include <QLocale>
#include <QMarginsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace velmora {

namespace {

constexpr qreal MarginMillimetres = 15;

} // namespace

QPageSize paperSizeFor(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

bool writePdfDocument(const QString& path, const QPageSize& pageSize, const QString& title,
                      const std::function<void(QPainter&)>& paint) {
    // Opened first, so that a path that cannot be written fails here, quietly, and an older file
    // there is kept whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    {
        // The inner scope destroys the painter and the writer before the commit, so neither still
        // uses the file when it is closed and renamed.
        QPdfWriter pdf(&file);
        pdf.setPageSize(pageSize);
        pdf.setPageMargins(
            QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
            QPageLayout::Millimeter);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Velmora"));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            file.cancelWriting();
            return false;
        }
        paint(painter);
        // Ending the painter makes the writer finish the PDF's data.
        if (!painter.end()) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

} // namespace velmora

/*
 * Draws a handout as title, headings and table in the table's designed pixels, and lets one
 * painter scale fit it to the page. writeHandoutPdf passes the drawing to writePdfDocument as a
 * callback that runs before that call returns, so its captures by reference stay valid.
 */
#include "documents/handout_document.h"

#include "documents/pdf_document.h"
#include "table/table_painting.h"

#include <QFont>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <array>
#include <span>

namespace velmora {

namespace {

// The sheet in the table's designed pixels: the title, the headings, then the table.
constexpr int TitleHeight = 40;
constexpr int HeadingHeight = RowHeight;
constexpr int SheetHeight = TitleHeight + HeadingHeight + TableHeight;

// The sheet scaled to the page's width (or height) inside its margins.
void paintHandout(QPainter& painter, const QString& title, std::span<const RowTexts> pageRows,
                  const QFont& tableFont) {
    const QRect area = painter.viewport();
    // The smaller ratio makes both directions fit: with 2 across and 1.5 down, 1.5 is used and
    // space is left at the right.
    const qreal scale = std::min(static_cast<qreal>(area.width()) / TableWidth,
                                 static_cast<qreal>(area.height()) / SheetHeight);
    painter.scale(scale, scale);

    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, TableWidth, TitleHeight - 10), Qt::AlignLeft | Qt::AlignBottom,
                     title);

    painter.setFont(tableFont);
    // drawText at a point takes the baseline, so the ascent is added to set the headings by their
    // top.
    const int ascent = painter.fontMetrics().ascent();
    for (int column = 0; column < ColumnCount; ++column) {
        // Row 0 is asked for its left edge alone, to line the heading up with its column.
        const CellBounds cell = cellBounds(0, column);
        painter.drawText(cell.left + TextOffsetX, TitleHeight + TextOffsetY + ascent,
                         QString::fromUtf8(ColumnHeadings[static_cast<std::size_t>(column)]));
    }

    // With fewer rows than RowCount the rest stay empty; rows beyond it are dropped.
    std::array<RowTexts, RowCount> rows{};
    std::copy_n(pageRows.begin(), std::min<std::size_t>(pageRows.size(), RowCount), rows.begin());
    painter.translate(0, TitleHeight + HeadingHeight);
    paintTable(painter, rows, 0, RowCount - 1);
}

} // namespace

bool writeHandoutPdf(QIODevice& device, const Handout& handout, const QPageSize& pageSize,
                     const QFont& tableFont) {
    const QString title = QString::fromStdString(handoutTitle(handout.first));
    return writePdfDocument(device, pageSize, title, [&](QPainter& painter) {
        paintHandout(painter, title, handout.rows, tableFont);
    });
}

} // namespace velmora

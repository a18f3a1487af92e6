#include "table/table_painting.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>

namespace velmora {

void paintTable(QPainter& painter, std::span<const RowTexts, RowCount> rows, int firstRow,
                int lastRow) {
    painter.fillRect(0, 0, TableWidth, TableHeight, Qt::white);
    // One-pixel lines as filled rectangles: scaled, they cover exactly the scaled pixel (drawn
    // without antialiasing, so they stay crisp), where a pen would be centred on the pixel's edge.
    for (int lineY = 0; lineY < TableHeight; lineY += RowHeight) {
        painter.fillRect(0, lineY, TableWidth, 1, Qt::black);
    }
    for (const int lineX : ColumnX) {
        painter.fillRect(lineX, 0, 1, TableHeight, Qt::black);
    }

    painter.setPen(Qt::black);
    const int ascent = painter.fontMetrics().ascent();
    for (int row = std::max(0, firstRow); row <= std::min(RowCount - 1, lastRow); ++row) {
        const RowTexts& cells = rows[static_cast<std::size_t>(row)];
        for (int column = 0; column < ColumnCount; ++column) {
            const std::string& text = cells[static_cast<std::size_t>(column)];
            if (!text.empty()) {
                const CellBounds cell = cellBounds(row, column);
                painter.drawText(cell.left + TextOffsetX, cell.top + TextOffsetY + ascent,
                                 QString::fromStdString(text));
            }
        }
    }
}

} // namespace velmora

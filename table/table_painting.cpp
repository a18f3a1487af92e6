#include "table/table_painting.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {

namespace {

// The device pixels a scaled filled rectangle covers along one axis, from `from` to `to`: those
// whose middles it holds, as a fill without antialiasing takes them (so the line stays crisp);
// a line thinner than a pixel that holds no pixel's middle takes the pixel it lies in.
std::pair<int, int> coveredPixels(qreal from, qreal to) {
    const int first = static_cast<int>(std::ceil(from - 0.5));
    const int end = static_cast<int>(std::ceil(to - 0.5));
    if (end > first) {
        return {first, end};
    }
    const int pixel = static_cast<int>(std::floor((from + to) / 2));
    return {pixel, pixel + 1};
}

// The device pixels across a line from `from` to `to`: as many as its scaled width rounds to, a
// half down (one at least), about its middle, so that at 151 % every line is two pixels, not one
// and two by turns as the pixels its edges cover would be. At the zoom steps, whose rows start
// on whole pixels, that is the pixels its edges cover.
std::pair<int, int> acrossLine(qreal from, qreal to) {
    const int thickness = std::max(1, static_cast<int>(std::ceil(to - from - 0.5)));
    const int first = static_cast<int>(std::lround((from + to - thickness) / 2));
    return {first, first + thickness};
}

// A one-pixel line of the designed grid, as thick as every other at any scale, and one whole
// device pixel at least.
void fillGridLine(QPainter& painter, const QRectF& designed) {
    const QRectF device = painter.transform().mapRect(designed);
    const bool across = designed.height() < designed.width(); // a row's line
    const auto [left, right] = across ? coveredPixels(device.left(), device.right())
                                      : acrossLine(device.left(), device.right());
    const auto [top, bottom] = across ? acrossLine(device.top(), device.bottom())
                                      : coveredPixels(device.top(), device.bottom());
    painter.save();
    painter.resetTransform();
    painter.fillRect(QRect(left, top, right - left, bottom - top), Qt::black);
    painter.restore();
}

} // namespace

void paintTable(QPainter& painter, std::span<const RowTexts, RowCount> rows, int firstRow,
                int lastRow) {
    painter.fillRect(0, 0, TableWidth, TableHeight, Qt::white);
    // One-pixel lines as filled rectangles: scaled, they cover the scaled pixel, where a pen
    // would be centred on the pixel's edge.
    for (int lineY = 0; lineY < TableHeight; lineY += RowHeight) {
        fillGridLine(painter, QRectF(0, lineY, TableWidth, 1));
    }
    for (const int lineX : ColumnX) {
        fillGridLine(painter, QRectF(lineX, 0, 1, TableHeight));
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

void paintCurrentCellFrame(QPainter& painter, int row, int column) {
    // Two designed pixels wide: the cell's text starts three pixels in.
    constexpr int Width = 2;
    // 8.3:1 against white.
    const QColor frame(0, 70, 180);
    const CellBounds cell = cellBounds(row, column);
    const QRect inside(QPoint(cell.left, cell.top),
                       QSize(cell.right - cell.left, cell.bottom - cell.top));
    painter.fillRect(QRect(inside.left(), inside.top(), inside.width(), Width), frame);
    painter.fillRect(QRect(inside.left(), inside.bottom() - Width + 1, inside.width(), Width),
                     frame);
    painter.fillRect(QRect(inside.left(), inside.top(), Width, inside.height()), frame);
    painter.fillRect(QRect(inside.right() - Width + 1, inside.top(), Width, inside.height()),
                     frame);
}

} // namespace velmora

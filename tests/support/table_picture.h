#pragma once

#include "presentation/row_text.h"
#include "presentation/table_layout.h"
#include "search/generator_pair.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <array>
#include <optional>

namespace velmora::testing {

// The picture the results table should show at a device pixel ratio, built from the layout's
// numbers rather than with the table's own drawing code: white cells, black grid lines one
// logical pixel wide every RowHeight pixels and at ColumnX, each covering exactly its scaled
// pixels, and each text with the top-left corner of its character cell at (Left + 3, Top + 1)
// of its cell.
inline QImage expectedTable(const std::array<RowTexts, RowCount>& rows, const QFont& font,
                            int ratio = 1) {
    QImage image(TableWidth * ratio, TableHeight * ratio, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRgb black = qRgb(0, 0, 0);
    for (int lineY = 0; lineY < TableHeight; lineY += RowHeight) {
        for (int y = lineY * ratio; y < (lineY + 1) * ratio; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                image.setPixel(x, y, black);
            }
        }
    }
    for (const int lineX : ColumnX) {
        for (int x = lineX * ratio; x < (lineX + 1) * ratio; ++x) {
            for (int y = 0; y < image.height(); ++y) {
                image.setPixel(x, y, black);
            }
        }
    }
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int ascent = painter.fontMetrics().ascent();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const int left = ColumnX[column] + 1;
            const int top = static_cast<int>(row) * RowHeight + 1;
            painter.drawText(left + 3, top + 1 + ascent, QString::fromStdString(rows[row][column]));
        }
    }
    return image;
}

// The thickness in pixels of each row line the column of pixels at x crosses, top first; a grey
// pixel there (a blurred line) counts as -1.
inline QList<int> rowLineThicknesses(const QImage& table, int x) {
    const QImage picture = table.convertToFormat(QImage::Format_RGB32);
    QList<int> thicknesses;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb pixel = picture.pixel(x, y);
        if (pixel != qRgb(0, 0, 0) && pixel != qRgb(255, 255, 255)) {
            return {-1};
        }
        if (pixel == qRgb(0, 0, 0)) {
            if (y == 0 || picture.pixel(x, y - 1) != pixel) {
                thicknesses.append(0);
            }
            ++thicknesses.last();
        }
    }
    return thicknesses;
}

// The first pixel where two pictures differ ((0, 0) when their sizes do), or none.
inline std::optional<QPoint> firstDifference(const QImage& actual, const QImage& expected) {
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    if (a.size() != e.size()) {
        return QPoint(0, 0);
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != e.pixel(x, y)) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

// What QCOMPARE(firstDifference(...), NoDifference) expects.
inline constexpr std::optional<QPoint> NoDifference;

} // namespace velmora::testing

// How Qt Test shows a difference when a comparison fails (found by argument-dependent lookup).
inline char* toString(const std::optional<QPoint>& difference) {
    return difference ? QTest::toString(*difference) : qstrdup("no difference");
}

#include "documents/worksheet_document.h"

#include "documents/pdf_document.h"
#include "presentation/sheet_code.h"
#include "text/translatable.h"
#include "translations/translated_text.h"

#include <QFont>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <array>
#include <numeric>

namespace velmora {

namespace {

// The page is drawn in tenths of a millimetre.
constexpr double UnitsPerMillimetre = 10;
// The columns' shares of the width: x and y narrow, the sides wide, the angle between.
constexpr std::array<double, ColumnCount> ColumnShares = {1, 1, 2, 2, 2, 1.6};
// Rows at most 8 mm tall, room for handwriting; fewer millimetres only where the page is short.
constexpr double LargestRowHeight = 80;
constexpr double TitleSize = 55;
constexpr double TextSize = 38;

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QFont sheetFont(double size, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(static_cast<int>(size));
    font.setBold(bold);
    return font;
}

// The table from top, to the bottom of the area: headings, then a row each, the marked cells
// (those a sheet leaves blank, on its answers) shaded and bold.
void paintTable(QPainter& painter, double top, double width, double bottom,
                const std::vector<RowTexts>& rows, const std::vector<BlankCells>& marked) {
    const double shares = std::accumulate(ColumnShares.begin(), ColumnShares.end(), 0.0);
    std::array<double, ColumnCount + 1> left{};
    for (std::size_t column = 0; column < ColumnCount; ++column) {
        left[column + 1] = left[column] + width * ColumnShares[column] / shares;
    }
    const double rowHeight =
        std::min(LargestRowHeight, (bottom - top) / static_cast<double>(rows.size() + 1));
    const double cellText = std::min(TextSize, rowHeight * 0.55);
    for (std::size_t row = 0; row <= rows.size(); ++row) {
        const double rowTop = top + rowHeight * static_cast<double>(row);
        for (std::size_t column = 0; column < ColumnCount; ++column) {
            const QRectF cell(left[column], rowTop, left[column + 1] - left[column], rowHeight);
            const bool heading = row == 0;
            const bool mark = !heading && marked[row - 1].test(column);
            if (mark) {
                painter.fillRect(cell, QColor(225, 225, 225));
            }
            painter.setFont(sheetFont(cellText, heading || mark));
            painter.drawText(cell, Qt::AlignCenter,
                             heading ? translatedCore(HeadingsContext, ColumnHeadings[column])
                                     : text(rows[row - 1][column]));
        }
    }
    // The grid: a line under the headings and round every cell.
    painter.setPen(QPen(Qt::black, 3));
    for (std::size_t row = 0; row <= rows.size() + 1; ++row) {
        const double y = top + rowHeight * static_cast<double>(row);
        painter.drawLine(QPointF(0, y), QPointF(width, y));
    }
    const double tableBottom = top + rowHeight * static_cast<double>(rows.size() + 1);
    for (const double x : left) {
        painter.drawLine(QPointF(x, top), QPointF(x, tableBottom));
    }
}

void paintSheet(QPainter& painter, const Worksheet& sheet, bool answers) {
    const QRect area = painter.viewport();
    const double scale = painter.device()->logicalDpiX() / 25.4 / UnitsPerMillimetre;
    painter.scale(scale, scale);
    const double width = area.width() / scale;
    const double height = area.height() / scale;
    painter.setPen(Qt::black);

    double y = 0;
    const auto line = [&](const QString& said, double size, bool bold, Qt::Alignment alignment) {
        painter.setFont(sheetFont(size, bold));
        painter.drawText(QRectF(0, y, width, size * 1.5),
                         static_cast<int>((alignment | Qt::AlignVCenter).toInt()), said);
    };
    // In the language the program speaks: the sheet is for the class.
    // What Check yourself takes to show this sheet again; a page with nothing blank has none.
    const std::optional<std::string> code = sheetCode(sheet.first, sheet.options);
    const QString codeLine =
        code ? translatedCore(WorksheetContext, SheetCodePattern).arg(text(*code)) : QString();
    const QString title =
        translatedCore(WorksheetContext, HandoutTitlePattern).arg(sheet.first.x).arg(sheet.first.y);
    if (answers) {
        line(translatedCore(WorksheetContext, AnswersHeading), TitleSize, true, Qt::AlignLeft);
        line(codeLine, TextSize, false, Qt::AlignRight);
        y += TitleSize * 1.6;
        line(title, TextSize, false, Qt::AlignLeft);
        y += TextSize * 2;
        paintTable(painter, y, width, height, sheet.answers, sheet.blanks);
        return;
    }
    line(title, TitleSize, true, Qt::AlignLeft);
    y += TitleSize * 1.6;
    line(codeLine, TextSize, false, Qt::AlignRight);
    line(translatedCore(WorksheetContext, WorksheetNameLine), TextSize, false, Qt::AlignLeft);
    y += TextSize * 2;
    line(translatedCore(WorksheetContext, WorksheetInstructions), TextSize, false, Qt::AlignLeft);
    y += TextSize * 1.6;
    line(text(WorksheetFormulas), TextSize, false, Qt::AlignLeft);
    y += TextSize * 2.2;
    paintTable(painter, y, width, height, exerciseRows(sheet),
               std::vector<BlankCells>(sheet.answers.size()));
}

} // namespace

bool writeWorksheetPdf(QIODevice& device, const Worksheet& sheet, const QPageSize& pageSize) {
    return writePdfPages(
        device, pageSize,
        translatedCore(WorksheetContext, HandoutTitlePattern).arg(sheet.first.x).arg(sheet.first.y),
        2, [&sheet](QPainter& painter, int page) { paintSheet(painter, sheet, page == 1); });
}

} // namespace velmora

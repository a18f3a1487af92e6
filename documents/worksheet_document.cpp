#include "documents/worksheet_document.h"

#include "documents/pdf_document.h"
#include "documents/qr_code.h"
#include "documents/worksheet_braille.h"
#include "documents/worksheet_html.h"
#include "documents/worksheet_large_print.h"
#include "presentation/sheet_code.h"
#include "text/translatable.h"
#include "translations/translated_text.h"
#include "web/link/page_link.h"

#include <QFont>
#include <QIODevice>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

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
// The QR code's side, 2 cm (modules of about 0.6 mm, which a phone reads at arm's length), the
// room beside it (more than its quiet zone of four modules), and the link's text under the table.
constexpr double QrSide = 200;
constexpr double QrGap = 40;
constexpr double LinkSize = 24;

// The pixel size counts in the painter's units, so it relies on the scale set in paintSheet. The
// cast cuts off fractions: 27.5 becomes 27.
QFont sheetFont(double size, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(static_cast<int>(size));
    font.setBold(bold);
    return font;
}

// The size at which a line of text fits the width: its size, or smaller where it is too wide
// (a long translation, a line beside the QR code).
double fittedSize(QPainter& painter, const QString& line, double size, bool bold, double width) {
    painter.setFont(sheetFont(size, bold));
    const double natural =
        painter.boundingRect(QRectF(0, 0, width * 10, size * 2), Qt::AlignLeft, line).width();
    return natural <= width ? size : std::max(1.0, std::floor(size * width / natural));
}

// A QR code in a square, its dark modules one filled path (no seams between them).
void paintQrCode(QPainter& painter, const QrCode& code, const QRectF& square) {
    const double module = square.width() / static_cast<double>(code.width);
    QPainterPath dark;
    dark.setFillRule(Qt::WindingFill);
    for (std::size_t row = 0; row < code.width; ++row) {
        for (std::size_t column = 0; column < code.width;) {
            if (!code.isDark(row, column)) {
                ++column;
                continue;
            }
            // A run of dark modules along the row as one rectangle.
            const std::size_t start = column;
            while (column < code.width && code.isDark(row, column)) {
                ++column;
            }
            dark.addRect(QRectF(square.left() + module * static_cast<double>(start),
                                square.top() + module * static_cast<double>(row),
                                module * static_cast<double>(column - start), module));
        }
    }
    painter.fillPath(dark, Qt::black);
}

// A column's heading on the sheet: x and y in the case of its formulas (a = x² − y²), the
// others as the table heads them.
QString pdfColumnHeading(std::size_t column) {
    constexpr std::array<char16_t, 2> PairNames = {u'x', u'y'};
    return column < PairNames.size() ? QString(QChar(PairNames[column]))
                                     : translatedCore(HeadingsContext, ColumnHeadings[column]);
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
                             heading ? pdfColumnHeading(column) : qtText(rows[row - 1][column]));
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

// Lines of text down the sheet, each in a font fitted to its width; y is where the next goes.
struct SheetLines {
    QPainter& painter;
    double y = 0;

    void write(const QString& said, double size, bool bold, Qt::Alignment alignment,
               double lineWidth) const {
        painter.setFont(sheetFont(fittedSize(painter, said, size, bold, lineWidth), bold));
        painter.drawText(QRectF(0, y, lineWidth, size * 1.5),
                         static_cast<int>((alignment | Qt::AlignVCenter).toInt()), said);
    }
};

// The QR code at the top right and its link at the foot; the height left above the link.
double paintCheckLink(QPainter& painter, const QrCode& qrCode, std::string_view checkLink,
                      double width, double height) {
    paintQrCode(painter, qrCode, QRectF(width - QrSide, 0, QrSide, QrSide));
    const double above = height - LinkSize * 1.6;
    painter.setFont(sheetFont(fittedSize(painter, qtText(checkLink), LinkSize, false, width)));
    painter.drawText(QRectF(0, above, width, LinkSize * 1.6),
                     static_cast<int>((Qt::AlignLeft | Qt::AlignBottom).toInt()),
                     qtText(checkLink));
    return above;
}

void paintSheet(QPainter& painter, const Worksheet& sheet, bool answers,
                std::string_view checkLink) {
    const QRect area = painter.viewport();
    const double scale = painter.device()->logicalDpiX() / 25.4 / UnitsPerMillimetre;
    painter.scale(scale, scale);
    const double width = area.width() / scale;
    double height = area.height() / scale;
    painter.setPen(Qt::black);
    SheetLines lines{painter};
    // In the language the program speaks: the sheet is for the class.
    // What Check yourself takes to show this sheet again; a page with nothing blank has none.
    const QString codeLine = sheetCodeLine(sheet).value_or(QString());
    const QString title = sheetHeading(sheet, false);
    if (answers) {
        lines.write(sheetHeading(sheet, true), TitleSize, true, Qt::AlignLeft, width);
        lines.write(codeLine, TextSize, false, Qt::AlignRight, width);
        lines.y += TitleSize * 1.6;
        lines.write(title, TextSize, false, Qt::AlignLeft, width);
        lines.y += TextSize * 2;
        paintTable(painter, lines.y, width, height, sheet.answers, sheet.blanks);
        return;
    }
    // The QR code at the top right, the lines beside it narrower, the code on the formulas'
    // line below it and the link under the table.
    // A sheet without a code has no link (checkLinkOf).
    const std::optional<QrCode> qrCode = !checkLink.empty() ? qrCodeOf(checkLink) : std::nullopt;
    const double besideQr = qrCode ? width - QrSide - QrGap : width;
    if (qrCode) {
        height = paintCheckLink(painter, *qrCode, checkLink, width, height);
    }
    lines.write(title, TitleSize, true, Qt::AlignLeft, besideQr);
    lines.y += TitleSize * 1.6;
    if (!qrCode) {
        lines.write(codeLine, TextSize, false, Qt::AlignRight, width);
    }
    lines.write(translatedCore(WorksheetContext, WorksheetNameLine), TextSize, false, Qt::AlignLeft,
                besideQr);
    lines.y += TextSize * 2;
    lines.write(translatedCore(WorksheetContext, WorksheetInstructions), TextSize, false,
                Qt::AlignLeft, besideQr);
    lines.y += TextSize * 1.6;
    lines.write(qtText(WorksheetFormulas), TextSize, false, Qt::AlignLeft, width);
    if (qrCode) {
        lines.write(codeLine, TextSize, false, Qt::AlignRight, width);
    }
    lines.y += TextSize * 2.2;
    paintTable(painter, lines.y, width, height, exerciseRows(sheet),
               std::vector<BlankCells>(sheet.answers.size()));
}

} // namespace

bool writeWorksheetPdf(QIODevice& device, const Worksheet& sheet, const QPageSize& pageSize,
                       std::string_view checkSite) {
    return writeWorksheetsPdf(device, std::span(&sheet, 1), pageSize, checkSite,
                              SetOrder::EachWithItsAnswers);
}

std::string checkLinkOf(const Worksheet& sheet, std::string_view checkSite) {
    const std::optional<std::string> code = sheetCode(sheet.first, sheet.options);
    return code && !checkSite.empty() ? std::string(checkSite) + checkLinkQuery(*code)
                                      : std::string();
}

bool writeWorksheetsPdf(QIODevice& device, std::span<const Worksheet> sheets,
                        const QPageSize& pageSize, std::string_view checkSite, SetOrder order) {
    if (sheets.empty()) {
        return false;
    }
    // The link of each sheet's check, made once.
    std::vector<std::string> links;
    for (const Worksheet& sheet : sheets) {
        links.push_back(checkLinkOf(sheet, checkSite));
    }
    const int count = static_cast<int>(sheets.size());
    const Worksheet& first = sheets.front();
    return writePdfPages(
        device, pageSize, sheetHeading(first, false), 2 * count, [&](QPainter& painter, int page) {
            const SetPage shown = setPage(static_cast<std::size_t>(page), sheets.size(), order);
            paintSheet(painter, sheets[shown.sheet], shown.answers, links[shown.sheet]);
        });
}

bool writeWorksheetFile(QIODevice& device, WorksheetFile kind, std::span<const Worksheet> sheets,
                        const QPageSize& pageSize, std::string_view checkSite, SetOrder order) {
    if (kind == WorksheetFile::Pdf) {
        return writeWorksheetsPdf(device, sheets, pageSize, checkSite, order);
    }
    if (sheets.empty()) {
        return false;
    }
    if (kind == WorksheetFile::Html || kind == WorksheetFile::HtmlAnswers) {
        const QByteArray page =
            worksheetHtml(sheets, checkSite, kind == WorksheetFile::HtmlAnswers);
        return device.write(page) == page.size();
    }
    if (kind == WorksheetFile::LargePrint || kind == WorksheetFile::LargePrintAnswers) {
        return writeLargePrintPdf(device, sheets, pageSize, checkSite,
                                  kind == WorksheetFile::LargePrintAnswers);
    }
    if (kind == WorksheetFile::Braille || kind == WorksheetFile::BrailleAnswers) {
        const std::optional<QByteArray> braille =
            worksheetBraille(sheets, checkSite, kind == WorksheetFile::BrailleAnswers);
        return braille && device.write(*braille) == braille->size();
    }
    const std::string text = csvText(
        kind == WorksheetFile::CsvAnswers ? sheets.front().answers : exerciseRows(sheets.front()));
    return device.write(text.data(), static_cast<qint64>(text.size())) ==
           static_cast<qint64>(text.size());
}

QString sheetHeading(const Worksheet& sheet, bool answers) {
    return answers ? translatedCore(WorksheetContext, AnswersHeading)
                   : translatedCore(WorksheetContext, HandoutTitlePattern)
                         .arg(sheet.first.x)
                         .arg(sheet.first.y);
}

std::optional<QString> sheetCodeLine(const Worksheet& sheet) {
    const std::optional<std::string> code = sheetCode(sheet.first, sheet.options);
    if (!code) {
        return std::nullopt;
    }
    return translatedCore(WorksheetContext, SheetCodePattern).arg(qtText(*code));
}

QStringList tableColumnHeadings() {
    QStringList headings;
    for (std::size_t column = 0; column < ColumnHeadings.size(); ++column) {
        // Only the angle's is a word; the others are the formulas' letters.
        headings.append(column + 1 == ColumnHeadings.size()
                            ? translatedCore(HeadingsContext, ColumnHeadings[column])
                            : qtText(ColumnHeadings[column]));
    }
    return headings;
}

WorksheetFile worksheetFileFor(std::string_view fileName) {
    const QString name =
        QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size()));
    if (name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
        name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive)) {
        return WorksheetFile::Html;
    }
    if (name.endsWith(QLatin1String(".brf"), Qt::CaseInsensitive)) {
        return WorksheetFile::Braille;
    }
    return name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? WorksheetFile::Csv
                                                                     : WorksheetFile::Pdf;
}

} // namespace velmora

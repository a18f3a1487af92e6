#include "documents/worksheet_html.h"

#include "documents/worksheet_document.h"
#include "presentation/sheet_code.h"
#include "text/translatable.h"
#include "translations/translated_text.h"
#include "web/link/page_link.h"

#include <QRegularExpression>
#include <QString>
#include <optional>
#include <string>

namespace velmora {

namespace {

// Large print, a table whose lines show, each sheet on pages of its own, and the table's
// headings repeated on each printed page.
constexpr char Style[] = R"(body { font-family: Arial, "Liberation Sans", sans-serif; )"
                         R"(font-size: 18pt; line-height: 1.5; margin: 1em; })"
                         "\nsection { break-after: page; }"
                         "\ntable { border-collapse: collapse; margin: 1em 0; }"
                         "\nthead { display: table-header-group; }"
                         "\ntr { break-inside: avoid; }"
                         "\nth, td { border: 2px solid black; padding: 0.3em 0.6em; "
                         "min-width: 3em; height: 1.8em; text-align: right; }"
                         "\ntd.answer { background: #e0e0e0; }"
                         "\n.line { display: inline-block; border-bottom: 2px solid black; "
                         "vertical-align: bottom; }\n";

// The formulas of the sheet, each a MathML formula: a screen reader says x² as "x squared".
constexpr char Formulas[] =
    "<math><mi>a</mi><mo>=</mo><msup><mi>x</mi><mn>2</mn></msup><mo>&#x2212;</mo>"
    "<msup><mi>y</mi><mn>2</mn></msup></math>, "
    "<math><mi>b</mi><mo>=</mo><mn>2</mn><mi>x</mi>"
    "<mi>y</mi></math>, "
    "<math><mi>c</mi><mo>=</mo><msup><mi>x</mi><mn>2</mn></msup><mo>+</mo>"
    "<msup><mi>y</mi><mn>2</mn></msup></math>, "
    "<math><msup><mi>a</mi><mn>2</mn></msup><mo>+</mo><msup><mi>b</mi><mn>2</mn></msup>"
    "<mo>=</mo><msup><mi>c</mi><mn>2</mn></msup></math>";

// A line of the sheet's words with its runs of underscores (the name line's blanks to write on)
// drawn as lines, which a screen reader does not read out as underscores.
QString withWritingLines(const QString& line) {
    static const QRegularExpression blanks(QStringLiteral("_+"));
    QString html;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& blank : blanks.globalMatch(line)) {
        html += line.mid(from, blank.capturedStart() - from).toHtmlEscaped();
        html += QStringLiteral("<span class=\"line\" style=\"width: %1em\"></span>")
                    .arg(static_cast<double>(blank.capturedLength()) / 2);
        from = blank.capturedEnd();
    }
    return html + line.mid(from).toHtmlEscaped();
}

QString section(const Worksheet& sheet, bool answers, const std::string& checkLink, int number) {
    const QString heading = sheetHeading(sheet, answers);
    const QString id = QStringLiteral("%1-%2")
                           .arg(answers ? QLatin1String("answers") : QLatin1String("sheet"))
                           .arg(number);
    QString html = QStringLiteral("<section aria-labelledby=\"%1\">\n<h1 id=\"%1\">%2</h1>\n")
                       .arg(id, heading.toHtmlEscaped());
    if (const std::optional<QString> code = sheetCodeLine(sheet)) {
        html += QStringLiteral("<p>%1</p>\n").arg(code->toHtmlEscaped());
    }
    if (!answers) {
        html += QStringLiteral("<p>%1</p>\n<p>%2</p>\n<p>%3</p>\n")
                    .arg(withWritingLines(translatedCore(WorksheetContext, WorksheetNameLine)),
                         translatedCore(WorksheetContext, WorksheetInstructions).toHtmlEscaped(),
                         QLatin1String(Formulas));
    }
    html += tableHtml(sheet, answers,
                      {QStringLiteral("<table aria-labelledby=\"%1\">").arg(id),
                       QStringLiteral("<th scope=\"col\">%1</th>"), QStringLiteral("<td>%1</td>"),
                       QStringLiteral("<td class=\"answer\"><strong>%1</strong></td>"),
                       QStringLiteral("<td></td>")});
    // Only a web address becomes a link.
    if (!answers && isWebAddress(checkLink)) {
        const QString link = qtText(checkLink).toHtmlEscaped();
        html += QStringLiteral("<p><a href=\"%1\">%1</a></p>\n").arg(link);
    }
    return html + QStringLiteral("</section>\n");
}

} // namespace

QString tableHtml(const Worksheet& sheet, bool answers, const TableMarkup& markup) {
    QString html = markup.table + QStringLiteral("\n<thead><tr>");
    for (const QString& heading : tableColumnHeadings()) {
        html += markup.heading.arg(heading.toHtmlEscaped());
    }
    html += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (std::size_t row = 0; row < sheet.answers.size(); ++row) {
        html += QStringLiteral("<tr>");
        for (std::size_t column = 0; column < ColumnHeadings.size(); ++column) {
            const QString cell = qtText(sheet.answers[row][column]).toHtmlEscaped();
            if (!sheet.blanks[row][column]) {
                html += markup.given.arg(cell);
            } else if (answers) {
                html += markup.answer.arg(cell);
            } else {
                html += markup.blank;
            }
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</tbody>\n</table>\n");
}

QByteArray worksheetHtml(std::span<const Worksheet> sheets, std::string_view checkSite,
                         bool answers) {
    const QString title = sheets.empty() ? QString() : sheetHeading(sheets.front(), answers);
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n"
                                  "<meta charset=\"utf-8\" />\n"
                                  "<meta name=\"viewport\" content=\"width=device-width\" />\n"
                                  "<title>%2</title>\n<style>\n%3</style>\n</head>\n<body>\n")
                       .arg(translatedCore("Window", "en").toHtmlEscaped(), title.toHtmlEscaped(),
                            QLatin1String(Style));
    int number = 0;
    for (const Worksheet& sheet : sheets) {
        html += section(sheet, answers, checkLinkOf(sheet, checkSite), ++number);
    }
    return (html + QStringLiteral("</body>\n</html>\n")).toUtf8();
}

} // namespace velmora

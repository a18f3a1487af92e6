#include "documents/worksheet_large_print.h"

#include "documents/worksheet_document.h"
#include "documents/worksheet_html.h"
#include "presentation/sheet_code.h"
#include "text/translatable.h"
#include "translations/translated_text.h"
#include "web/link/page_link.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QString>
#include <QTextDocument>
#include <optional>
#include <string>

namespace velmora {

namespace {

constexpr double MarginMillimetres = 15;

// A sheet in the rich text Qt lays out on pages: a table's head row is repeated on every page
// the table runs onto.
QString sheetHtml(const Worksheet& sheet, std::string_view checkSite, bool answers, bool first) {
    const QString heading = sheetHeading(sheet, answers);
    QString html = QStringLiteral("<h1 style=\"font-size: %1pt;%2\">%3</h1>\n")
                       .arg(LargePrintHeadingPoints)
                       .arg(first ? QString() : QStringLiteral(" page-break-before: always;"))
                       .arg(heading.toHtmlEscaped());
    if (const std::optional<QString> code = sheetCodeLine(sheet)) {
        html += QStringLiteral("<p>%1</p>\n").arg(code->toHtmlEscaped());
    }
    if (!answers) {
        // The name line's parts each on a line of its own, so that none breaks inside its
        // writing line at this size; the formulas one after another, in reading order.
        static const QRegularExpression gaps(QStringLiteral(" {2,}"));
        const QStringList nameParts =
            translatedCore(WorksheetContext, WorksheetNameLine).split(gaps, Qt::SkipEmptyParts);
        QStringList escaped;
        for (const QString& part : nameParts) {
            escaped.append(part.toHtmlEscaped());
        }
        html +=
            QStringLiteral("<p>%1</p>\n<p>%2</p>\n<p>%3</p>\n")
                .arg(escaped.join(QStringLiteral("<br />")),
                     translatedCore(WorksheetContext, WorksheetInstructions).toHtmlEscaped(),
                     qtText(WorksheetFormulas).toHtmlEscaped().replace(gaps, QStringLiteral(", ")));
    }
    html += tableHtml(sheet, answers,
                      {QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"12\" "
                                      "width=\"100%\">"),
                       QStringLiteral("<th>%1</th>"), QStringLiteral("<td align=\"right\">%1</td>"),
                       QStringLiteral("<td align=\"right\"><b>%1</b></td>"),
                       QStringLiteral("<td>&nbsp;</td>")});
    const std::string link = checkLinkOf(sheet, checkSite);
    if (!answers && isWebAddress(link)) {
        html += QStringLiteral("<p>%1</p>\n").arg(qtText(link).toHtmlEscaped());
    }
    return html;
}

} // namespace

bool writeLargePrintPdf(QIODevice& device, std::span<const Worksheet> sheets,
                        const QPageSize& pageSize, std::string_view checkSite, bool answers) {
    if (sheets.empty()) {
        return false;
    }
    QPdfWriter pdf(&device);
    pdf.setPageSize(pageSize);
    pdf.setPageMargins(
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter);
    pdf.setCreator(QStringLiteral("Velmora"));
    QString html;
    bool first = true;
    for (const Worksheet& sheet : sheets) {
        html += sheetHtml(sheet, checkSite, answers, first);
        first = false;
    }
    QTextDocument document;
    // Laid out for the PDF's resolution, so that a point is a point on paper.
    document.documentLayout()->setPaintDevice(&pdf);
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSize(LargePrintPoints);
    document.setDefaultFont(font);
    document.setPageSize(pdf.pageLayout().paintRectPixels(pdf.resolution()).size());
    document.setHtml(QStringLiteral("<html><body>%1</body></html>").arg(html));
    pdf.setTitle(document.toPlainText().section(u'\n', 0, 0));
    document.print(&pdf);
    return true;
}

} // namespace velmora

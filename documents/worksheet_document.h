#pragma once

#include "presentation/worksheet.h"

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <string_view>

class QIODevice;

namespace velmora {

// What every kind of worksheet file says alike, in the language the program speaks: a sheet's
// heading, its title ("Primitive Pythagorean triples from x = 13, y = 4") or, over its answers,
// "Answers"; its code's line ("sheet code 13-4-9592-AC"), none for a sheet with nothing blank;
// and its table's column headings as the table heads them (X, Y, a, b, c, angle).
[[nodiscard]] QString sheetHeading(const Worksheet& sheet, bool answers);
[[nodiscard]] std::optional<QString> sheetCodeLine(const Worksheet& sheet);
[[nodiscard]] QStringList tableColumnHeadings();

// The link of a sheet's check on the page at checkSite ("...?check=13-4-9592-AC"); empty without
// a site, or for a sheet with nothing blank, which has no code.
[[nodiscard]] std::string checkLinkOf(const Worksheet& sheet, std::string_view checkSite);

// Writes a worksheet to an open device as a PDF of two pages. The first is the sheet: its title
// and its code, a line for the name, class and date, the instructions and the formulas, and the
// table with rows tall enough to write in, its blank cells empty. The second is its answer key:
// headed "Answers" with the same code, every cell filled, those the sheet left blank shaded
// and bold. With the address of a page to check it on (and "?check=" the sheet's code), the sheet
// carries its QR code at the top right and the link under the table, so that a pupil's phone
// opens Check yourself at this sheet. False when it could not be written.
// checkSite is the page's address ("https://www.school.example/velmora/"), or empty for none.
[[nodiscard]] bool writeWorksheetPdf(QIODevice& device, const Worksheet& sheet,
                                     const QPageSize& pageSize, std::string_view checkSite = {});

// The same for a class set of sheets in one PDF, in the order asked for.
[[nodiscard]] bool writeWorksheetsPdf(QIODevice& device, std::span<const Worksheet> sheets,
                                      const QPageSize& pageSize, std::string_view checkSite,
                                      SetOrder order);

// A worksheet file: the sheets and their answers in PDF; the sheets, or their answers, as one web
// page (worksheetHtml), in large print (writeLargePrintPdf) or in braille (worksheetBraille); the
// first sheet as the pupil gets it in CSV, or its answers, every cell filled in its order, in CSV.
enum class WorksheetFile {
    Pdf,
    LargePrint,
    LargePrintAnswers,
    Html,
    HtmlAnswers,
    Braille,
    BrailleAnswers,
    Csv,
    CsvAnswers
};
// The kind a file's name ending asks for: .html or .htm (the sheets), .brf (the sheets in
// braille), .csv (the first sheet), and PDF for any other.
[[nodiscard]] WorksheetFile worksheetFileFor(std::string_view fileName);
[[nodiscard]] bool writeWorksheetFile(QIODevice& device, WorksheetFile kind,
                                      std::span<const Worksheet> sheets, const QPageSize& pageSize,
                                      std::string_view checkSite, SetOrder order);

} // namespace velmora

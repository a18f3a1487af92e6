#pragma once

#include "presentation/worksheet.h"

#include <QByteArray>
#include <QString>
#include <span>
#include <string_view>

namespace velmora {

// Worksheets as one web page, for a pupil who reads with a screen reader, a braille display or
// large print: the sheets, each a section under its heading, the table a real table with its
// column headings, the formulas in MathML, its texts at 18 points and the table's headings again
// at the top of every printed page, a sheet's blank cells empty; or, for the teacher, their
// answers in the same form, the cells the sheets left blank filled and standing out. Apart, as
// the pupil must not find the answers in the sheet's file. In the language the program speaks.
// With the address of a page to check it on, each sheet links to its check. UTF-8, and
// well-formed XML too, so that any XML reader takes it.
[[nodiscard]] QByteArray worksheetHtml(std::span<const Worksheet> sheets,
                                       std::string_view checkSite, bool answers);

// How a sheet's table is marked up, cell by cell, for the browser or for Qt's own rich text:
// each pattern's %1 is the cell's text, escaped; a blank cell's pattern has none.
struct TableMarkup {
    QString table; // the opening tag
    QString heading;
    QString given;
    QString answer; // a cell the sheet left blank, on its answers
    QString blank;
};

// A sheet's table, its column headings in a head row (which a browser and Qt both repeat at the
// top of each printed page) and a row each, its blank cells empty or, on its answers, filled.
[[nodiscard]] QString tableHtml(const Worksheet& sheet, bool answers, const TableMarkup& markup);

} // namespace velmora

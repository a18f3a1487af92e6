#pragma once

#include "presentation/worksheet.h"

#include <QByteArray>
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

} // namespace velmora

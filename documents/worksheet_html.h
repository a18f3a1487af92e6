#pragma once

#include "presentation/worksheet.h"

#include <QByteArray>
#include <span>
#include <string_view>

namespace velmora {

// A worksheet as one web page, for a pupil who reads with a screen reader, a braille display or
// large print: each sheet and its answers a section under a heading, the table a real table
// with its column headings, the formulas in MathML, its texts at 18 points and the table's
// headings again at the top of every printed page. A sheet's blank cells are empty; in the
// answers, those cells are filled and stand out. In the order asked for, as the PDF's pages; in
// the language the program speaks. With the address of a page to check it on, each sheet links
// to its check. UTF-8, and well-formed XML too, so that any XML reader takes it.
[[nodiscard]] QByteArray worksheetHtml(std::span<const Worksheet> sheets,
                                       std::string_view checkSite, SetOrder order);

} // namespace velmora

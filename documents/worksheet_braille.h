#pragma once

#include "presentation/worksheet.h"

#include <QByteArray>
#include <optional>
#include <span>
#include <string_view>

namespace velmora {

// Worksheets in braille, for an embosser or a braille display: a braille-ready file (.brf) of 40
// cells by 25 lines a page in North American braille ASCII (six dots a cell), a form feed between
// pages, each sheet on pages of its own. The sheet's words in the braille code of the program's
// language, made by liblouis: Unified English Braille (uncontracted, with its mathematics) for
// English, German braille for German, French braille for French, the only languages whose tables
// read back exactly what they write. The formulas one to a line; the table as a list, a row to a
// paragraph that names each cell by its column ("X 13, Y 4, a ?"), a blank cell a question mark;
// or, for the teacher, the answers with every cell filled.

// The liblouis tables of a language's braille, or nothing where this program writes none (every
// language in a web page, which carries no liblouis).
[[nodiscard]] std::optional<std::string_view> brailleTablesFor(std::string_view language);

// Whether the program's language has braille here.
[[nodiscard]] bool brailleWritten();

// The sheets, or their answers, in braille in the program's language; nothing when it has no
// braille here or its tables cannot be read.
[[nodiscard]] std::optional<QByteArray> worksheetBraille(std::span<const Worksheet> sheets,
                                                         std::string_view checkSite, bool answers);

// A braille file's size: the cells of a line and the lines of a page.
inline constexpr int BrailleLineCells = 40;
inline constexpr int BraillePageLines = 25;

} // namespace velmora

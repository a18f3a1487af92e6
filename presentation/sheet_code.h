#pragma once

#include "presentation/worksheet.h"
#include "search/expected.h"
#include "search/generator_pair.h"

#include <optional>
#include <string>
#include <string_view>

// A worksheet's code: short, printed on the sheet and its answers, read aloud and typed back, and
// all that made the sheet, so that Check yourself shows exactly that sheet from it alone.
//
//     13-4-9592-AC-S-17
//
// The groups, apart by '-': the page's X and Y; the version; the columns left blank, as letters
// X, Y, A, B, C and D (the angle, in degrees), or after R the columns a row's blanks are drawn
// from at random (no letters at all: at random from every column); S when the rows are shuffled;
// and the number of rows when the sheet has fewer than a page. "13-4-9592" is the sheet at random
// from every column, unshuffled, of a whole page.
namespace velmora {

// What a code names. A version alone ("9592", "9592-S"), as sheets printed before codes carried
// it, names no page: the one shown is meant.
struct SheetRecipe {
    std::optional<GeneratorPair> first;
    WorksheetOptions options;
    friend bool operator==(const SheetRecipe&, const SheetRecipe&) = default;
};

// The code of a sheet; none for a sheet that leaves no cell blank, which has nothing to check.
// At random from no column chosen is at random from every one, and so its code says.
// Expects a pair as GO takes it, a version within FirstVersion to LastVersion and 1 to RowCount
// rows.
[[nodiscard]] std::optional<std::string> sheetCode(GeneratorPair first,
                                                   const WorksheetOptions& options);

// The sheet a typed code names. Letters in either case, groups apart by '-', a dash or spaces,
// the letters of a group in any order; a pair, version or row count out of range, an unknown
// letter or anything else fails with one message that shows how a code looks.
[[nodiscard]] Expected<SheetRecipe> readSheetCode(std::string_view typed);

// The message of a code that cannot be read.
inline constexpr std::string_view NotASheetCode =
    translatable("Worksheet", "That is not a sheet code: type it as the sheet prints it, for "
                              "example 13-4-9592-AC.");

} // namespace velmora

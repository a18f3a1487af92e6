#pragma once

#include "presentation/handout.h"
#include "text/translatable.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Which cells of one row are left for the pupil to fill in: bit i is column i of ColumnHeadings.
using BlankCells = std::bitset<ColumnCount>;

// How a worksheet is made from a page: the same columns blank in every row, or on each row one
// or two cells drawn at random (one of a, b, c and the angle, two of them, or x and y to find
// from a, b and c), from a version number that makes the same sheet again; the rows in the page's
// order or shuffled by the same number.
struct WorksheetOptions {
    BlankColumns columns;      // when not at random
    bool randomCells = false;  // one or two cells a row, drawn from the version
    bool shuffleRows = false;  // drawn from the version too
    std::uint32_t version = 1; // printed on the sheet and its answers
};

// A worksheet: the rows filled in (its answers), and the cells each leaves blank.
struct Worksheet {
    GeneratorPair first; // the page's, which its title names (handoutTitle)
    std::uint32_t version = 1;
    std::vector<RowTexts> answers;
    std::vector<BlankCells> blanks; // one a row
};

// The worksheet of a page. The same page and options give the same sheet on every platform.
[[nodiscard]] Worksheet makeWorksheet(const Handout& page, const WorksheetOptions& options);

// The rows as the pupil gets them: the blank cells empty.
[[nodiscard]] std::vector<RowTexts> exerciseRows(const Worksheet& sheet);

// The versions a sheet is numbered with: four digits, so that one is read out easily.
inline constexpr std::uint32_t FirstVersion = 1000;
inline constexpr std::uint32_t LastVersion = 9999;

// A version from a number that varies (the time): within FirstVersion to LastVersion.
[[nodiscard]] std::uint32_t versionFrom(std::uint64_t anyNumber);

// The sheet's texts, in the order they stand on it.
inline constexpr std::string_view WorksheetNameLine =
    translatable("Worksheet", "Name: ____________________   Class: ________   Date: ____________");
inline constexpr std::string_view WorksheetInstructions = translatable(
    "Worksheet", "Fill in each empty cell; the angle, opposite a, is in degrees to two decimals.");
inline constexpr std::string_view WorksheetFormulas =
    "a = x\u00b2 \u2212 y\u00b2     b = 2xy     c = x\u00b2 + y\u00b2     a\u00b2 + b\u00b2 = "
    "c\u00b2";
inline constexpr std::string_view AnswersHeading = translatable("Worksheet", "Answers");
// "version 4821": the pattern, and it filled.
inline constexpr std::string_view VersionPattern = translatable("Worksheet", "version %1");
[[nodiscard]] std::string versionText(std::uint32_t version);

// What a pupil typed into a blank cell, checked against its answer.
enum class CellCheck {
    Right,
    Wrong,
    NotAWholeNumber, // for x, y, a, b and c
    NotANumber,      // for the angle
    Empty,
};
[[nodiscard]] CellCheck checkCell(std::string_view typed, std::string_view answer, int column);
// The check in words: "right", "not right: try again", ...
[[nodiscard]] std::string_view checkText(CellCheck check);

} // namespace velmora

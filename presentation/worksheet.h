#pragma once

#include "presentation/handout.h"
#include "search/page_run.h"
#include "text/translatable.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Which cells of one row are left for the pupil to fill in: bit i is column i of ColumnHeadings.
using BlankCells = std::bitset<ColumnCount>;

// Every column: what a sheet at random may leave blank unless the teacher narrows it.
inline constexpr BlankColumns AllColumns{(1U << ColumnCount) - 1};

// The versions a sheet is numbered with: four digits, so that one is read out easily.
inline constexpr std::uint32_t FirstVersion = 1000;
inline constexpr std::uint32_t LastVersion = 9999;

// How a worksheet is made from a page: the same columns blank in every row, or on each row one
// or two cells drawn at random from the columns chosen (one of a, b, c and the angle, two of
// them, or x and y to find from a, b and c), from a version number that makes the same sheet
// again; the page's first rows, in the page's order or shuffled by the same number.
struct WorksheetOptions {
    // Left blank in every row; at random, the columns a row's blank cells are drawn from (none
    // chosen: every column).
    BlankColumns columns;
    bool randomCells = false; // one or two cells a row, drawn from the version
    bool shuffleRows = false; // drawn from the version too
    std::uint32_t version = FirstVersion;
    std::size_t rowCount = RowCount; // the page's first rows, at most
    friend bool operator==(const WorksheetOptions&, const WorksheetOptions&) = default;
};

// The row counts offered for a sheet: a short lesson's, half a page, the whole page.
inline constexpr std::array<std::size_t, 3> OfferedRowCounts = {10, 17, RowCount};

// A worksheet: the rows filled in (its answers), and the cells each leaves blank.
struct Worksheet {
    GeneratorPair first; // the page's, which its title names (handoutTitle)
    WorksheetOptions options;
    std::vector<RowTexts> answers;
    std::vector<BlankCells> blanks; // one a row
};

// The columns a sheet leaves blank, or at random draws from: with none chosen at random, all.
[[nodiscard]] BlankColumns blankableColumns(const WorksheetOptions& options);

// The worksheet of a page. The same page and options give the same sheet on every platform.
[[nodiscard]] Worksheet makeWorksheet(const Handout& page, const WorksheetOptions& options);

// The rows as the pupil gets them: the blank cells empty.
[[nodiscard]] std::vector<RowTexts> exerciseRows(const Worksheet& sheet);

// A class set: so that neighbours do not copy, count sheets of the same choices, each a version
// of its own, the first's and those after it (after LastVersion, FirstVersion again). Sheets of
// fixed columns and unshuffled rows are the same sheet whatever their version.
inline constexpr std::size_t LargestClassSet = 60;
[[nodiscard]] std::vector<WorksheetOptions> classSet(const WorksheetOptions& first,
                                                     std::size_t count);

// The order of a class set's pages: each sheet followed by its answers (to staple), or all the
// sheets and then all the answers (to hand out, keeping the answers back).
enum class SetOrder { EachWithItsAnswers, SheetsThenAnswers };

// What the page-th page (from 0) of a class set of count sheets, in that order, shows.
struct SetPage {
    std::size_t sheet = 0;
    bool answers = false;
};
[[nodiscard]] SetPage setPage(std::size_t page, std::size_t count, SetOrder order);

// A version from a number that varies (the time): within FirstVersion to LastVersion.
[[nodiscard]] std::uint32_t versionFrom(std::uint64_t anyNumber);

// The sheet's texts, in the order they stand on it.
inline constexpr std::string_view WorksheetNameLine =
    translatable("Worksheet", "Name: ____________________   Class: ________   Date: ____________");
inline constexpr std::string_view WorksheetInstructions =
    translatable("Worksheet", "Fill in each empty cell; give the angle, opposite a, in degrees "
                              "rounded to two decimals or more.");
inline constexpr std::string_view WorksheetFormulas =
    "a = x\u00b2 \u2212 y\u00b2     b = 2xy     c = x\u00b2 + y\u00b2     a\u00b2 + b\u00b2 = "
    "c\u00b2";
inline constexpr std::string_view AnswersHeading = translatable("Worksheet", "Answers");
// "sheet code 13-4-9592-AC" (sheetCode): the pattern, which the sheet and its answers print.
inline constexpr std::string_view SheetCodePattern = translatable("Worksheet", "sheet code %1");

// What a pupil typed into a blank cell, checked against its row's answers.
enum class CellCheck {
    Right,
    Wrong,
    NotAWholeNumber, // for x, y, a, b and c: a sign, a point or a comma
    NotANumber,      // letters or other marks among the digits
    TooFewDecimals,  // an angle rounded to fewer than two decimals
    Empty,
};
// A whole number is right when it is the answer; an angle, typed with a point or a comma, when
// it is the angle rounded to as many decimals as typed, two or more (so 3.70 for 3.6952, not
// 3.69). The angle is worked out from the row's a and b, not from its rounded text.
[[nodiscard]] CellCheck checkCell(std::string_view typed, const RowTexts& answers, int column);
// The check in words: "right", "not right: try again", ...; what to type fits the column (digits
// only, or a decimal point too for the angle).
[[nodiscard]] std::string_view checkText(CellCheck check, int column);

// After an answer not right, how the cell is worked out from the row's other numbers, with them
// in place: "b = 2xy = 2 × 14 × 5", "angle = arctan(a / b) = arctan(171 / 140)".
[[nodiscard]] Phrase checkHint(const RowTexts& answers, int column);

} // namespace velmora

#pragma once

#include "search/generator_pair.h"
#include "text/translatable.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr int ColumnCount = 6;

// The six cell texts of one table row, left to right: x, y, a, b, c and the angle in degrees.
using RowTexts = std::array<std::string, ColumnCount>;

// The headings of the table's columns, left to right; also the first line of a copied page. The
// windows show "angle" in their language; a copied or saved page keeps it.
inline constexpr std::array<std::string_view, ColumnCount> ColumnHeadings = {
    "X", "Y", "a", "b", "c", translatable("Headings", "angle")};

// Room for the texts of one row and a separator after each: five numbers of at most ten digits
// and an angle of at most six characters.
inline constexpr std::size_t MaxRowTextLength = 5 * 11 + 7;

// Degrees rounded to the nearest thousandth, trailing zeros and a bare point dropped, always a
// '.' and never a thousands separator, whatever the locale: 36.87, 61.928, 0.006, 45.
// The degrees are the radians times 180/pi, the product formed in extended precision.
[[nodiscard]] std::string formatAngle(double radians);

// The angle's text for a row: formatAngle of arctan(a / b) formed in extended precision and
// stored as a double. Worked out in double precision from values.angle, which must be within a
// few units in the last place of that arctangent, and in extended precision where the degrees
// lie too close to the middle between two thousandths for double precision to tell.
[[nodiscard]] std::string angleText(const TripleRow& values);

[[nodiscard]] RowTexts formatRow(const TripleRow& values);

// Rows as text for other programs: a line of the column headings, then a line for each row, the
// texts separated by tabs.
[[nodiscard]] std::string pageText(std::span<const RowTexts> rows);

// Writes the six cell texts of a row at out, each followed by separator; returns the end.
// out must have room for MaxRowTextLength characters. The texts are those of formatRow.
char* writeRow(char* out, const TripleRow& values, char separator);

} // namespace velmora

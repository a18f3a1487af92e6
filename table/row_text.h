#pragma once

#include "search/search_state.h"

#include <array>
#include <string>

namespace velmora {

inline constexpr int ColumnCount = 6;

// The six cell texts of one table row, left to right: x, y, a, b, c and the angle in degrees.
using RowTexts = std::array<std::string, ColumnCount>;

// Degrees rounded to the nearest thousandth, trailing zeros and a bare point dropped, always a
// '.' and never a thousands separator, whatever the locale: 36.87, 61.928, 0.006, 45.
[[nodiscard]] std::string formatAngle(double radians);

[[nodiscard]] RowTexts formatRow(const TripleRow& values);

} // namespace velmora

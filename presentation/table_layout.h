#pragma once

#include "search/generator_pair.h"

#include <array>
#include <cstddef>

namespace velmora {

inline constexpr int TableWidth = 600;
inline constexpr int TableHeight = 681;
inline constexpr int RowHeight = 20;

// x of the seven vertical grid lines; the last is the area's last pixel column.
inline constexpr std::array<int, 7> ColumnX = {0, 100, 200, 300, 400, 500, 599};

// Where a cell's text starts, from its rectangle's top-left corner.
inline constexpr int TextOffsetX = 3;
inline constexpr int TextOffsetY = 1;

// A cell's rectangle: the pixels with left <= x < right and top <= y < bottom.
struct CellBounds {
    int left;
    int top;
    int right;
    int bottom;
    friend constexpr bool operator==(const CellBounds&, const CellBounds&) = default;
};

// row 0..RowCount - 1 from the top, column 0..5 from the left. The cell lies strictly between
// its two horizontal grid lines, and from one pixel right of its left line to three pixels left
// of its right line, which leaves a white gap before the next column's line.
[[nodiscard]] constexpr CellBounds cellBounds(int row, int column) {
    const auto line = static_cast<std::size_t>(column);
    return {ColumnX[line] + 1, row * RowHeight + 1, ColumnX[line + 1] - 2, (row + 1) * RowHeight};
}

} // namespace velmora

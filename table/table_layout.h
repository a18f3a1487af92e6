#pragma once

#include "search/search_state.h"

#include <array>
#include <cstdint>

namespace velmora {

inline constexpr int TableWidth = 600;
inline constexpr int TableHeight = 681;
inline constexpr int RowHeight = 20;

// x of the seven vertical grid lines; the last is the area's last pixel column.
inline constexpr std::array<int, 7> ColumnX = {0, 100, 200, 300, 400, 500, 599};

// Where a cell's text starts, from its rectangle's top-left corner.
inline constexpr int TextOffsetX = 3;
inline constexpr int TextOffsetY = 1;

// Right and Bottom are exclusive, as in a filled rectangle.
struct CellBounds {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
    friend constexpr bool operator==(const CellBounds&, const CellBounds&) = default;
};

// row 1..RowCount, column 1..6. The cell lies strictly between its two horizontal grid lines
// and from one pixel right of its left line to three pixels left of its right line.
[[nodiscard]] constexpr CellBounds cellBounds(std::uint8_t row, std::uint8_t column) {
    return {ColumnX[column - 1u] + 1, (row - 1) * RowHeight + 1, ColumnX[column] - 2,
            row * RowHeight};
}

} // namespace velmora

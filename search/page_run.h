#pragma once

#include "search_state.h"
#include "search_window.h"

#include <cstdint>

namespace velmora {

// Greatest common divisor by Euclid's remainders. Neither value may be zero (a search only
// asks about legs, which are at least 3).
[[nodiscard]] std::uint32_t GCD(std::uint32_t p, std::uint32_t q);

// Stores the pair and shows it in the two boxes; leaves everything else alone.
void SetXY(SearchState& state, SearchWindow& window, std::uint16_t x, std::uint16_t y);

// Runs one page: from (state.x, state.y) it tests pairs in order, draws each primitive triple
// into the next row, and stops when RowCount rows are written or x passes MaxX.
// Expects 2 <= x <= MaxX, 1 <= y < x and row == 1.
void Generate(SearchState& state, SearchWindow& window);

} // namespace velmora

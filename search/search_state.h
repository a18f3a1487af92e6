#pragma once

#include <cstdint>

namespace velmora {

// Rows on one page of the results table, and so pairs accepted by one GO.
inline constexpr std::uint8_t RowCount = 34;

// Largest x a search may reach; past it a run stops and parks at (MaxX, MaxX - 1).
inline constexpr std::uint32_t MaxX = 9999;

inline constexpr std::uint16_t DefaultX = 2;
inline constexpr std::uint16_t DefaultY = 1;

// The one search position of the program. Between runs 2 <= x <= MaxX and 1 <= y < x;
// the boxes, not this struct, carry the position from one GO to the next.
struct SearchState {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t a = 0; // x*x - y*y of the pair tested last
    std::uint32_t b = 0; // 2*x*y of the pair tested last
    std::uint32_t c = 0; // x*x + y*y of the pair accepted last
    double angle = 0.0;  // arctan(a / b) of the pair accepted last, in radians
    std::uint8_t row =
        0; // table row for the next accepted pair: 1..RowCount, RowCount + 1 when full
};

} // namespace velmora

#pragma once

#include <cstdint>

namespace velmora {

// Rows on one page of the results table, and so pairs accepted by one GO.
inline constexpr std::uint8_t RowCount = 34;

// Largest x a search may reach; past it a run stops and parks at (MaxX, MaxX - 1).
inline constexpr std::uint32_t MaxX = 9999;

// A generator pair (x, y) with x > y >= 1; a = x² - y², b = 2xy, c = x² + y².
struct GeneratorPair {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    friend constexpr bool operator==(const GeneratorPair&, const GeneratorPair&) = default;
};

// Where the program starts, and where reset and a GO with an empty box go back to.
inline constexpr GeneratorPair DefaultPair{2, 1};

// The one search position of the program. Between runs 2 <= x <= MaxX and 1 <= y < x;
// the boxes, not this struct, carry the position from one GO to the next.
struct SearchState {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t a = 0; // x*x - y*y of the pair tested last
    std::uint32_t b = 0; // 2*x*y of the pair tested last
    std::uint32_t c = 0; // x*x + y*y of the pair accepted last
    double angle = 0.0;  // arctan(a / b) of the pair accepted last, in radians
    // Table row for the next accepted pair: 1..RowCount, RowCount + 1 when the page is full.
    std::uint8_t row = 0;
};

// What one row of the results table shows: an accepted pair, its triple and its angle.
struct TripleRow {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t c = 0;
    double angle = 0.0; // radians
};

} // namespace velmora

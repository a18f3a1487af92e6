#pragma once

#include <cstdint>

namespace velmora {

// Largest x a search may reach; past it a run stops and parks at (MaxX, MaxX - 1).
inline constexpr std::uint32_t MaxX = 9999;

// A generator pair (x, y) with x > y >= 1; a = x² - y², b = 2xy, c = x² + y².
struct GeneratorPair {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    friend constexpr bool operator==(const GeneratorPair&, const GeneratorPair&) = default;
};

// The sides of a pair's triangle, by Euclid's formula: the legs a = x² - y² and b = 2xy, and the
// hypotenuse c = x² + y²; exact for every x below 2^31.
struct TriangleSides {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::uint64_t c = 0;
};
[[nodiscard]] constexpr TriangleSides sidesOf(std::uint64_t x, std::uint64_t y) {
    return {x * x - y * y, 2 * x * y, x * x + y * y};
}
[[nodiscard]] constexpr TriangleSides sidesOf(GeneratorPair pair) {
    return sidesOf(pair.x, pair.y);
}

// Where the program starts, and where reset and a GO with an empty box go back to.
inline constexpr GeneratorPair DefaultPair{2, 1};

// Where a run that passes MaxX parks, so that the next GO tests the last pair again.
inline constexpr GeneratorPair LastPair{MaxX, MaxX - 1};

// An accepted pair, its primitive triple and the angle opposite a.
struct TripleRow {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t c = 0;
    double angle = 0.0; // radians
    friend constexpr bool operator==(const TripleRow&, const TripleRow&) = default;
};

} // namespace velmora

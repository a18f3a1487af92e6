#pragma once

#include "search/search_state.h"

#include <bit>
#include <cstdint>

namespace velmora {

// The search order: y rises to x - 1, then x rises by one and y starts again at 1.
[[nodiscard]] constexpr GeneratorPair nextPair(GeneratorPair pair) {
    return pair.y + 1 < pair.x ? GeneratorPair{pair.x, pair.y + 1} : GeneratorPair{pair.x + 1, 1};
}

// Whether the legs a = x² - y² and b = 2xy of a pair with 1 <= y < x are coprime, that is,
// whether the pair gives a primitive triple. For such pairs gcd(a, b) = 1 exactly when x and y
// are coprime and of opposite parity; that test works on numbers a hundred times smaller than the
// legs, and the binary algorithm needs no division.
[[nodiscard]] constexpr bool isPrimitivePair(std::uint32_t x, std::uint32_t y) {
    if (((x ^ y) & 1u) == 0) {
        return false;
    }
    // One of the two is odd, so their gcd is odd: strip the twos and subtract.
    x >>= std::countr_zero(x);
    y >>= std::countr_zero(y);
    while (x != y) {
        if (x < y) {
            const std::uint32_t larger = y;
            y = x;
            x = larger;
        }
        x -= y;
        x >>= std::countr_zero(x);
    }
    return x == 1;
}

} // namespace velmora

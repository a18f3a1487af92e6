#pragma once

#include "search/generator_pair.h"

#include <cstdint>

namespace velmora {

// The search order: y rises to x - 1, then x rises by one and y starts again at 1.
[[nodiscard]] constexpr GeneratorPair nextPair(GeneratorPair pair) {
    return pair.y + 1 < pair.x ? GeneratorPair{pair.x, pair.y + 1} : GeneratorPair{pair.x + 1, 1};
}

// Whether the legs a = x² - y² and b = 2xy of a pair with 1 <= y < x <= MaxX are coprime, that
// is, whether the pair gives a primitive triple. For such pairs gcd(a, b) = 1 exactly when x and
// y are of opposite parity and coprime; the test asks whether an odd prime factor of x divides y,
// with one multiplication per factor and no division.
[[nodiscard]] bool isPrimitivePair(std::uint32_t x, std::uint32_t y);

} // namespace velmora

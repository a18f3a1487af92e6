#pragma once

#include <cstdint>

namespace velmora {

// Whether the legs a = x² - y² and b = 2xy of a pair with 1 <= y < x <= MaxX are coprime, that
// is, whether the pair gives a primitive triple. For such pairs gcd(a, b) = 1 exactly when x and
// y are of opposite parity and coprime; the test asks whether an odd prime factor of x divides y,
// with one multiplication per factor and no division.
[[nodiscard]] bool isPrimitivePair(std::uint32_t x, std::uint32_t y);

} // namespace velmora

#pragma once

#include <cstdint>
#include <numeric>

namespace velmora::testing {

// The pairs a search must accept, by the definition rather than the search's own test: the legs
// a = x² - y² and b = 2xy have no common divisor.
[[nodiscard]] inline bool hasCoprimeLegs(std::uint32_t x, std::uint32_t y) {
    return std::gcd(x * x - y * y, 2 * x * y) == 1;
}

} // namespace velmora::testing

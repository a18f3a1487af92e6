#pragma once

#include <cstdint>
#include <numeric>

namespace velmora::testing {

// The pairs a search must accept, worked out without the search's own test: x and y coprime and
// of opposite parity.
[[nodiscard]] inline bool isPrimitivePair(std::uint32_t x, std::uint32_t y) {
    return std::gcd(x, y) == 1 && (x + y) % 2 == 1;
}

struct Pair {
    std::uint32_t x;
    std::uint32_t y;
    friend bool operator==(const Pair&, const Pair&) = default;
};

// The pair after (x, y) in search order.
[[nodiscard]] inline Pair nextPair(Pair pair) {
    return pair.y + 1 < pair.x ? Pair{pair.x, pair.y + 1} : Pair{pair.x + 1, 1};
}

} // namespace velmora::testing

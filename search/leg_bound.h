#pragma once

#include "search/generator_pair.h"

#include <cstdint>
#include <vector>

namespace velmora {

// A primitive triple as a point of the picture of all triples: its legs a = x² - y² and b = 2xy,
// and the pair it comes from.
struct TriplePoint {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    GeneratorPair pair;
    friend constexpr bool operator==(const TriplePoint&, const TriplePoint&) = default;
};

// The largest bound on the legs the picture takes: about 1.8 million points, every pair's x far
// below MaxX (both legs up to N need x² + y² <= N·√2).
inline constexpr std::uint32_t LargestLegBound = 5'000'000;

// Every primitive triple whose legs a and b are both at most bound, in search order. Visits
// only the pairs that can qualify: for each x, the y with x² - y² <= bound and 2xy <= bound.
// Expects bound <= LargestLegBound.
[[nodiscard]] std::vector<TriplePoint> triplesWithLegsUpTo(std::uint32_t bound);

} // namespace velmora

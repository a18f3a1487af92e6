// The triples and the multiples of triples with a given side.

#include "search/side_search.h"
#include "tests/support/primitive_pairs.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace velmora::testing {
namespace {

// Every multiple of a primitive triple with a side of N, against a scan of all pairs that could
// give one (a primitive triple with a side dividing N has x below N), for every N up to 300.
TEST(SideMultiples, AreExactlyTheMultiplesWithThatSide) {
    using Match = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>; // k, x, y
    for (std::uint32_t side = 1; side <= 300; ++side) {
        std::vector<Match> scanned;
        for (std::uint32_t x = 2; x <= side + 1; ++x) {
            for (std::uint32_t y = 1; y < x; ++y) {
                if (!hasCoprimeLegs(x, y)) {
                    continue;
                }
                for (const std::uint32_t leg : {x * x - y * y, 2 * x * y, x * x + y * y}) {
                    if (side % leg == 0) {
                        scanned.emplace_back(side / leg, x, y);
                    }
                }
            }
        }
        const MultipleMatches found = triplesWithSideAndMultiples(side);
        std::vector<Match> listed;
        for (const MultipleMatch& match : found.matches) {
            listed.emplace_back(match.factor, match.primitive.x, match.primitive.y);
            EXPECT_TRUE(match.primitive.a * match.factor == side ||
                        match.primitive.b * match.factor == side ||
                        match.primitive.c * match.factor == side);
        }
        EXPECT_TRUE(std::is_sorted(
            listed.begin(), listed.end(),
            [](const Match& l, const Match& r) { return std::get<0>(l) < std::get<0>(r); }))
            << side;
        std::sort(scanned.begin(), scanned.end());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, scanned) << "side " << side;
        EXPECT_EQ(found.beyondRange, 0) << side;
    }
    // No primitive triple has a side of 10: 6, 8, 10 is 2 × (3, 4, 5) and 10, 24, 26 is
    // 2 × (5, 12, 13), in search order.
    const MultipleMatches ten = triplesWithSideAndMultiples(10);
    ASSERT_EQ(ten.matches.size(), 2u);
    EXPECT_EQ(ten.matches[0].factor, 2u);
    EXPECT_EQ(ten.matches[0].primitive.c, 5u);
    EXPECT_EQ(ten.matches[1].factor, 2u);
    EXPECT_EQ(ten.matches[1].primitive.c, 13u);
}

} // namespace
} // namespace velmora::testing

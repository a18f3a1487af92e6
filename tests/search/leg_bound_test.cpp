// All primitive triples with legs up to a bound, for the Plot window.

#include "search/leg_bound.h"
#include "search/primitive_pair.h"
#include "tests/support/case_name.h"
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

// Every primitive triple with both legs up to bound, by the definition: coprime legs whose squares
// add up to a square, the odd leg as a. Its pair follows from c ± a = 2x², 2y².
std::vector<TriplePoint> bruteForceLegsUpTo(std::uint32_t bound) {
    const auto wholeRoot = [](std::uint64_t value) {
        auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(value)));
        while (root * root > value) {
            --root;
        }
        while ((root + 1) * (root + 1) <= value) {
            ++root;
        }
        return root;
    };
    std::vector<TriplePoint> points;
    for (std::uint64_t a = 1; a <= bound; a += 2) {
        for (std::uint64_t b = 2; b <= bound; b += 2) {
            const std::uint64_t cc = a * a + b * b;
            const std::uint64_t c = wholeRoot(cc);
            if (c * c == cc && std::gcd(a, b) == 1) {
                points.push_back({static_cast<std::uint32_t>(a),
                                  static_cast<std::uint32_t>(b),
                                  {static_cast<std::uint32_t>(wholeRoot((c + a) / 2)),
                                   static_cast<std::uint32_t>(wholeRoot((c - a) / 2))}});
            }
        }
    }
    return points;
}

class LegBound : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(LegBound, FindsExactlyTheTriplesOfABruteForceInSearchOrder) {
    const std::uint32_t bound = GetParam();
    const auto byPair = [](const TriplePoint& p, const TriplePoint& q) {
        return std::pair(p.pair.x, p.pair.y) < std::pair(q.pair.x, q.pair.y);
    };
    const std::vector<TriplePoint> found = triplesWithLegsUpTo(bound);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(), byPair));
    std::vector<TriplePoint> expected = bruteForceLegsUpTo(bound);
    std::sort(expected.begin(), expected.end(), byPair);
    EXPECT_EQ(found, expected);
}

// The bounds just below and at the first triples' legs, and larger ones.
INSTANTIATE_TEST_SUITE_P(Bounds, LegBound,
                         ::testing::Values(0U, 1U, 3U, 4U, 5U, 11U, 12U, 20U, 21U, 100U, 1000U,
                                           2500U, 4999U));

TEST(LegBoundAtTheLargest, EveryPointIsAPrimitiveTripleWithinTheBound) {
    const std::vector<TriplePoint> found = triplesWithLegsUpTo(LargestLegBound);
    // About 2 ln(1 + √2) / π² of the bound.
    EXPECT_GT(found.size(), 880'000U);
    EXPECT_LT(found.size(), 905'000U);
    for (const TriplePoint& point : found) {
        ASSERT_LE(point.a, LargestLegBound);
        ASSERT_LE(point.b, LargestLegBound);
        ASSERT_TRUE(hasCoprimeLegs(point.pair.x, point.pair.y));
        ASSERT_EQ(point.a, point.pair.x * point.pair.x - point.pair.y * point.pair.y);
        ASSERT_EQ(point.b, 2 * point.pair.x * point.pair.y);
    }
}

} // namespace
} // namespace velmora::testing

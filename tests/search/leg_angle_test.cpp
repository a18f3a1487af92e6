// The angle opposite a, against extended precision.

#include "search/leg_angle.h"
#include "search/page_run.h"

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

// Every pair with x below 300; for the largest x, the pairs around y / x = tan(pi/8) = 0.41421...
// (where the arctangent's reduced argument changes sign and cancels most) and at the ends of the
// range; and pairs drawn at random from the whole range.
std::vector<GeneratorPair> testedPairs() {
    std::vector<GeneratorPair> pairs;
    for (std::uint32_t x = 2; x < 300; ++x) {
        for (std::uint32_t y = 1; y < x; ++y) {
            pairs.push_back({x, y});
        }
    }
    for (const std::uint32_t x : {MaxX - 1, MaxX}) {
        const auto middle = static_cast<std::uint32_t>(x * (std::sqrt(2.0) - 1.0));
        for (std::uint32_t y = middle - 3; y <= middle + 3; ++y) {
            pairs.push_back({x, y});
        }
        for (const std::uint32_t y : {1u, 2u, x - 2, x - 1}) {
            pairs.push_back({x, y});
        }
    }
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::uint32_t> anyX(2, MaxX);
    for (int drawn = 0; drawn < 20'000; ++drawn) {
        const std::uint32_t x = anyX(random);
        pairs.push_back({x, std::uniform_int_distribution<std::uint32_t>(1, x - 1)(random)});
    }
    return pairs;
}

// The angle against the arctangent of the legs in extended precision.
TEST(LegAngle, IsTheArctangentOfTheLegsWithin1e15) {
    for (const GeneratorPair pair : testedPairs()) {
        const long double a = static_cast<long double>(pair.x * pair.x - pair.y * pair.y);
        const long double b = static_cast<long double>(2 * pair.x * pair.y);
        const long double error =
            std::fabs(static_cast<long double>(angleOppositeA(pair.x, pair.y)) - std::atan2(a, b));
        ASSERT_LE(error, 1e-15L) << "x = " << pair.x << ", y = " << pair.y;
    }
}

// The angles of one x's pairs worked out together are those worked out one at a time, bit for bit,
// whatever the count (the vector loop's whole steps and its remainder).
TEST(LegAngle, SideBySideGivesTheSameValues) {
    for (const GeneratorPair pair : testedPairs()) {
        const std::uint32_t count = (pair.x - pair.y + 1) / 2;
        for (const std::uint32_t taken : {1u, std::min(count, 3u), count}) {
            std::vector<double> angles(taken);
            anglesOppositeA(pair.x, pair.y, angles);
            for (std::uint32_t index = 0; index < taken; ++index) {
                ASSERT_EQ(angles[index], angleOppositeA(pair.x, pair.y + 2 * index))
                    << "x = " << pair.x << ", y = " << pair.y + 2 * index;
            }
        }
    }
}

} // namespace
} // namespace velmora::testing

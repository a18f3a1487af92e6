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

// The angle against the arctangent of the legs in extended precision: every pair with x below
// 300, the pairs around the table's steps (y / x near k / 64, where the series is longest) and
// at the ends of the range, and pairs drawn at random from the whole range.
TEST(LegAngle, IsTheArctangentOfTheLegsWithin1e15) {
    std::vector<GeneratorPair> pairs;
    for (std::uint32_t x = 2; x < 300; ++x) {
        for (std::uint32_t y = 1; y < x; ++y) {
            pairs.push_back({x, y});
        }
    }
    for (const std::uint32_t x : {MaxX - 1, MaxX}) {
        for (std::uint32_t step = 1; step < 64; ++step) {
            const std::uint32_t middle = x * (2 * step + 1) / 128; // halfway between two steps
            for (const std::uint32_t y : {middle - 1, middle, middle + 1, x * step / 64}) {
                pairs.push_back({x, y});
            }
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
    for (const GeneratorPair pair : pairs) {
        const long double a = static_cast<long double>(pair.x * pair.x - pair.y * pair.y);
        const long double b = static_cast<long double>(2 * pair.x * pair.y);
        const long double error =
            std::fabs(static_cast<long double>(angleOppositeA(pair.x, pair.y)) - std::atan2(a, b));
        ASSERT_LE(error, 1e-15L) << "x = " << pair.x << ", y = " << pair.y;
    }
}

} // namespace
} // namespace velmora::testing

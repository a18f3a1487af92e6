// Finding the triples with a given side (a, b or c), against a full scan of every triple in the
// range.

#include "search/measure_search.h"
#include "search/page_run.h"
#include "search/pair_order.h"
#include "tests/support/primitive_pairs.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace velmora::testing {
namespace {

// c of the last pair in the range.
constexpr std::uint32_t LargestSide = MaxX * MaxX + (MaxX - 1) * (MaxX - 1);

TEST(SideSearch, FindsWhatAFullScanFinds) {
    std::vector<std::uint32_t> sides{
        1,           2, 3, 4, 5, 12, 60, 65, 1105,
        9973,        // a prime of the form 4k + 1
        1024,        // a power of two
        134217728,   // 2^27
        LargestSide, // c of the last pair
        199940004,   // b of the last pair: a leg only x = 9999 reaches
        19997,       // a of the last pair
        6,           // no triple at all
    };
    std::mt19937 random(16);
    std::uniform_int_distribution<std::uint32_t> anySide(1, LargestSide);
    std::uniform_int_distribution<std::uint32_t> anyX(2, MaxX);
    for (std::size_t draw = 0; draw < 100; ++draw) {
        sides.push_back(anySide(random));
        // A side some triple has, so that most of these draws find something.
        const std::uint32_t x = anyX(random);
        const std::uint32_t y = std::uniform_int_distribution<std::uint32_t>(1, x - 1)(random);
        sides.push_back(std::array{x * x - y * y, 2 * x * y, x * x + y * y}[draw % 3]);
    }

    std::map<std::uint32_t, std::vector<GeneratorPair>> scanned;
    for (const std::uint32_t side : sides) {
        scanned[side];
    }
    for (GeneratorPair pair = DefaultPair; pair.x <= MaxX; pair = nextPair(pair)) {
        if (!hasCoprimeLegs(pair.x, pair.y)) {
            continue;
        }
        const std::uint32_t x = pair.x;
        const std::uint32_t y = pair.y;
        for (const std::uint32_t side : {x * x - y * y, 2 * x * y, x * x + y * y}) {
            if (const auto found = scanned.find(side); found != scanned.end()) {
                found->second.push_back(pair);
            }
        }
    }

    for (const auto& [side, pairs] : scanned) {
        const MeasureMatches matches = triplesWithMeasure(Measure::AnySide, side, false);
        std::vector<GeneratorPair> found;
        for (const MeasureMatch& match : matches.matches) {
            const TripleRow& row = match.primitive;
            found.push_back({row.x, row.y});
            ASSERT_EQ(row, tripleOf({row.x, row.y})) << "side " << side;
        }
        ASSERT_EQ(found, pairs) << "side " << side;
    }
    EXPECT_EQ(scanned[1].size(), 0u);
    EXPECT_EQ(scanned[65].size(), 4u);
    EXPECT_EQ(scanned[6].size(), 0u);
    EXPECT_EQ(scanned[LargestSide].front(), LastPair);
}

TEST(SideSearch, FindsTheMultiplesAFullScanFinds) {
    // Sides rich in divisors, and random ones.
    std::vector<std::uint32_t> sides{10, 60, 720720, 1'000'000, 199'584'000, LargestSide};
    std::mt19937 random(23);
    std::uniform_int_distribution<std::uint32_t> anySide(1, LargestSide);
    for (std::size_t draw = 0; draw < 40; ++draw) {
        sides.push_back(anySide(random));
    }
    // Every side of a primitive triple that divides one of the sides, and the pairs that have it.
    std::unordered_map<std::uint32_t, std::vector<GeneratorPair>> byDivisor;
    for (const std::uint32_t side : sides) {
        for (std::uint32_t divisor = 1; divisor * divisor <= side; ++divisor) {
            if (side % divisor == 0) {
                byDivisor[divisor];
                byDivisor[side / divisor];
            }
        }
    }
    for (GeneratorPair pair = DefaultPair; pair.x <= MaxX; pair = nextPair(pair)) {
        if (!hasCoprimeLegs(pair.x, pair.y)) {
            continue;
        }
        const std::uint32_t x = pair.x;
        const std::uint32_t y = pair.y;
        for (const std::uint32_t leg : {x * x - y * y, 2 * x * y, x * x + y * y}) {
            if (const auto found = byDivisor.find(leg); found != byDivisor.end()) {
                found->second.push_back(pair);
            }
        }
    }

    using Match = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>; // k, x, y
    for (const std::uint32_t side : sides) {
        std::vector<Match> scanned;
        for (const auto& [divisor, pairs] : byDivisor) {
            if (side % divisor == 0) {
                for (const GeneratorPair pair : pairs) {
                    scanned.emplace_back(side / divisor, pair.x, pair.y);
                }
            }
        }
        std::vector<Match> listed;
        for (const MeasureMatch& match : triplesWithMeasure(Measure::AnySide, side, true).matches) {
            listed.emplace_back(static_cast<std::uint32_t>(match.factor), match.primitive.x,
                                match.primitive.y);
            ASSERT_EQ(match.primitive, tripleOf({match.primitive.x, match.primitive.y}));
        }
        std::sort(scanned.begin(), scanned.end());
        std::sort(listed.begin(), listed.end());
        ASSERT_EQ(listed, scanned) << "side " << side;
    }
}

} // namespace
} // namespace velmora::testing

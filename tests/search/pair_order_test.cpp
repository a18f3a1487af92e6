// The search order of generator pairs, forwards and back, and the primitive test.

#include "search/pair_order.h"
#include "search/primitive_pair.h"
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

TEST(PairOrder, YRisesToXMinusOneThenXRises) {
    EXPECT_EQ(nextPair({2, 1}), (GeneratorPair{3, 1}));
    EXPECT_EQ(nextPair({3, 1}), (GeneratorPair{3, 2}));
    EXPECT_EQ(nextPair({13, 6}), (GeneratorPair{13, 7}));
    EXPECT_EQ(nextPair({13, 12}), (GeneratorPair{14, 1}));
    EXPECT_EQ(nextPair({MaxX, MaxX - 1}), (GeneratorPair{MaxX + 1, 1}));
}

TEST(PairOrder, PreviousPairUndoesNextPair) {
    for (const GeneratorPair pair :
         {GeneratorPair{3, 1}, GeneratorPair{13, 7}, GeneratorPair{14, 1},
          GeneratorPair{MaxX, MaxX - 1}, GeneratorPair{MaxX, 1}}) {
        EXPECT_EQ(nextPair(previousPair(pair)), pair);
    }
    EXPECT_EQ(previousPair({3, 1}), DefaultPair);
    EXPECT_EQ(previousPair({14, 1}), (GeneratorPair{13, 12}));
}

// The search's quick test against the definition, for every pair with x below 700; the sweep
// test covers the rest of the range.
TEST(PrimitivePair, AgreesWithCoprimeLegs) {
    int accepted = 0;
    for (GeneratorPair pair = DefaultPair; pair.x < 700; pair = nextPair(pair)) {
        ASSERT_EQ(isPrimitivePair(pair.x, pair.y), hasCoprimeLegs(pair.x, pair.y))
            << "(" << pair.x << ", " << pair.y << ")";
        accepted += isPrimitivePair(pair.x, pair.y) ? 1 : 0;
    }
    EXPECT_GT(accepted, 10'000);
}

} // namespace
} // namespace velmora::testing

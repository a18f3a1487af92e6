// The Gaussian square's and the unit circle's working for a pair.

#include "presentation/pair_views.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// Lines outside these lists are checked for their presence alone: the first and fifth of the
// Gaussian square, the third and fifth of the unit circle.
struct Worked {
    GeneratorPair pair;
    std::vector<std::string> gaussian; // its lines 2 to 4
    std::vector<std::string> circle;   // its lines 1, 2 and 4
};

class PairViews : public ::testing::TestWithParam<Worked> {};

TEST_P(PairViews, WorkFromThePair) {
    const Worked& worked = GetParam();
    const std::vector<std::string> gaussian = englishTexts(gaussianSquareWorking(worked.pair));
    // ASSERT ends the test here, since with fewer than four lines the iterators below would run
    // past the end.
    ASSERT_EQ(gaussian.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(gaussian.begin() + 1, gaussian.begin() + 4),
              worked.gaussian);
    const std::vector<std::string> circle = englishTexts(unitCircleWorking(worked.pair));
    ASSERT_EQ(circle.size(), 5u);
    EXPECT_EQ((std::vector<std::string>{circle[0], circle[1], circle[3]}), worked.circle);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PairViews,
    ::testing::Values(
        Worked{{4, 1},
               {"(4 + 1i)\u00b2 = (16 \u2212 1) + 8i = 15 + 8i",
                "|4 + 1i|\u00b2 = 4\u00b2 + 1\u00b2 = 17",
                "so a = 15, b = 8 and c = |4 + 1i|\u00b2 = 17"},
               {"(a/c, b/c) = (15/17, 8/17) lies on u\u00b2 + v\u00b2 = 1:",
                "(15\u00b2 + 8\u00b2) / 17\u00b2 = 289 / 289 = 1", "= 8 / 32 = 1/4 = y/x"}},
        // A pair the table skips: the fractions in lowest terms, the slope still y/x.
        Worked{{3, 1},
               {"(3 + 1i)\u00b2 = (9 \u2212 1) + 6i = 8 + 6i",
                "|3 + 1i|\u00b2 = 3\u00b2 + 1\u00b2 = 10",
                "so a = 8, b = 6 and c = |3 + 1i|\u00b2 = 10"},
               {"(a/c, b/c) = (4/5, 3/5) lies on u\u00b2 + v\u00b2 = 1:",
                "(8\u00b2 + 6\u00b2) / 10\u00b2 = 100 / 100 = 1", "= 6 / 18 = 1/3 = y/x"}},
        // The largest pair: the squares of its sides still exact.
        Worked{
            {9999, 9998},
            {"(9999 + 9998i)\u00b2 = (99980001 \u2212 99960004) + 199940004i = 19997 + 199940004i",
             "|9999 + 9998i|\u00b2 = 9999\u00b2 + 9998\u00b2 = 199940005",
             "so a = 19997, b = 199940004 and c = |9999 + 9998i|\u00b2 = 199940005"},
            {"(a/c, b/c) = (19997/199940005, 199940004/199940005) lies on u\u00b2 + v\u00b2 = 1:",
             "(19997\u00b2 + 199940004\u00b2) / 199940005\u00b2 = 39976005599400025 / "
             "39976005599400025 = 1",
             "= 199940004 / 199960002 = 9998/9999 = y/x"}}));

// A denominator that reduces to 1 is left out: 17/17 gives 1, and 0/5, whose common divisor is 5,
// gives 0 instead of 0/1.
TEST(FractionText, IsInLowestTerms) {
    EXPECT_EQ(fractionText(8, 32), "1/4");
    EXPECT_EQ(fractionText(17, 17), "1");
    EXPECT_EQ(fractionText(0, 5), "0");
    EXPECT_EQ(fractionText(15, 17), "15/17");
}

} // namespace
} // namespace velmora::testing

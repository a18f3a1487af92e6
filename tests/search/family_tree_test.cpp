// The tree of primitive triples: parents, children and the path from (3, 4, 5).

#include "search/family_tree.h"
#include "tests/support/primitive_pairs.h"

#include <gtest/gtest.h>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora::testing {
namespace {

constexpr std::uint64_t Bound = 2000;

// Walking down from the root, with x never falling, reaches every primitive pair with x up to
// Bound exactly once; each is its parent's child by the move that names it, and its path leads
// there from the root.
TEST(FamilyTree, ReachesEveryPrimitivePairOnce) {
    // One more than Bound, so that x and y index the table directly, up to 2000 itself.
    constexpr auto Side = static_cast<std::size_t>(Bound + 1);
    std::vector<std::vector<int>> reached(Side, std::vector<int>(Side, 0));
    // Used as a stack, so the walk goes depth first. The order does not matter, since only the
    // number of visits to each pair is checked.
    std::vector<TreePair> waiting{TreeRoot};
    while (!waiting.empty()) {
        const TreePair pair = waiting.back();
        waiting.pop_back();
        ++reached[static_cast<std::size_t>(pair.x)][static_cast<std::size_t>(pair.y)];
        for (const TreeMove move : AllTreeMoves) {
            const TreePair child = childOf(pair, move);
            // Strict growth of x makes the walk end, and it means that dropping a child above
            // Bound loses no pair below it: all its descendants have a still larger x.
            ASSERT_GT(child.x, pair.x);
            const std::optional<TreeParent> parent = parentOf(child);
            ASSERT_TRUE(parent);
            EXPECT_EQ(parent->pair, pair);
            EXPECT_EQ(parent->move, move);
            // A child beyond Bound has had its parent checked above, but it must not be queued, as
            // its x would index past the table.
            if (child.x <= Bound) {
                waiting.push_back(child);
            }
        }
    }
    for (std::uint64_t x = 2; x <= Bound; ++x) {
        for (std::uint64_t y = 1; y < x; ++y) {
            const bool primitive =
                hasCoprimeLegs(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
            // A count of 2 would mean two routes to one pair, and 0 a primitive pair the tree
            // misses. Other pairs must stay at 0: (3, 1) gives legs 8 and 6, which share the
            // factor 2.
            ASSERT_EQ(reached[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)],
                      primitive ? 1 : 0)
                << x << ", " << y;
            EXPECT_EQ(isTreePair({x, y}), primitive);
        }
    }
}

// Replays each path with childOf. The path of (2, 1) must be empty, since every move raises x. For
// (1999, 1000) it is C 499 times, from (2, 1) to (1000, 1), and then A: 2 · 1000 − 1 = 1999, with
// the old x as the new y.
TEST(FamilyTree, PathLeadsFromTheRootToThePair) {
    for (const TreePair pair : {TreePair{2, 1}, TreePair{3, 2}, TreePair{1999, 1000},
                                TreePair{LargestTreeX, 1}, TreePair{LargestTreeX, 999999}}) {
        TreePair walked = TreeRoot;
        for (const TreeMove move : pathFromRoot(pair)) {
            walked = childOf(walked, move);
        }
        EXPECT_EQ(walked, pair);
    }
    EXPECT_FALSE(parentOf(TreeRoot));
}

// The working is empty for the root, which no move leads to; otherwise it holds the move on the
// pair and then the same move as a matrix on the triple.
struct Described {
    TreePair pair;
    std::string path;
    std::vector<std::string> working;
};

class FamilyTreeTexts : public ::testing::TestWithParam<Described> {};

// The path covers the whole way from the root, but the working covers only the last move, starting
// from the pair's parent.
TEST_P(FamilyTreeTexts, SayThePathAndTheMove) {
    const Described& described = GetParam();
    EXPECT_EQ(pathText(described.pair), described.path);
    EXPECT_EQ(moveWorking(described.pair), described.working);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, FamilyTreeTexts,
    ::testing::Values(
        Described{{2, 1}, "(3, 4, 5)", {}},
        Described{{3, 2},
                  "(3, 4, 5) \u2192 A \u2192 (5, 12, 13)",
                  {"A: (x, y) \u2192 (2x \u2212 y, x): (2, 1) \u2192 (3, 2)",
                   // Negative entries: each column as wide as its widest.
                   "[ 1 \u22122  2]   [3]   [ 5]", "[ 2 \u22121  2] \u00b7 [4] = [12]",
                   "[ 2 \u22122  3]   [5]   [13]"}},
        Described{{5, 2},
                  "(3, 4, 5) \u2192 B \u2192 (21, 20, 29)",
                  {"B: (x, y) \u2192 (2x + y, x): (2, 1) \u2192 (5, 2)", "[1 2 2]   [3]   [21]",
                   "[2 1 2] \u00b7 [4] = [20]", "[2 2 3]   [5]   [29]"}},
        Described{{4, 1},
                  "(3, 4, 5) \u2192 C \u2192 (15, 8, 17)",
                  {"C: (x, y) \u2192 (x + 2y, y): (2, 1) \u2192 (4, 1)",
                   "[\u22121  2  2]   [3]   [15]", "[\u22122  1  2] \u00b7 [4] = [ 8]",
                   "[\u22122  2  3]   [5]   [17]"}},
        // (8, 1) is C three times; then B gives (17, 8).
        Described{{17, 8},
                  "(3, 4, 5) \u2192 C \u00d7 3 \u2192 B \u2192 (225, 272, 353)",
                  {"B: (x, y) \u2192 (2x + y, x): (8, 1) \u2192 (17, 8)", "[1 2 2]   [63]   [225]",
                   "[2 1 2] \u00b7 [16] = [272]", "[2 2 3]   [65]   [353]"}}));

struct TypedTriple {
    std::string_view text;
    std::optional<TreePair> pair;
};

class PairOfTripleText : public ::testing::TestWithParam<TypedTriple> {};

TEST_P(PairOfTripleText, FindsThePairOfAPrimitiveTripleInEitherLegOrder) {
    EXPECT_EQ(pairOfTripleText(GetParam().text), GetParam().pair) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PairOfTripleText,
    ::testing::Values(
        TypedTriple{"20, 21, 29", TreePair{5, 2}}, TypedTriple{"(21 20 29)", TreePair{5, 2}},
        TypedTriple{"  3,4,5 ", TreePair{2, 1}}, TypedTriple{"4, 3, 5", TreePair{2, 1}},
        // The largest triple of the tree, its even leg of 13 digits.
        TypedTriple{"1999999, 1999998000000, 1999998000001", TreePair{1'000'000, 999'999}},
        // A multiple, a triangle that is not right, legs that give no whole pair.
        TypedTriple{"6, 8, 10", std::nullopt}, TypedTriple{"20, 21, 30", std::nullopt},
        TypedTriple{"7, 8, 9", std::nullopt}, TypedTriple{"5, 5, 5", std::nullopt},
        TypedTriple{"0, 1, 1", std::nullopt}, TypedTriple{"1, 0, 1", std::nullopt},
        // Not three whole numbers.
        TypedTriple{"5, 12", std::nullopt}, TypedTriple{"5, 12, 13, 1", std::nullopt},
        TypedTriple{"a, b, c", std::nullopt}, TypedTriple{"", std::nullopt},
        TypedTriple{"-5, 12, 13", std::nullopt}, TypedTriple{"5.0, 12, 13", std::nullopt},
        TypedTriple{"((5, 12, 13))", std::nullopt},
        TypedTriple{"99999999999999999999, 1, 1", std::nullopt}));

} // namespace
} // namespace velmora::testing

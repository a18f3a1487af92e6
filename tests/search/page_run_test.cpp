// A page of the search, the page before it, and the limit of the range.

#include "presentation/row_text.h"
#include "search/messages.h"
#include "search/page_run.h"
#include "search/pair_order.h"
#include "search/primitive_pair.h"
#include "tests/support/case_name.h"
#include "tests/support/expected_pages.h"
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

std::vector<RowTexts> rowTexts(const Page& page) {
    std::vector<RowTexts> texts;
    for (const TripleRow& values : page.rows()) {
        texts.push_back(formatRow(values));
    }
    return texts;
}

struct PageCase {
    const char* name;
    GeneratorPair from;
    std::vector<std::pair<int, RowTexts>> expectedRows; // row from 0, texts
    int rowCount;
    PageEnd end;
    GeneratorPair next;
};

class PageRun : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageRun, AcceptsItsRowsAndNamesTheNextPair) {
    const PageCase& c = GetParam();
    const Page page = runPage(c.from);
    const std::vector<RowTexts> texts = rowTexts(page);

    ASSERT_EQ(page.rowCount, c.rowCount);
    for (const auto& [row, cells] : c.expectedRows) {
        EXPECT_EQ(texts.at(static_cast<std::size_t>(row)), cells) << "row " << row;
    }
    EXPECT_EQ(page.end, c.end);
    EXPECT_EQ(page.next, c.next);
    EXPECT_EQ(endMessage(page.end),
              c.end == PageEnd::PageFull ? "pause...." : "upper limit reached");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pages, PageRun, ::testing::Values(
    PageCase{"first_page", {2, 1}, {{0, expected::FirstPageRow1}, {1, expected::FirstPageRow2}, {2, expected::FirstPageRow3}, {3, expected::FirstPageRow4}, {33, expected::FirstPageRow34}}, RowCount, PageEnd::PageFull, {13, 7}},
    PageCase{"second_page", {13, 7}, {{0, expected::SecondPageRow1}}, RowCount, PageEnd::PageFull, {18, 14}},
    PageCase{"last_pair", {9999, 9998}, {{0, expected::LastPairRow}}, 1, PageEnd::LimitReached, {9999, 9998}},
    PageCase{"short_page_at_the_limit", {9999, 9990}, {{0, expected::RowsFrom9999And9990[0]}, {1, expected::RowsFrom9999And9990[1]}, {2, expected::RowsFrom9999And9990[2]}}, 3, PageEnd::LimitReached, {9999, 9998}}),
    CaseName{});
// clang-format on

TEST(PageRunAtTheLimit, AFullPageEndingOnTheLastPairEndsAtTheLimit) {
    // Walk back from the last pair to the pair that starts a page ending exactly on it.
    GeneratorPair start = LastPair;
    int accepted = 0;
    for (std::uint32_t x = MaxX; accepted < RowCount; --x) {
        for (std::uint32_t y = x - 1; y >= 1 && accepted < RowCount; --y) {
            if (hasCoprimeLegs(x, y)) {
                ++accepted;
                start = {x, y};
            }
        }
    }
    const Page page = runPage(start);
    EXPECT_EQ(page.rowCount, RowCount);
    EXPECT_EQ(page.rows().front().x, start.x);
    EXPECT_EQ(page.rows().front().y, start.y);
    EXPECT_EQ(page.rows().back().y, MaxX - 1);
    EXPECT_EQ(page.end, PageEnd::LimitReached);
    EXPECT_EQ(page.next, LastPair);
}

// The page before a page holds the RowCount triples just before its first one, whatever pair
// the page was started from (a typed one need not be primitive), and GO after it (from the pair it
// names next) gives back the page: for random starts, all but the first page's.
TEST(PreviousPage, HoldsTheTriplesJustBeforeAndGoGivesThePageBack) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::uint32_t> anyX(60, MaxX);
    for (int trial = 0; trial < 300; ++trial) {
        const std::uint32_t x = anyX(random);
        const GeneratorPair start =
            trial == 0
                ? LastPair
                : GeneratorPair{x, std::uniform_int_distribution<std::uint32_t>(1, x - 1)(random)};
        const Page shown = runPage(start);

        const Page previous = runPage(previousPageStart(start));
        ASSERT_EQ(previous.rowCount, RowCount) << start.x << "," << start.y;
        // No primitive pair lies between the previous page's last row and the shown page's first.
        GeneratorPair between = nextPair({previous.rows().back().x, previous.rows().back().y});
        while (!isPrimitivePair(between.x, between.y)) {
            between = nextPair(between);
        }
        EXPECT_EQ(between.x, shown.rows().front().x);
        EXPECT_EQ(between.y, shown.rows().front().y);

        const Page again = runPage(previous.next);
        EXPECT_TRUE(std::equal(again.rows().begin(), again.rows().end(), shown.rows().begin(),
                               shown.rows().end()))
            << start.x << "," << start.y;
    }
}

struct PreviousStartCase {
    const char* name;
    GeneratorPair pageStart;
    GeneratorPair previousStart;
};

class PreviousPageNearTheEnds : public ::testing::TestWithParam<PreviousStartCase> {};

TEST_P(PreviousPageNearTheEnds, StartsWhereExpected) {
    EXPECT_EQ(previousPageStart(GetParam().pageStart), GetParam().previousStart);
}

// The first page's last triple is (13, 6), and GO then names (13, 7); (13, 8) is the next
// triple.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Pages, PreviousPageNearTheEnds, ::testing::Values(
    PreviousStartCase{"first_page_has_none_before", DefaultPair, DefaultPair},
    PreviousStartCase{"a_few_triples_before", {5, 2}, DefaultPair},
    PreviousStartCase{"second_page_goes_back_to_the_first", {13, 7}, DefaultPair},
    PreviousStartCase{"a_page_from_a_pair_that_is_no_triple", {13, 8}, DefaultPair},
    PreviousStartCase{"one_triple_past_the_first_page", {13, 9}, {3, 2}}),
    CaseName{});
// clang-format on

} // namespace
} // namespace velmora::testing

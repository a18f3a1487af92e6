// Pages from (2, 1) to the limit and checks every accepted pair against an independent walk over
// the pairs whose legs are coprime.

#include "search/page_run.h"
#include "search/pair_order.h"
#include "tests/support/primitive_pairs.h"

#include <cmath>
#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// Starts each page from the pair the page before it named and moves a second walk on by one triple
// per row, so a skipped, repeated or false row shows where it occurs. The loop ends when a page
// reports the limit. A separate count then shows whether triples are missing after the last row.
TEST(Sweep, PagesThroughEveryPrimitiveTripleUpToTheLimit) {
    // (1, 0) lies one step before (2, 1), so the first nextPair gives DefaultPair.
    GeneratorPair expected{1, 0}; // the pair accepted last by the independent walk
    long long rowsChecked = 0;
    long long pages = 0;
    GeneratorPair from = DefaultPair;
    for (bool limitReached = false; !limitReached;) {
        const Page page = runPage(from);
        ++pages;
        for (const TripleRow& values : page.rows()) {
            do {
                expected = nextPair(expected);
            } while (expected.x <= MaxX && !hasCoprimeLegs(expected.x, expected.y));
            const std::uint32_t x = expected.x;
            const std::uint32_t y = expected.y;
            ASSERT_TRUE(values.x == x && values.y == y && values.a == x * x - y * y &&
                        values.b == 2 * x * y && values.c == x * x + y * y &&
                        std::abs(values.angle - std::atan2(double(values.a), double(values.b))) <
                            1e-12)
                << "page " << pages << " holds (" << values.x << ", " << values.y << "), expected ("
                << x << ", " << y << ")";
            ++rowsChecked;
        }
        limitReached = page.end == PageEnd::LimitReached;
        if (!limitReached) {
            // A page may be short at the limit, but not at a pause.
            ASSERT_EQ(page.rowCount, RowCount) << "a paused page was not full";
        }
        from = page.next;
    }

    long long primitivePairs = 0;
    for (GeneratorPair pair = DefaultPair; pair.x <= MaxX; pair = nextPair(pair)) {
        primitivePairs += hasCoprimeLegs(pair.x, pair.y) ? 1 : 0;
    }
    EXPECT_EQ(rowsChecked, primitivePairs);
    // The division rounds up: with 34 rows to a page, 35 triples need 2 pages.
    EXPECT_EQ(pages, (primitivePairs + RowCount - 1) / RowCount);
    EXPECT_EQ(expected, LastPair);
    EXPECT_EQ(from, LastPair);
}

} // namespace
} // namespace velmora::testing

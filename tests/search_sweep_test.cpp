// Pages with GO from (2, 1) to the limit and checks every accepted pair against an independent
// walk over the pairs that are coprime and of opposite parity.

#include "search/commands.h"
#include "search/messages.h"
#include "search/pair_order.h"
#include "tests/primitive_pairs.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace velmora::testing {
namespace {

// Compares each drawn row with the next pair of the independent walk as it arrives; keeps no
// text, so the sweep stays quick.
class CheckingWindow : public SearchWindow {
public:
    std::string xBox;
    std::string yBox;
    std::string message;
    GeneratorPair expected{1, 0}; // the pair accepted last by the independent walk
    long long rowsChecked = 0;
    long long mismatches = 0;
    std::uint8_t expectedRow = 1;

    [[nodiscard]] std::string xText() const override { return xBox; }
    [[nodiscard]] std::string yText() const override { return yBox; }
    void setXText(const std::string& text) override { xBox = text; }
    void setYText(const std::string& text) override { yBox = text; }
    void setMessage(const std::string& text) override { message = text; }
    void setFormulaLine(int, const std::string&) override {}
    void processPendingEventsOnce() override {}
    void clearRow(std::uint8_t) override {}

    void drawRow(std::uint8_t row, const TripleRow& values) override {
        do {
            expected = nextPair(expected);
        } while (expected.x <= MaxX && !hasCoprimeLegs(expected.x, expected.y));
        const std::uint32_t x = expected.x;
        const std::uint32_t y = expected.y;
        const bool same =
            values.x == x && values.y == y && values.a == x * x - y * y && values.b == 2 * x * y &&
            values.c == x * x + y * y && row == expectedRow &&
            std::abs(values.angle - std::atan2(double(values.a), double(values.b))) < 1e-12;
        if (!same && mismatches++ < 5) {
            ADD_FAILURE() << "row " << int(row) << " holds (" << values.x << ", " << values.y
                          << "), expected (" << x << ", " << y << ") in row " << int(expectedRow);
        }
        ++rowsChecked;
        expectedRow = expectedRow == RowCount ? 1 : static_cast<std::uint8_t>(expectedRow + 1);
    }
};

TEST(Sweep, PagesThroughEveryPrimitiveTripleUpToTheLimit) {
    SearchState state;
    CheckingWindow window;
    startSearch(state, window);

    long long pages = 0;
    while (window.message != LimitReachedMessage) {
        nextPage(state, window);
        ++pages;
        ASSERT_EQ(window.mismatches, 0);
        if (window.message == PageFullMessage) {
            ASSERT_EQ(window.expectedRow, 1)
                << "a paused page did not write " << int(RowCount) << " rows";
        }
    }

    long long primitivePairs = 0;
    for (GeneratorPair pair = DefaultPair; pair.x <= MaxX; pair = nextPair(pair)) {
        primitivePairs += hasCoprimeLegs(pair.x, pair.y) ? 1 : 0;
    }
    EXPECT_EQ(window.rowsChecked, primitivePairs);
    EXPECT_EQ(pages, (primitivePairs + RowCount - 1) / RowCount);
    EXPECT_EQ(window.expected, (GeneratorPair{MaxX, MaxX - 1}));
    EXPECT_EQ(window.xBox, "9999");
    EXPECT_EQ(window.yBox, "9998");
}

} // namespace
} // namespace velmora::testing

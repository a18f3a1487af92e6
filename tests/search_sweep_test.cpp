// Pages with GO from (2, 1) to the limit and checks every accepted pair against an independent
// walk over the pairs that are coprime and of opposite parity.

#include "commands.h"
#include "messages.h"
#include "primitive_pairs.h"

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
    Pair expected{1, 0}; // the pair accepted last by the independent walk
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
    void ClearRow(std::uint8_t) override {}

    void DrawRow(const SearchState& state) override {
        do {
            expected = nextPair(expected);
        } while (expected.x <= MaxX && !isPrimitivePair(expected.x, expected.y));
        const std::uint32_t x = expected.x;
        const std::uint32_t y = expected.y;
        const bool same =
            state.x == x && state.y == y && state.a == x * x - y * y && state.b == 2 * x * y &&
            state.c == x * x + y * y && state.row == expectedRow &&
            std::abs(state.angle - std::atan2(double(state.a), double(state.b))) < 1e-12;
        if (!same && mismatches++ < 5) {
            ADD_FAILURE() << "row " << int(state.row) << " holds (" << state.x << ", " << state.y
                          << "), expected (" << x << ", " << y << ") in row " << int(expectedRow);
        }
        ++rowsChecked;
        expectedRow = expectedRow == RowCount ? 1 : static_cast<std::uint8_t>(expectedRow + 1);
    }
};

TEST(Sweep, PagesThroughEveryPrimitiveTripleUpToTheLimit) {
    SearchState state;
    CheckingWindow window;
    FormCreate(state, window);

    long long pages = 0;
    while (window.message != MsgLimit) {
        goBtnClick(state, window);
        ++pages;
        ASSERT_EQ(window.mismatches, 0);
        if (window.message == MsgPause) {
            ASSERT_EQ(window.expectedRow, 1)
                << "a paused page did not write " << int(RowCount) << " rows";
        }
    }

    long long primitivePairs = 0;
    for (std::uint32_t x = 2; x <= MaxX; ++x) {
        for (std::uint32_t y = 1; y < x; ++y) {
            primitivePairs += isPrimitivePair(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(window.rowsChecked, primitivePairs);
    EXPECT_EQ(pages, (primitivePairs + RowCount - 1) / RowCount);
    EXPECT_EQ(window.expected, (Pair{MaxX, MaxX - 1}));
    EXPECT_EQ(window.xBox, "9999");
    EXPECT_EQ(window.yBox, "9998");
}

} // namespace
} // namespace velmora::testing

// The search and its commands, driven through a recording window.

#include "case_name.h"
#include "commands.h"
#include "convert.h"
#include "messages.h"
#include "page_run.h"
#include "primitive_pairs.h"
#include "recording_window.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// ---------------------------------------------------------------------------------------------

struct GcdCase {
    std::uint32_t p;
    std::uint32_t q;
    std::uint32_t expected;
};

class GcdTest : public ::testing::TestWithParam<GcdCase> {};

TEST_P(GcdTest, MatchesEuclid) {
    const GcdCase& c = GetParam();
    EXPECT_EQ(GCD(c.p, c.q), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Pairs, GcdTest,
                         ::testing::Values(GcdCase{3, 4, 1}, GcdCase{8, 6, 2}, GcdCase{6, 8, 2},
                                           GcdCase{12, 12, 12}, GcdCase{1, 9, 1}, GcdCase{1, 1, 1},
                                           GcdCase{19'996'001, 199'920'004, 1},
                                           GcdCase{4'294'967'295u, 65'535, 65'535}));

// ---------------------------------------------------------------------------------------------

struct ConvertCase {
    const char* name;
    std::string text;
    std::optional<std::int32_t> value; // empty: the conversion error
};

class StrToIntTest : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(StrToIntTest, AcceptsOnlyASignedRunOfAsciiDigits) {
    const ConvertCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(StrToInt(c.text), *c.value);
        return;
    }
    try {
        (void)StrToInt(c.text);
        FAIL() << "no error for '" << c.text << "'";
    } catch (const EConvertError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + c.text + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntTest,
    ::testing::Values(
        ConvertCase{"digits", "9999", 9999}, ConvertCase{"leading_zeros", "0012", 12},
        ConvertCase{"zero", "0", 0}, ConvertCase{"plus", "+7", 7},
        ConvertCase{"minus", "-123", -123}, ConvertCase{"int_min", "-2147483648", INT32_MIN},
        ConvertCase{"empty", "", std::nullopt}, ConvertCase{"letters", "abc", std::nullopt},
        ConvertCase{"sign_only", "-", std::nullopt}, ConvertCase{"two_signs", "+-1", std::nullopt},
        ConvertCase{"inner_blank", "1 2", std::nullopt},
        ConvertCase{"leading_blank", " 12", std::nullopt},
        ConvertCase{"trailing_blank", "12 ", std::nullopt},
        ConvertCase{"decimal", "1.5", std::nullopt}, ConvertCase{"hex", "$1F", std::nullopt},
        ConvertCase{"arabic_indic_digits", "\u0661\u0662", std::nullopt},
        ConvertCase{"fullwidth_digit", "\uff15", std::nullopt},
        ConvertCase{"beyond_32_bits", "2147483648", std::nullopt}),
    CaseName{});

// ---------------------------------------------------------------------------------------------

// A freshly started program: FormCreate has run on a new state and window.
class StartedProgram : public ::testing::Test {
protected:
    void SetUp() override { FormCreate(state, window); }

    void go(std::string x, std::string y) {
        window.setBoxes(std::move(x), std::move(y));
        goBtnClick(state, window);
    }

    SearchState state;
    RecordingWindow window;
};

TEST_F(StartedProgram, ShowsTheDefaultPairStartMessageAndFormulas) {
    EXPECT_EQ(window.xBox, "2");
    EXPECT_EQ(window.yBox, "1");
    EXPECT_EQ(window.message, "press GO   to start");
    EXPECT_EQ(window.formulaLines,
              (std::array<std::string, 4>{"a\u00b2 + b\u00b2 = c\u00b2", "a = x\u00b2 - y\u00b2",
                                          "b = 2xy", "c = x\u00b2 + y\u00b2"}));
    EXPECT_EQ(window.rowsDrawn, 0);
}

TEST_F(StartedProgram, ShowsBusyBeforeTheFirstRowAndLetsItPaint) {
    goBtnClick(state, window);
    EXPECT_EQ(window.messageAtEventProcessing, std::vector<std::string>{"busy..."});
    EXPECT_EQ(window.messagesShown,
              (std::vector<std::string>{"press GO   to start", "busy...", "pause...."}));
}

// ---------------------------------------------------------------------------------------------

struct PageCase {
    const char* name;
    std::string startX;
    std::string startY;
    std::vector<std::pair<int, RowTexts>> expectedRows;
    int rowsWritten;
    std::string_view message;
    std::string nextX;
    std::string nextY;
};

class PageRun : public StartedProgram, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageRun, WritesItsRowsAndLeavesTheNextPair) {
    const PageCase& c = GetParam();
    window.fillRows("earlier");
    go(c.startX, c.startY);

    for (const auto& [number, cells] : c.expectedRows) {
        EXPECT_EQ(window.row(number), cells) << "row " << number;
    }
    EXPECT_EQ(window.rowsDrawn, c.rowsWritten);
    for (int number = c.rowsWritten + 1; number <= RowCount; ++number) {
        EXPECT_EQ(window.row(number)[0], "earlier") << "row " << number << " was overwritten";
    }
    EXPECT_EQ(window.message, c.message);
    EXPECT_EQ(window.xBox, c.nextX);
    EXPECT_EQ(window.yBox, c.nextY);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageRun,
    ::testing::Values(PageCase{"first_page",
                               "2",
                               "1",
                               {{1, {"2", "1", "3", "4", "5", "36.87"}},
                                {2, {"3", "2", "5", "12", "13", "22.62"}},
                                {3, {"4", "1", "15", "8", "17", "61.928"}},
                                {4, {"4", "3", "7", "24", "25", "16.26"}},
                                {34, {"13", "6", "133", "156", "205", "40.45"}}},
                               RowCount,
                               MsgPause,
                               "13",
                               "7"},
                      PageCase{"second_page",
                               "13",
                               "7",
                               {{1, {"13", "8", "105", "208", "233", "26.785"}}},
                               RowCount,
                               MsgPause,
                               "18",
                               "14"},
                      PageCase{"last_pair",
                               "9999",
                               "9998",
                               {{1, {"9999", "9998", "19997", "199940004", "199940005", "0.006"}}},
                               1,
                               MsgLimit,
                               "9999",
                               "9998"},
                      PageCase{"short_page_at_the_limit",
                               "9999",
                               "9990",
                               {{1, {"9999", "9992", "139937", "199820016", "199820065", "0.04"}},
                                {2, {"9999", "9994", "99965", "199860012", "199860037", "0.029"}},
                                {3, {"9999", "9998", "19997", "199940004", "199940005", "0.006"}}},
                               3,
                               MsgLimit,
                               "9999",
                               "9998"}),
    CaseName{});

TEST_F(StartedProgram, PagesOnFromWhereTheLastPageStopped) {
    go("2", "1");
    goBtnClick(state, window);
    EXPECT_EQ(window.row(1), (RowTexts{"13", "8", "105", "208", "233", "26.785"}));
    EXPECT_EQ(window.rowsDrawn, 2 * RowCount);
}

TEST_F(StartedProgram, GoAtTheLimitRepeatsTheLastPair) {
    go("9999", "9998");
    goBtnClick(state, window);
    EXPECT_EQ(window.rowsDrawn, 2);
    EXPECT_EQ(window.row(1)[1], "9998");
    EXPECT_EQ(window.message, MsgLimit);
    EXPECT_EQ(window.xBox, "9999");
    EXPECT_EQ(window.yBox, "9998");
}

TEST_F(StartedProgram, FullPageOnTheLastPairEndsAtTheLimit) {
    // Walk back from the last pair to the pair that starts a page ending exactly on it.
    Pair start{MaxX, MaxX - 1};
    int accepted = 0;
    for (std::uint32_t x = MaxX; accepted < RowCount; --x) {
        for (std::uint32_t y = x - 1; y >= 1 && accepted < RowCount; --y) {
            if (isPrimitivePair(x, y)) {
                ++accepted;
                start = {x, y};
            }
        }
    }
    go(std::to_string(start.x), std::to_string(start.y));

    EXPECT_EQ(window.rowsDrawn, RowCount);
    EXPECT_EQ(window.row(1)[0], std::to_string(start.x));
    EXPECT_EQ(window.row(1)[1], std::to_string(start.y));
    EXPECT_EQ(window.row(RowCount)[1], "9998");
    EXPECT_EQ(window.message, MsgLimit);
    EXPECT_EQ(window.xBox, "9999");
    EXPECT_EQ(window.yBox, "9998");
}

// ---------------------------------------------------------------------------------------------

struct GoCase {
    const char* name;
    std::string xEntered;
    std::string yEntered;
    std::string xShown; // boxes afterwards
    std::string yShown;
    std::string_view message;
};

class GoCorrection : public StartedProgram, public ::testing::WithParamInterface<GoCase> {};

TEST_P(GoCorrection, CorrectsThePairOrRunsAPage) {
    const GoCase& c = GetParam();
    window.fillRows("earlier");
    go(c.xEntered, c.yEntered);

    EXPECT_EQ(window.xBox, c.xShown);
    EXPECT_EQ(window.yBox, c.yShown);
    EXPECT_EQ(window.message, c.message);
    if (c.message == MsgModified) {
        EXPECT_EQ(window.rowsDrawn, 0);
        EXPECT_EQ(window.row(1)[0], "earlier");
        EXPECT_EQ(state.row, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, GoCorrection,
    ::testing::Values(GoCase{"both_empty", "", "", "2", "1", MsgModified},
                      GoCase{"x_empty", "", "7", "2", "1", MsgModified},
                      GoCase{"y_empty", "9", "", "2", "1", MsgModified},
                      GoCase{"x_below_two", "1", "1", "2", "1", MsgModified},
                      GoCase{"y_equal_to_x", "5", "5", "5", "4", MsgModified},
                      GoCase{"y_above_x", "6", "9000", "6", "5", MsgModified},
                      GoCase{"y_zero", "7", "0", "7", "1", MsgModified},
                      GoCase{"both_zero", "0", "0", "2", "1", MsgModified},
                      GoCase{"negative_x", "-5", "3", "2", "1", MsgModified},
                      GoCase{"negative_pair", "-1", "-1", "2", "1", MsgModified},
                      GoCase{"negative_y", "8", "-3", "8", "1", MsgModified},
                      GoCase{"beyond_four_digits", "12345", "2", "9999", "2", MsgModified},
                      GoCase{"leading_zeros_run_at_once", "0012", "5", "17", "15", MsgPause},
                      GoCase{"plus_signs_run_at_once", "+9", "+2", "16", "4", MsgPause},
                      GoCase{"valid_pair_runs", "100", "99", "101", "67", MsgPause}),
    CaseName{});

struct BadEntryCase {
    const char* name;
    std::string xEntered;
    std::string yEntered;
    std::string error;
};

class GoBadEntry : public StartedProgram, public ::testing::WithParamInterface<BadEntryCase> {};

TEST_P(GoBadEntry, RaisesTheConversionErrorAndChangesNothing) {
    const BadEntryCase& c = GetParam();
    go("2", "1"); // a full page: row stands at 35, the boxes at 13 and 7
    const std::array<RowTexts, RowCount> pageBefore = window.rows;
    const SearchState stateBefore = state;
    window.setBoxes(c.xEntered, c.yEntered);

    try {
        goBtnClick(state, window);
        FAIL() << "no conversion error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(std::string(error.what()), c.error);
    }
    EXPECT_EQ(window.xBox, c.xEntered);
    EXPECT_EQ(window.yBox, c.yEntered);
    EXPECT_EQ(window.message, MsgPause);
    EXPECT_EQ(window.rows, pageBefore);
    EXPECT_EQ(state.row, stateBefore.row);
    EXPECT_EQ(state.x, stateBefore.x);
    EXPECT_EQ(state.y, stateBefore.y);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, GoBadEntry,
    ::testing::Values(
        BadEntryCase{"letters_in_x", "abc", "1", "'abc' is not a valid integer value"},
        BadEntryCase{"letters_in_y", "5", "x", "'x' is not a valid integer value"},
        BadEntryCase{"x_reported_first", "a", "b", "'a' is not a valid integer value"},
        BadEntryCase{"blank_before_digits", " 5", "1", "' 5' is not a valid integer value"},
        BadEntryCase{"minus_alone", "9", "-", "'-' is not a valid integer value"},
        BadEntryCase{"non_ascii_digit", "\uff15", "1", "'\uff15' is not a valid integer value"},
        BadEntryCase{"markup", "<b>", "1", "'<b>' is not a valid integer value"}),
    CaseName{});

// ---------------------------------------------------------------------------------------------

TEST_F(StartedProgram, ResetAfterSeveralPagesBlanksEverythingAndStartsOver) {
    go("2", "1");
    goBtnClick(state, window);
    goBtnClick(state, window);

    resetBTnClick(state, window);
    EXPECT_EQ(window.xBox, "2");
    EXPECT_EQ(window.yBox, "1");
    EXPECT_EQ(window.message, MsgStart);
    for (int number = 1; number <= RowCount; ++number) {
        EXPECT_EQ(window.row(number), RowTexts{}) << "row " << number;
    }

    goBtnClick(state, window);
    EXPECT_EQ(window.row(1), (RowTexts{"2", "1", "3", "4", "5", "36.87"}));
    EXPECT_EQ(window.xBox, "13");
    EXPECT_EQ(window.yBox, "7");
}

} // namespace
} // namespace velmora::testing

// The search and its commands, driven through a recording window.

#include "search/commands.h"
#include "search/convert.h"
#include "search/messages.h"
#include "search/pair_order.h"
#include "tests/case_name.h"
#include "tests/expected_pages.h"
#include "tests/primitive_pairs.h"
#include "tests/recording_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

using ::testing::ThrowsMessage;

// Each text the user can see, checked once against its wording here; every other test uses the
// named constant.
struct TextCase {
    const char* name;
    std::string_view text;
    std::string_view wording;
};

class ProgramText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ProgramText, ReadsExactly) {
    EXPECT_EQ(GetParam().text, GetParam().wording);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, ProgramText, ::testing::Values(
    TextCase{"title", AppTitle, "Velmora"},
    TextCase{"start", StartMessage, "press GO   to start"},
    TextCase{"corrected", PairCorrectedMessage, "X,Y modified.....press GO"},
    TextCase{"busy", BusyMessage, "busy..."},
    TextCase{"page_full", PageFullMessage, "pause...."},
    TextCase{"limit", LimitReachedMessage, "upper limit reached"},
    TextCase{"formula_1", FormulaLines[0], "a\u00b2 + b\u00b2 = c\u00b2"},
    TextCase{"formula_2", FormulaLines[1], "a = x\u00b2 - y\u00b2"},
    TextCase{"formula_3", FormulaLines[2], "b = 2xy"},
    TextCase{"formula_4", FormulaLines[3], "c = x\u00b2 + y\u00b2"},
    TextCase{"heading_x", ColumnHeadings[0], "X"},
    TextCase{"heading_angle", ColumnHeadings[5], "angle"},
    TextCase{"go", GoCaption, "GO"},
    TextCase{"reset", ResetCaption, "reset"},
    TextCase{"logo_caption", LogoCaption, "software"}),
    CaseName{});
// clang-format on

TEST(ConversionErrorText, QuotesTheBoxText) {
    EXPECT_EQ(notAnIntegerMessage("ab"), "'ab' is not a valid integer value");
}

// ---------------------------------------------------------------------------------------------

TEST(PairOrder, YRisesToXMinusOneThenXRises) {
    EXPECT_EQ(nextPair({2, 1}), (GeneratorPair{3, 1}));
    EXPECT_EQ(nextPair({3, 1}), (GeneratorPair{3, 2}));
    EXPECT_EQ(nextPair({13, 6}), (GeneratorPair{13, 7}));
    EXPECT_EQ(nextPair({13, 12}), (GeneratorPair{14, 1}));
    EXPECT_EQ(nextPair({MaxX, MaxX - 1}), (GeneratorPair{MaxX + 1, 1}));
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

// ---------------------------------------------------------------------------------------------

struct ConvertCase {
    const char* name;
    std::string text;
    std::optional<std::int32_t> value; // empty: the conversion error
};

class ParseIntegerTest : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ParseIntegerTest, AcceptsOnlyASignedRunOfAsciiDigits) {
    const ConvertCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(parseInteger(c.text), *c.value);
    } else {
        EXPECT_THAT([&] { (void)parseInteger(c.text); },
                    ThrowsMessage<NotAnIntegerError>(notAnIntegerMessage(c.text)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntegerTest,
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

// A freshly started program: startSearch has run on a new state and window.
class StartedProgram : public ::testing::Test {
protected:
    void SetUp() override { startSearch(state, window); }

    void go(std::string x, std::string y) {
        window.setBoxes(std::move(x), std::move(y));
        nextPage(state, window);
    }

    SearchState state;
    RecordingWindow window;
};

TEST_F(StartedProgram, ShowsTheDefaultPairStartMessageAndFormulas) {
    EXPECT_EQ(window.xBox, "2");
    EXPECT_EQ(window.yBox, "1");
    EXPECT_EQ(window.message, StartMessage);
    for (std::size_t line = 0; line < FormulaLines.size(); ++line) {
        EXPECT_EQ(window.formulaLines[line], FormulaLines[line]);
    }
    EXPECT_EQ(window.rowsDrawn, 0);
}

TEST_F(StartedProgram, ShowsBusyBeforeTheFirstRowAndLetsItPaint) {
    nextPage(state, window);
    EXPECT_EQ(window.messageAtEventProcessing, std::vector<std::string>{std::string(BusyMessage)});
    EXPECT_EQ(window.messagesShown,
              (std::vector<std::string>{std::string(StartMessage), std::string(BusyMessage),
                                        std::string(PageFullMessage)}));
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

INSTANTIATE_TEST_SUITE_P(Pages, PageRun,
                         ::testing::Values(PageCase{"first_page",
                                                    "2",
                                                    "1",
                                                    {{1, expected::FirstPageRow1},
                                                     {2, expected::FirstPageRow2},
                                                     {3, expected::FirstPageRow3},
                                                     {4, expected::FirstPageRow4},
                                                     {34, expected::FirstPageRow34}},
                                                    RowCount,
                                                    PageFullMessage,
                                                    "13",
                                                    "7"},
                                           PageCase{"second_page",
                                                    "13",
                                                    "7",
                                                    {{1, expected::SecondPageRow1}},
                                                    RowCount,
                                                    PageFullMessage,
                                                    "18",
                                                    "14"},
                                           PageCase{"last_pair",
                                                    "9999",
                                                    "9998",
                                                    {{1, expected::LastPairRow}},
                                                    1,
                                                    LimitReachedMessage,
                                                    "9999",
                                                    "9998"},
                                           PageCase{"short_page_at_the_limit",
                                                    "9999",
                                                    "9990",
                                                    {{1, expected::RowsFrom9999And9990[0]},
                                                     {2, expected::RowsFrom9999And9990[1]},
                                                     {3, expected::RowsFrom9999And9990[2]}},
                                                    3,
                                                    LimitReachedMessage,
                                                    "9999",
                                                    "9998"}),
                         CaseName{});

TEST_F(StartedProgram, PagesOnFromWhereTheLastPageStopped) {
    go("2", "1");
    nextPage(state, window);
    EXPECT_EQ(window.row(1), expected::SecondPageRow1);
    EXPECT_EQ(window.rowsDrawn, 2 * RowCount);
}

TEST_F(StartedProgram, GoAtTheLimitRepeatsTheLastPair) {
    go("9999", "9998");
    nextPage(state, window);
    EXPECT_EQ(window.rowsDrawn, 2);
    EXPECT_EQ(window.row(1)[1], "9998");
    EXPECT_EQ(window.message, LimitReachedMessage);
    EXPECT_EQ(window.xBox, "9999");
    EXPECT_EQ(window.yBox, "9998");
}

TEST_F(StartedProgram, FullPageOnTheLastPairEndsAtTheLimit) {
    // Walk back from the last pair to the pair that starts a page ending exactly on it.
    GeneratorPair start{MaxX, MaxX - 1};
    int accepted = 0;
    for (std::uint32_t x = MaxX; accepted < RowCount; --x) {
        for (std::uint32_t y = x - 1; y >= 1 && accepted < RowCount; --y) {
            if (hasCoprimeLegs(x, y)) {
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
    EXPECT_EQ(window.message, LimitReachedMessage);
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
    if (c.message == PairCorrectedMessage) {
        EXPECT_EQ(window.rowsDrawn, 0);
        EXPECT_EQ(window.row(1)[0], "earlier");
        EXPECT_EQ(state.row, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, GoCorrection,
    ::testing::Values(GoCase{"both_empty", "", "", "2", "1", PairCorrectedMessage},
                      GoCase{"x_empty", "", "7", "2", "1", PairCorrectedMessage},
                      GoCase{"y_empty", "9", "", "2", "1", PairCorrectedMessage},
                      GoCase{"x_below_two", "1", "1", "2", "1", PairCorrectedMessage},
                      GoCase{"y_equal_to_x", "5", "5", "5", "4", PairCorrectedMessage},
                      GoCase{"y_above_x", "6", "9000", "6", "5", PairCorrectedMessage},
                      GoCase{"y_zero", "7", "0", "7", "1", PairCorrectedMessage},
                      GoCase{"both_zero", "0", "0", "2", "1", PairCorrectedMessage},
                      GoCase{"negative_x", "-5", "3", "2", "1", PairCorrectedMessage},
                      GoCase{"negative_pair", "-1", "-1", "2", "1", PairCorrectedMessage},
                      GoCase{"negative_y", "8", "-3", "8", "1", PairCorrectedMessage},
                      GoCase{"beyond_four_digits", "12345", "2", "9999", "2", PairCorrectedMessage},
                      GoCase{"leading_zeros_run_at_once", "0012", "5", "17", "15", PageFullMessage},
                      GoCase{"plus_signs_run_at_once", "+9", "+2", "16", "4", PageFullMessage},
                      GoCase{"valid_pair_runs", "100", "99", "101", "67", PageFullMessage}),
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

    EXPECT_THAT([&] { nextPage(state, window); }, ThrowsMessage<NotAnIntegerError>(c.error));
    EXPECT_EQ(window.xBox, c.xEntered);
    EXPECT_EQ(window.yBox, c.yEntered);
    EXPECT_EQ(window.message, PageFullMessage);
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
    nextPage(state, window);
    nextPage(state, window);

    resetSearch(state, window);
    EXPECT_EQ(window.xBox, "2");
    EXPECT_EQ(window.yBox, "1");
    EXPECT_EQ(window.message, StartMessage);
    for (int number = 1; number <= RowCount; ++number) {
        EXPECT_EQ(window.row(number), RowTexts{}) << "row " << number;
    }

    nextPage(state, window);
    EXPECT_EQ(window.row(1), expected::FirstPageRow1);
    EXPECT_EQ(window.xBox, "13");
    EXPECT_EQ(window.yBox, "7");
}

} // namespace
} // namespace velmora::testing

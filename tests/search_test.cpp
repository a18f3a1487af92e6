// The search: pair order, the primitive test, reading and correcting entered pairs, pages, and
// the texts the search gives the user.

#include "presentation/row_text.h"
#include "search/leg_angle.h"
#include "search/leg_bound.h"
#include "search/messages.h"
#include "search/page_run.h"
#include "search/pair_entry.h"
#include "search/pair_order.h"
#include "search/primitive_pair.h"
#include "search/side_search.h"
#include "tests/case_name.h"
#include "tests/expected_pages.h"
#include "tests/primitive_pairs.h"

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

// Takes the search from its smallest parts to the texts the user reads. The step from pair to pair
// and the primitive test are checked on their own, and the page tests then use them to walk
// between the pages that runPage and previousPageStart give. Typed entries go through parseInteger
// and readPair, whose errors name hidden characters in the form that the visibleText cases pin.
// The searches by side and by leg bound are held against plain scans written here.
TEST(PairOrder, YRisesToXMinusOneThenXRises) {
    EXPECT_EQ(nextPair({2, 1}), (GeneratorPair{3, 1}));
    EXPECT_EQ(nextPair({3, 1}), (GeneratorPair{3, 2}));
    EXPECT_EQ(nextPair({13, 6}), (GeneratorPair{13, 7}));
    EXPECT_EQ(nextPair({13, 12}), (GeneratorPair{14, 1}));
    // nextPair does not stop at the limit: after (9999, 9998) comes (10000, 1). Loops over the
    // range therefore test x against MaxX themselves.
    EXPECT_EQ(nextPair({MaxX, MaxX - 1}), (GeneratorPair{MaxX + 1, 1}));
}

// The angle against the arctangent of the legs in extended precision: every pair with x below
// 300, the pairs around the table's steps (y / x near k / 64, where the series is longest) and
// at the ends of the range, and pairs drawn at random from the whole range.
TEST(LegAngle, IsTheArctangentOfTheLegsWithin1e15) {
    std::vector<GeneratorPair> pairs;
    // This gives 44,551 pairs, primitive or not, since the angle is defined for both.
    for (std::uint32_t x = 2; x < 300; ++x) {
        for (std::uint32_t y = 1; y < x; ++y) {
            pairs.push_back({x, y});
        }
    }
    for (const std::uint32_t x : {MaxX - 1, MaxX}) {
        for (std::uint32_t step = 1; step < 64; ++step) {
            // For x = 9999 and step = 1 this is 9999 * 3 / 128 = 234, and 234 / 9999 is close to
            // 1.5 / 64. At step 63 it is 9920, so middle + 1 is still below x.
            const std::uint32_t middle = x * (2 * step + 1) / 128; // halfway between two steps
            for (const std::uint32_t y : {middle - 1, middle, middle + 1, x * step / 64}) {
                pairs.push_back({x, y});
            }
        }
        // The ends of y: a leg b close to zero beside a large a, then a small a beside a large b.
        for (const std::uint32_t y : {1u, 2u, x - 2, x - 1}) {
            pairs.push_back({x, y});
        }
    }
    // The fixed seed repeats the same draws from run to run with one standard library. Another
    // library may map the generator's output to the range differently.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::uint32_t> anyX(2, MaxX);
    for (int drawn = 0; drawn < 20'000; ++drawn) {
        const std::uint32_t x = anyX(random);
        pairs.push_back({x, std::uniform_int_distribution<std::uint32_t>(1, x - 1)(random)});
    }
    for (const GeneratorPair pair : pairs) {
        // The products are formed in 32 bits, which hold them: both legs stay below 100,000,000
        // for x up to 9999. As y is below x, the subtraction does not wrap.
        const long double a = static_cast<long double>(pair.x * pair.x - pair.y * pair.y);
        const long double b = static_cast<long double>(2 * pair.x * pair.y);
        // The double is widened before the subtraction, so the difference is not rounded to
        // double. Where long double is no wider than double, the reference itself is no finer than
        // the value under test.
        const long double error =
            std::fabs(static_cast<long double>(angleOppositeA(pair.x, pair.y)) - std::atan2(a, b));
        // The angle lies between 0 and π / 2, where neighbouring doubles are at most about 2.2e-16
        // apart, so the limit allows an error of roughly four such steps.
        ASSERT_LE(error, 1e-15L) << "x = " << pair.x << ", y = " << pair.y;
    }
}

// The search's quick test against the definition, for every pair with x below 700; the sweep
// test covers the rest of the range.
TEST(PrimitivePair, AgreesWithCoprimeLegs) {
    int accepted = 0;
    for (GeneratorPair pair = DefaultPair; pair.x < 700; pair = nextPair(pair)) {
        ASSERT_EQ(isPrimitivePair(pair.x, pair.y), hasCoprimeLegs(pair.x, pair.y))
            << "(" << pair.x << ", " << pair.y << ")";
        // Counted because two tests that both refused everything would also agree.
        accepted += isPrimitivePair(pair.x, pair.y) ? 1 : 0;
    }
    // A loose lower limit: there are 243,951 pairs with x below 700, and a share near 4 / π² of
    // them, about 99,000, is primitive.
    EXPECT_GT(accepted, 10'000);
}

// ---------------------------------------------------------------------------------------------

struct ConvertCase {
    const char* name;
    std::string text;
    std::optional<std::int32_t> value; // empty: the conversion error
};

class ParseIntegerTest : public ::testing::TestWithParam<ConvertCase> {};

// An accepted text must give its exact value, so leading zeros and a plus sign fall away: "0012"
// is 12 and "+7" is 7.
TEST_P(ParseIntegerTest, AcceptsOnlyASignedRunOfAsciiDigits) {
    const ConvertCase& c = GetParam();
    const Expected<std::int32_t> parsed = parseInteger(c.text);
    if (c.value) {
        // Must be an ASSERT: the next line dereferences parsed, which holds no value after an
        // error.
        ASSERT_TRUE(parsed) << parsed.error();
        EXPECT_EQ(*parsed, *c.value);
    } else {
        ASSERT_FALSE(parsed) << *parsed;
        // Compares with the message for the whole input, so an error that quoted just the
        // offending character, say the blank in "1 2", would fail.
        EXPECT_EQ(parsed.error(), conversionErrorText(c.text));
    }
}

// The cases sit on the edges of the rule: a sign without digits, two signs, a decimal point, a
// hexadecimal prefix, and the first value above the 32-bit range.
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
        ConvertCase{"decimal", "1.5", std::nullopt},
        ConvertCase{"hexadecimal_with_a_dollar", "$1F", std::nullopt},
        ConvertCase{"arabic_indic_digits", "\u0661\u0662", std::nullopt},
        ConvertCase{"fullwidth_digit", "\uff15", std::nullopt},
        ConvertCase{"beyond_32_bits", "2147483648", std::nullopt}),
    CaseName{});

// ---------------------------------------------------------------------------------------------

struct EntryCase {
    const char* name;
    std::string xEntered;
    std::string yEntered;
    GeneratorPair pair; // what the boxes show afterwards
    bool corrected;     // a corrected pair runs nothing
};

class ReadPairTest : public ::testing::TestWithParam<EntryCase> {};

// The order of correction matters: y is limited by the corrected x. From "-5" and "3", x becomes 2
// and y then has to be 1, though 3 would have been a usable y for a larger x.
TEST_P(ReadPairTest, CorrectsThePairAsGoDoes) {
    const EntryCase& c = GetParam();
    const Expected<PairEntry> entry = readPair(c.xEntered, c.yEntered);
    ASSERT_TRUE(entry) << entry.error();
    EXPECT_EQ(entry->pair, c.pair);
    // Checked beside the pair because the pair alone cannot tell: (5, 4) may be typed as it stands
    // or come from "5" and "5".
    EXPECT_EQ(entry->corrected, c.corrected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Entries, ReadPairTest, ::testing::Values(
    EntryCase{"both_empty", "", "", {2, 1}, true},
    EntryCase{"x_empty", "", "7", {2, 1}, true},
    EntryCase{"y_empty", "9", "", {2, 1}, true},
    EntryCase{"y_empty_x_not_a_number", "abc", "", {2, 1}, true},
    EntryCase{"x_below_two", "1", "1", {2, 1}, true},
    EntryCase{"y_equal_to_x", "5", "5", {5, 4}, true},
    EntryCase{"y_above_x", "6", "9000", {6, 5}, true},
    EntryCase{"y_zero", "7", "0", {7, 1}, true},
    EntryCase{"both_zero", "0", "0", {2, 1}, true},
    EntryCase{"negative_x", "-5", "3", {2, 1}, true},
    EntryCase{"negative_pair", "-1", "-1", {2, 1}, true},
    EntryCase{"negative_y", "8", "-3", {8, 1}, true},
    EntryCase{"beyond_four_digits", "12345", "2", {9999, 2}, true},
    EntryCase{"leading_zeros_run_at_once", "0012", "5", {12, 5}, false},
    EntryCase{"plus_signs_run_at_once", "+9", "+2", {9, 2}, false},
    EntryCase{"valid_pair_runs", "100", "99", {100, 99}, false}),
    CaseName{});
// clang-format on

struct BadEntryCase {
    const char* name;
    std::string xEntered;
    std::string yEntered;
    std::string error; // the whole message, as the error box and the command line show it
};

class BadEntryTest : public ::testing::TestWithParam<BadEntryCase> {};

// The quoted text keeps what can be seen, such as the blank in ' 5' or the markup in '<b>', and
// names what cannot. A NUL appears as the symbol U+2400, so the message is not cut short where a C
// string would end.
TEST_P(BadEntryTest, GivesTheConversionErrorNamingTheBadBox) {
    const BadEntryCase& c = GetParam();
    const Expected<PairEntry> entry = readPair(c.xEntered, c.yEntered);
    // Prints what was read when an entry passes unexpectedly; after a proper error this text is
    // not evaluated, as there is no pair then.
    ASSERT_FALSE(entry) << "read as (" << entry->pair.x << ", " << entry->pair.y << ")";
    EXPECT_EQ(entry.error(), c.error);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Entries, BadEntryTest, ::testing::Values(
    BadEntryCase{"letters_in_x", "abc", "1", "'abc' is not a valid integer value."},
    BadEntryCase{"letters_in_y", "5", "x", "'x' is not a valid integer value."},
    BadEntryCase{"x_reported_first", "a", "b", "'a' is not a valid integer value."},
    BadEntryCase{"blank_before_digits", " 5", "1", "' 5' is not a valid integer value."},
    BadEntryCase{"minus_alone", "9", "-", "'-' is not a valid integer value."},
    BadEntryCase{"non_ascii_digit", "\uff15", "1", "'\uff15' is not a valid integer value."},
    BadEntryCase{"markup", "<b>", "1", "'<b>' is not a valid integer value."},
    BadEntryCase{"nul_shown_as_a_symbol", std::string("1\0" "2", 3), "1", "'1\u24002' is not a valid integer value."},
    BadEntryCase{"right_to_left_override_named", "\u202e12", "1", "'<U+202E>12' is not a valid integer value."},
    BadEntryCase{"zero_width_space_named", "1\u200b2", "1", "'1<U+200B>2' is not a valid integer value."},
    BadEntryCase{"line_break_named", "1\n2", "1", "'1<U+000A>2' is not a valid integer value."},
    BadEntryCase{"escape_named", "\x1b]0;", "1", "'<U+001B>]0;' is not a valid integer value."}),
    CaseName{});
// clang-format on

// ---------------------------------------------------------------------------------------------

struct VisibleCase {
    const char* name;
    std::string text;
    // Escapes as they must appear, in upper-case hexadecimal digits between angle brackets.
    std::string shown;
};

class VisibleTextTest : public ::testing::TestWithParam<VisibleCase> {};

// Two forms keep apart what was decoded and what was not: a code point becomes <U+...> with at
// least four digits, as <U+0009> or <U+E0041>, and a byte that is not part of valid UTF-8 becomes
// <0x..>. A sequence cut after two bytes gives two such marks, and an encoded surrogate gives
// three. The neighbours U+034E and U+3165 must stay as they are, so the ranges of hidden
// characters cannot simply be widened.
TEST_P(VisibleTextTest, NamesWhatWouldNotShow) {
    EXPECT_EQ(visibleText(GetParam().text), GetParam().shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, VisibleTextTest, ::testing::Values(
    VisibleCase{"plain_text_unchanged", "abc 12 \u00e9\u20ac\U0001F600\u0661", "abc 12 \u00e9\u20ac\U0001F600\u0661"},
    VisibleCase{"tab_and_carriage_return", "\t\r", "<U+0009><U+000D>"},
    VisibleCase{"delete_and_c1_control", "\x7f\u009b", "<U+007F><U+009B>"},
    VisibleCase{"direction_isolates_and_marks", "\u2066\u200f\u061c", "<U+2066><U+200F><U+061C>"},
    VisibleCase{"line_and_paragraph_separators", "\u2028\u2029", "<U+2028><U+2029>"},
    VisibleCase{"byte_order_mark_and_soft_hyphen", "\ufeff\u00ad", "<U+FEFF><U+00AD>"},
    VisibleCase{"tag_character", "\U000E0041", "<U+E0041>"},
    VisibleCase{"combining_grapheme_joiner", "1\u034f2", "1<U+034F>2"},
    VisibleCase{"variation_selectors", "\ufe00\ufe0f\U000E0100", "<U+FE00><U+FE0F><U+E0100>"},
    VisibleCase{"mongolian_and_khmer_ignorables", "\u180b\u17b4", "<U+180B><U+17B4>"},
    VisibleCase{"hangul_fillers", "\u115f\u1160\u3164\uffa0", "<U+115F><U+1160><U+3164><U+FFA0>"},
    VisibleCase{"unassigned_but_ignorable", "\U000E0FFF\u2065", "<U+E0FFF><U+2065>"},
    VisibleCase{"visible_neighbours_unchanged", "\u034e\u3165\U000E1000", "\u034e\u3165\U000E1000"},
    VisibleCase{"not_utf8", "a\xff\xc0\x80", "a<0xFF><0xC0><0x80>"},
    VisibleCase{"cut_sequence", "\xe2\x82", "<0xE2><0x82>"},
    VisibleCase{"encoded_surrogate", "\xed\xa0\x80", "<0xED><0xA0><0x80>"}),
    CaseName{});
// clang-format on

struct FullStopCase {
    const char* name;
    std::string text;
    std::string shown;
};

class ClosingFullStopTest : public ::testing::TestWithParam<FullStopCase> {};

// The last character decides. In "value" it is 'e' (0x65), which sorts after the full stop (0x2E),
// so one is added. The quote (0x27) and the hyphen (0x2D) sort before it and end the text
// unchanged, as does a full stop already there. Empty text has no last character and stays empty.
TEST_P(ClosingFullStopTest, EndsLikeASentence) {
    EXPECT_EQ(withClosingFullStop(GetParam().text), GetParam().shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, ClosingFullStopTest, ::testing::Values(
    FullStopCase{"letter", "value", "value."},
    FullStopCase{"quote_sorts_before_full_stop", "'x'", "'x'"},
    FullStopCase{"full_stop", "done.", "done."},
    FullStopCase{"hyphen_sorts_before_full_stop", "x-", "x-"},
    FullStopCase{"empty", "", ""}),
    CaseName{});
// clang-format on

// ---------------------------------------------------------------------------------------------

std::vector<RowTexts> rowTexts(const Page& page) {
    std::vector<RowTexts> texts;
    // Covers the accepted rows, so a short page gives fewer texts than RowCount.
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
    // The pair from which GO continues. It need not be primitive, as (13, 7) shows, and at the
    // limit it stays on the last pair instead of leaving the range.
    GeneratorPair next;
};

class PageRun : public ::testing::TestWithParam<PageCase> {};

// The short page can be traced by hand. From (9999, 9990), odd y fail because both numbers are
// odd; 9990 shares the factor 9 with 9999, and 9996 shares 3. That leaves y = 9992, 9994 and 9998:
// three rows, after which the range is used up.
TEST_P(PageRun, AcceptsItsRowsAndNamesTheNextPair) {
    const PageCase& c = GetParam();
    const Page page = runPage(c.from);
    const std::vector<RowTexts> texts = rowTexts(page);

    // Asserted first, because the rows looked up below exist just when the page has the expected
    // length.
    ASSERT_EQ(page.rowCount, c.rowCount);
    for (const auto& [row, cells] : c.expectedRows) {
        // at() throws for a row outside the page, which the test framework reports as a failure,
        // where [] would read past the end.
        EXPECT_EQ(texts.at(static_cast<std::size_t>(row)), cells) << "row " << row;
    }
    EXPECT_EQ(page.end, c.end);
    EXPECT_EQ(page.next, c.next);
    // The wording is spelled out here instead of taken from a constant, so the text the user sees
    // is pinned too.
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
    // Counts triples found going backwards; start holds the earliest so far and is the page's
    // first pair once 34 are counted.
    int accepted = 0;
    for (std::uint32_t x = MaxX; accepted < RowCount; --x) {
        // y is unsigned, so the loop has to end at 0, before a further decrement would wrap to a
        // huge value. The inner test of accepted keeps start from moving past the row that fills
        // the page.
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
    // The page is full and the range is used up at once, and the limit takes precedence. A pause
    // would announce a further page when no pair is left for it.
    EXPECT_EQ(page.end, PageEnd::LimitReached);
    EXPECT_EQ(page.next, LastPair);
}

// Covers a step back within one x, as from (13, 7) to (13, 6), and one to the end of the x before,
// as from (14, 1) to (13, 12). (2, 1) is not in the list, since no pair of the order comes before
// it.
TEST(PairOrder, PreviousPairUndoesNextPair) {
    for (const GeneratorPair pair :
         {GeneratorPair{3, 1}, GeneratorPair{13, 7}, GeneratorPair{14, 1},
          GeneratorPair{MaxX, MaxX - 1}, GeneratorPair{MaxX, 1}}) {
        EXPECT_EQ(nextPair(previousPair(pair)), pair);
    }
    EXPECT_EQ(previousPair({3, 1}), DefaultPair);
    EXPECT_EQ(previousPair({14, 1}), (GeneratorPair{13, 12}));
}

// The page before a page holds the RowCount triples just before its first one, whatever pair
// the page was started from (a typed one need not be primitive), and GO after it (from the pair it
// names next) gives back the page: for random starts, all but the first page's.
TEST(PreviousPage, HoldsTheTriplesJustBeforeAndGoGivesThePageBack) {
    std::mt19937 random(20261215);
    // From x = 60 on there are far more than 34 triples before the start, as the first 34 already
    // end at (13, 6). The previous page is therefore full in each trial.
    std::uniform_int_distribution<std::uint32_t> anyX(60, MaxX);
    for (int trial = 0; trial < 300; ++trial) {
        const std::uint32_t x = anyX(random);
        // The first trial is fixed on the last pair, which random draws would hardly hit; there
        // the shown page has a single row.
        const GeneratorPair start =
            trial == 0
                ? LastPair
                : GeneratorPair{x, std::uniform_int_distribution<std::uint32_t>(1, x - 1)(random)};
        const Page shown = runPage(start);

        const Page previous = runPage(previousPageStart(start));
        // Stops the test at a short page; back() below also relies on there being a last row.
        ASSERT_EQ(previous.rowCount, RowCount) << start.x << "," << start.y;
        // No primitive pair lies between the previous page's last row and the shown page's first.
        GeneratorPair between = nextPair({previous.rows().back().x, previous.rows().back().y});
        // Steps over pairs that give no triple, so between stops on the first triple after the
        // previous page. A gap or an overlap between the two pages makes it differ from the shown
        // page's first row.
        while (!isPrimitivePair(between.x, between.y)) {
            between = nextPair(between);
        }
        EXPECT_EQ(between.x, shown.rows().front().x);
        EXPECT_EQ(between.y, shown.rows().front().y);

        // previous.next can differ from start when pairs that give no triple lie between, so the
        // rows are compared and not the starting pairs.
        const Page again = runPage(previous.next);
        // With both end iterators given, std::equal also compares the lengths, which matters for
        // short pages near the limit.
        EXPECT_TRUE(std::equal(again.rows().begin(), again.rows().end(), shown.rows().begin(),
                               shown.rows().end()))
            << start.x << "," << start.y;
    }
}

struct PreviousStartCase {
    const char* name;
    // The pair the page was run from, which may give no triple itself.
    GeneratorPair pageStart;
    // DefaultPair when no more than RowCount triples come before the page, so going back cannot
    // leave the range.
    GeneratorPair previousStart;
};

class PreviousPageNearTheEnds : public ::testing::TestWithParam<PreviousStartCase> {};

// Before (13, 8) lie exactly 34 triples, (2, 1) to (13, 6), so the page before starts at (2, 1).
// Before (13, 9) there are 35, since (13, 8) is one as well; the nearest 34 leave out (2, 1) and
// start at (3, 2).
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

// Every multiple of a primitive triple with a side of N, against a scan of all pairs that could
// give one (a primitive triple with a side dividing N has x below N), for every N up to 300.
TEST(SideMultiples, AreExactlyTheMultiplesWithThatSide) {
    using Match = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>; // k, x, y
    for (std::uint32_t side = 1; side <= 300; ++side) {
        std::vector<Match> scanned;
        for (std::uint32_t x = 2; x <= side + 1; ++x) {
            for (std::uint32_t y = 1; y < x; ++y) {
                if (!hasCoprimeLegs(x, y)) {
                    continue;
                }
                // A triple is entered once for each of its sides that divides the number: 60 is 20
                // times 3, 15 times 4 and 12 times 5, so (2, 1) appears three times with different
                // factors.
                for (const std::uint32_t leg : {x * x - y * y, 2 * x * y, x * x + y * y}) {
                    if (side % leg == 0) {
                        scanned.emplace_back(side / leg, x, y);
                    }
                }
            }
        }
        const MultipleMatches found = triplesWithSideAndMultiples(side);
        std::vector<Match> listed;
        for (const MultipleMatch& match : found.matches) {
            listed.emplace_back(match.factor, match.primitive.x, match.primitive.y);
            // Checks the sides stored in the match itself, as the comparison of the lists below
            // sees just the factor and the pair.
            EXPECT_TRUE(match.primitive.a * match.factor == side ||
                        match.primitive.b * match.factor == side ||
                        match.primitive.c * match.factor == side);
        }
        // Has to come before listed is sorted, or it would test the sort. It looks at the factor
        // alone and leaves the order among equal factors open.
        EXPECT_TRUE(std::is_sorted(
            listed.begin(), listed.end(),
            [](const Match& l, const Match& r) { return std::get<0>(l) < std::get<0>(r); }))
            << side;
        // The scan goes by pair and the search by factor, so both lists are put in one order.
        // Comparing them whole then also finds a missing or doubled match.
        std::sort(scanned.begin(), scanned.end());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, scanned) << "side " << side;
        // A side of at most 300 cannot come from x above 9999, so no match may be counted as out
        // of range.
        EXPECT_EQ(found.beyondRange, 0) << side;
    }
    // No primitive triple has a side of 10: 6, 8, 10 is 2 × (3, 4, 5) and 10, 24, 26 is
    // 2 × (5, 12, 13), in search order.
    const MultipleMatches ten = triplesWithSideAndMultiples(10);
    // Asserted, as the elements are indexed next. Both factors are 2, so this case pins the order
    // that the check by factor leaves open.
    ASSERT_EQ(ten.matches.size(), 2u);
    EXPECT_EQ(ten.matches[0].factor, 2u);
    EXPECT_EQ(ten.matches[0].primitive.c, 5u);
    EXPECT_EQ(ten.matches[1].factor, 2u);
    EXPECT_EQ(ten.matches[1].primitive.c, 13u);
}

// ---------------------------------------------------------------------------------------------

struct SideCountCase {
    const char* name;
    bool multiples; // multiples of primitive triples counted too
    // Passed as the count of listed triples; 0 and 1 have wordings of their own.
    std::size_t inRange;
    // Triples whose x is above 9999; 0 means that the second line is left out.
    long long beyond;
    std::string said; // the count line, then the line about those beyond, if any
};

class SideCountMessages : public ::testing::TestWithParam<SideCountCase> {};

// Covers none, one and two on both lines, so "triple has" and "triples have" are both checked, for
// plain triples and for multiples.
TEST_P(SideCountMessages, AgreeInNumber) {
    const SideCountCase& c = GetParam();
    // The last argument changes the wording for zero: with none beyond the range, "no primitive
    // triple has a side of 65" is true as it stands, but with one beyond it must be narrowed to x
    // up to 9999.
    std::string said = c.multiples ? multiplesCountMessage(c.inRange, 65, c.beyond > 0)
                                   : sideCountMessage(c.inRange, 65, c.beyond > 0);
    if (c.beyond > 0) {
        said += '\n';
        said += c.multiples ? multiplesBeyondRangeMessage(c.beyond, 65)
                            : beyondRangeMessage(c.beyond, 65);
    }
    EXPECT_EQ(said, c.said);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Counts, SideCountMessages, ::testing::Values(
    SideCountCase{"none_at_all", false, 0, 0, "no primitive triple has a side of 65"},
    SideCountCase{"none_here_one_beyond", false, 0, 1, "no primitive triple with x up to 9999 has a side of 65\n1 more triple with a side of 65 has x above 9999 and is not listed"},
    SideCountCase{"one_here_two_beyond", false, 1, 2, "1 triple with a side of 65\n2 more triples with a side of 65 have x above 9999 and are not listed"},
    SideCountCase{"two_here", false, 2, 0, "2 triples with a side of 65"},
    SideCountCase{"multiples_none_at_all", true, 0, 0, "no triple has a side of 65"},
    SideCountCase{"multiples_none_here_one_beyond", true, 0, 1, "no multiple of a primitive triple with x up to 9999 has a side of 65\n1 more triple with a side of 65 is a multiple of a triple with x above 9999 and not listed"},
    SideCountCase{"multiples_one_here_two_beyond", true, 1, 2, "1 triple with a side of 65, multiples of primitive ones included\n2 more triples with a side of 65 are multiples of triples with x above 9999 and not listed"}),
    CaseName{});
// clang-format on

// Every primitive triple with both legs up to bound, by the definition: coprime legs whose squares
// add up to a square, the odd leg as a. Its pair follows from c ± a = 2x², 2y².
std::vector<TriplePoint> bruteForceLegsUpTo(std::uint32_t bound) {
    // The floating-point root may be rounded to either side of the whole one, so it is corrected
    // in integers, down and then up. The result is the largest root whose square does not exceed
    // value: 24 gives 4 and 25 gives 5.
    const auto wholeRoot = [](std::uint64_t value) {
        auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(value)));
        while (root * root > value) {
            --root;
        }
        while ((root + 1) * (root + 1) <= value) {
            ++root;
        }
        return root;
    };
    std::vector<TriplePoint> points;
    // In a primitive triple one leg is odd and the other even, so steps of 2 from 1 and from 2
    // lose nothing.
    for (std::uint64_t a = 1; a <= bound; a += 2) {
        for (std::uint64_t b = 2; b <= bound; b += 2) {
            const std::uint64_t cc = a * a + b * b;
            const std::uint64_t c = wholeRoot(cc);
            // The square test finds whole-number triples, and the gcd then drops multiples: 9, 12,
            // 15 passes the first and fails the second, with gcd 3.
            if (c * c == cc && std::gcd(a, b) == 1) {
                // For 3, 4, 5 the halves are (5 + 3) / 2 = 4 and (5 - 3) / 2 = 1, with roots 2 and
                // 1, so the pair is (2, 1). Both a and c are odd, so the halves are whole.
                points.push_back({static_cast<std::uint32_t>(a),
                                  static_cast<std::uint32_t>(b),
                                  {static_cast<std::uint32_t>(wholeRoot((c + a) / 2)),
                                   static_cast<std::uint32_t>(wholeRoot((c - a) / 2))}});
            }
        }
    }
    return points;
}

class LegBound : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(LegBound, FindsExactlyTheTriplesOfABruteForceInSearchOrder) {
    const std::uint32_t bound = GetParam();
    // Compares x first and then y, which is the order nextPair walks in.
    const auto byPair = [](const TriplePoint& p, const TriplePoint& q) {
        return std::pair(p.pair.x, p.pair.y) < std::pair(q.pair.x, q.pair.y);
    };
    const std::vector<TriplePoint> found = triplesWithLegsUpTo(bound);
    // Tested on the result as it came; sorting found first would hide a wrong order.
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(), byPair));
    std::vector<TriplePoint> expected = bruteForceLegsUpTo(bound);
    // The scan runs by leg a and not by pair: it meets 7, 24 from (4, 3) before 15, 8 from (4, 1),
    // which comes first in the search order.
    std::sort(expected.begin(), expected.end(), byPair);
    EXPECT_EQ(found, expected);
}

// The bounds just below and at the first triples' legs, and larger ones.
INSTANTIATE_TEST_SUITE_P(Bounds, LegBound,
                         ::testing::Values(0U, 1U, 3U, 4U, 5U, 11U, 12U, 20U, 21U, 100U, 1000U,
                                           2500U, 4999U));

TEST(LegBoundAtTheLargest, EveryPointIsAPrimitiveTripleWithinTheBound) {
    const std::vector<TriplePoint> found = triplesWithLegsUpTo(LargestLegBound);
    // About 2 ln(1 + √2) / π² of the bound.
    EXPECT_GT(found.size(), 880'000U);
    // The share comes to about 0.1786 of the bound. Lost or doubled points would show in this
    // count alone, since the loop below looks at one point at a time.
    EXPECT_LT(found.size(), 905'000U);
    // The ASSERTs end the test at the first bad point, where EXPECTs could report hundreds of
    // thousands.
    for (const TriplePoint& point : found) {
        ASSERT_LE(point.a, LargestLegBound);
        ASSERT_LE(point.b, LargestLegBound);
        // Coprime legs make the pair's triple primitive, and the two equations after it tie the
        // stored legs to that pair, with the odd one as a.
        ASSERT_TRUE(hasCoprimeLegs(point.pair.x, point.pair.y));
        ASSERT_EQ(point.a, point.pair.x * point.pair.x - point.pair.y * point.pair.y);
        ASSERT_EQ(point.b, 2 * point.pair.x * point.pair.y);
    }
}

} // namespace
} // namespace velmora::testing

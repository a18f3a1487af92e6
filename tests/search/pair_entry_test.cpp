// Reading and correcting the pairs typed into the boxes.

#include "search/messages.h"
#include "search/pair_entry.h"
#include "tests/support/case_name.h"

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

// Checks how typed text becomes a generator pair, in three table-driven suites. The first tries
// parseInteger alone, which gives a 32-bit value or an error text. The other two give readPair the
// texts of both boxes: one holds entries it can read, with or without a correction, and one holds
// entries that end in a conversion error. A test body takes its table row through GetParam, so a
// new case is a new row and no new code.
struct ConvertCase {
    const char* name;
    std::string text;
    std::optional<std::int32_t> value; // empty: the conversion error
};

class ParseIntegerTest : public ::testing::TestWithParam<ConvertCase> {};

// The limits are those of a signed 32-bit integer: -2147483648 is read, while 2147483648, one
// above the largest value, gives the conversion error.
TEST_P(ParseIntegerTest, AcceptsOnlyASignedRunOfAsciiDigits) {
    const ConvertCase& c = GetParam();
    const Expected<std::int32_t> parsed = parseInteger(c.text);
    if (c.value) {
        // The text after << is evaluated just when the assertion fails, so error() is not asked of
        // a successful result. The assertion also returns before *parsed could be read without a
        // value.
        ASSERT_TRUE(parsed) << parsed.error();
        EXPECT_EQ(*parsed, *c.value);
    } else {
        ASSERT_FALSE(parsed) << *parsed;
        // The expected error is built from the same input, so this checks which text is reported.
        // The literal wording is pinned in BadEntryTest.
        EXPECT_EQ(parsed.error(), conversionErrorText(c.text));
    }
}

// Blanks are refused before, between and after digits, and digits of other scripts are refused
// too. A reader that trims its input or asks Unicode what a digit is would fail here.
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

// An empty box gives (2, 1) without an error even when the other holds "abc". Otherwise x is
// brought into 2 to 9999 first and y then into 1 to x - 1, so "6" and "9000" become (6, 5).
TEST_P(ReadPairTest, CorrectsThePairAsGoDoes) {
    const EntryCase& c = GetParam();
    const Expected<PairEntry> entry = readPair(c.xEntered, c.yEntered);
    ASSERT_TRUE(entry) << entry.error();
    EXPECT_EQ(entry->pair, c.pair);
    // The flag follows the values and not the spelling: "0012" and "5" give (12, 5) uncorrected,
    // although the box text differs from the number.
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

// The messages are written out in full, so a change of wording fails here. With both boxes bad, as
// "a" and "b", the error names x.
TEST_P(BadEntryTest, GivesTheConversionErrorNamingTheBadBox) {
    const BadEntryCase& c = GetParam();
    const Expected<PairEntry> entry = readPair(c.xEntered, c.yEntered);
    // The pair is read for the failure message just when readPair succeeded against expectation,
    // which is when there is a pair to read.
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

} // namespace
} // namespace velmora::testing

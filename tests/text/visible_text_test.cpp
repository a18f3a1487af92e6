// The texts the search gives the user.

#include "tests/support/case_name.h"
#include "text/visible_text.h"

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

// Checks that visibleText spells out characters a reader could not see, such as controls,
// direction marks and fillers, as their code points in angle brackets, does the same byte by byte
// for what is not UTF-8, and leaves other text alone. Each row pairs a text with the exact string
// expected back, and one parameterized test compares the two.
struct VisibleCase {
    const char* name;
    // Raw bytes, which need not be valid UTF-8. Built from a literal, the string ends at the first
    // NUL, so a row with U+0000 would need an explicit length.
    std::string text;
    // Hex digits are capitals, at least four for a code point (U+0009, U+E0041); the cut sequence
    // E2 82 gives two marks, 0xE2 and 0x82.
    std::string shown;
};

class VisibleTextTest : public ::testing::TestWithParam<VisibleCase> {};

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

} // namespace
} // namespace velmora::testing

// Cell texts and cell rectangles of the results table.

#include "table/row_text.h"
#include "table/table_layout.h"
#include "tests/case_name.h"
#include "tests/expected_pages.h"

#include <array>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <locale>
#include <numbers>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

struct AngleCase {
    // CaseName returns this as the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    double radians;
    const char* text;
};

class FormatAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(FormatAngleTest, RoundsToThousandthsAndDropsTrailingZeros) {
    EXPECT_EQ(formatAngle(GetParam().radians), GetParam().text);
}

// Radians go in and degrees come out: atan(3/4) is 36.8699 degrees, which rounds to 36.870 and
// loses its zero. At the edges, 89.9996 must carry through its nines to 90 with no point left
// behind, and 0.0004 must become a plain 0.
INSTANTIATE_TEST_SUITE_P(
    Angles, FormatAngleTest,
    ::testing::Values(AngleCase{"two_places", std::atan(3.0 / 4.0), "36.87"},
                      AngleCase{"three_places", std::atan(15.0 / 8.0), "61.928"},
                      AngleCase{"one_place", std::atan(33.0 / 56.0), "30.51"},
                      AngleCase{"smallest_angle", std::atan(19997.0 / 199940004.0), "0.006"},
                      AngleCase{"whole_degrees_drop_the_point", std::numbers::pi / 4, "45"},
                      AngleCase{"zero", 0.0, "0"},
                      AngleCase{"rounds_up_into_the_next_degree", 89.9996 * std::numbers::pi / 180,
                                "90"},
                      AngleCase{"below_half_a_thousandth", 0.0004 * std::numbers::pi / 180, "0"}),
    CaseName{});

// A locale whose decimal separator is a comma.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3, not the digit, asks for groups of three: a stream would write
    // 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST(FormatAngleLocale, WritesAPointWhateverTheLocale) {
    // The locale takes ownership of the facet, so nothing here deletes it.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // A locale with a custom facet has no name, so std::locale::global leaves the C library's
    // locale alone and it is switched separately. Where de_DE.UTF-8 is not installed, setlocale
    // returns null and changes nothing, and the test covers the C++ locale only.
    const char* cLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::string text = formatAngle(std::atan(15.0 / 8.0));
    // Both locales are process-wide, so they are put back before the check and later tests do not
    // inherit them.
    std::locale::global(previous);
    if (cLocale != nullptr) {
        std::setlocale(LC_NUMERIC, "C");
    }
    EXPECT_EQ(text, "61.928");
}

TEST(FormatRow, GivesTheSixColumnsInOrder) {
    const TripleRow lastPair{9999,      9998,      19997,
                             199940004, 199940005, std::atan(19997.0 / 199940004.0)};
    EXPECT_EQ(formatRow(lastPair), expected::LastPairRow);
}

// The printed line of a row holds each number as std::to_string writes it, whatever its length;
// the line is written into a buffer of exactly the room a row may take, marked around it.
class WriteRowTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(WriteRowTest, WritesEveryNumberAsToStringDoes) {
    const std::uint32_t value = GetParam();
    const TripleRow row{value, value, value, value, value, std::atan(3.0 / 4.0)};
    // One guard character stands on each side of the row's room. The text starts at index 1, so a
    // write before it or past MaxRowTextLength characters replaces a '#', which no row contains.
    std::array<char, MaxRowTextLength + 2> buffer{};
    buffer.fill('#');
    char* const end = writeRow(buffer.data() + 1, row, ',');
    const std::string number = std::to_string(value);
    const std::string expectedLine =
        number + "," + number + "," + number + "," + number + "," + number + ",36.87,";
    EXPECT_EQ(std::string(buffer.data() + 1, end), expectedLine);
    EXPECT_EQ(buffer.front(), '#');
    EXPECT_EQ(buffer.back(), '#');
}

// Pairs such as 9999 and 10000 straddle a change in digit count, 10001 and 100000001 have inner
// zeros that must survive, and 4294967295 is the largest value, giving a line of 61 characters.
INSTANTIATE_TEST_SUITE_P(Numbers, WriteRowTest,
                         ::testing::Values(0u, 1u, 9u, 10u, 99u, 100u, 999u, 1000u, 9999u, 10000u,
                                           10001u, 99999u, 100000u, 1234567u, 9999999u, 10000000u,
                                           99999999u, 100000000u, 100000001u, 199940005u,
                                           999999999u, 1000000000u, 4294967295u));

TEST(PageText, IsTheHeadingAloneWithoutRows) {
    EXPECT_EQ(pageText({}), "X\tY\ta\tb\tc\tangle\n");
}

TEST(PageText, HasALineForEachRowInOrder) {
    const std::vector<RowTexts> rows{expected::FirstPageRow1, expected::FirstPageRow3,
                                     expected::LastPairRow};
    // Unlike writeRow's line, a row here has no separator after its angle; a newline ends it, the
    // last row included.
    EXPECT_EQ(pageText(rows), "X\tY\ta\tb\tc\tangle\n"
                              "2\t1\t3\t4\t5\t36.87\n"
                              "4\t1\t15\t8\t17\t61.928\n"
                              "9999\t9998\t19997\t199940004\t199940005\t0.006\n");
}

struct CellCase {
    const char* name;
    int row;    // from 0
    int column; // from 0
    CellBounds bounds;
};

class CellBoundsTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellBoundsTest, LiesInsideItsGridLines) {
    EXPECT_EQ(cellBounds(GetParam().row, GetParam().column), GetParam().bounds);
}

// Bounds run left, top, right, bottom. Rows are 20 pixels apart with a grid line above each, so
// row 33 starts at 33 * 20 + 1 = 661 and its bottom is 34 * 20 = 680.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellBoundsTest,
    ::testing::Values(CellCase{"top_left", 0, 0, {1, 1, 98, 20}},
                      CellCase{"top_right", 0, 5, {501, 1, 597, 20}},
                      CellCase{"second_row_third_column", 1, 2, {201, 21, 298, 40}},
                      CellCase{"bottom_left", 33, 0, {1, 661, 98, 680}},
                      CellCase{"bottom_right_above_the_last_line", 33, 5, {501, 661, 597, 680}}),
    CaseName{});

} // namespace
} // namespace velmora::testing

// Cell texts and cell rectangles of the results table.

#include "table/row_text.h"
#include "table/table_layout.h"
#include "tests/case_name.h"
#include "tests/expected_pages.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <locale>
#include <numbers>
#include <vector>

namespace velmora::testing {
namespace {

struct AngleCase {
    const char* name;
    double radians;
    const char* text;
};

class FormatAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(FormatAngleTest, RoundsToThousandthsAndDropsTrailingZeros) {
    EXPECT_EQ(formatAngle(GetParam().radians), GetParam().text);
}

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
    std::string do_grouping() const override { return "\3"; }
};

TEST(FormatAngleLocale, WritesAPointWhateverTheLocale) {
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const char* cLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::string text = formatAngle(std::atan(15.0 / 8.0));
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

TEST(PageText, IsTheHeadingAloneWithoutRows) {
    EXPECT_EQ(pageText({}), "X\tY\ta\tb\tc\tangle\n");
}

TEST(PageText, HasALineForEachRowInOrder) {
    const std::vector<RowTexts> rows{expected::FirstPageRow1, expected::FirstPageRow3,
                                     expected::LastPairRow};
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

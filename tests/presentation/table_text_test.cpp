// Cell texts and cell rectangles of the results table.

#include "presentation/handout.h"
#include "presentation/plot_frame.h"
#include "presentation/row_text.h"
#include "presentation/table_layout.h"
#include "presentation/triangle_working.h"
#include "tests/support/case_name.h"
#include "tests/support/expected_pages.h"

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
    // GoogleTest accepts only letters, digits and underscores in the name of a case, and the names
    // within one suite must differ.
    const char* name;
    double radians;
    const char* text;
};

class FormatAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(FormatAngleTest, RoundsToThousandthsAndDropsTrailingZeros) {
    EXPECT_EQ(formatAngle(GetParam().radians), GetParam().text);
}

// Rounding comes before the zeros are dropped: 36.8699 becomes 36.870 and then 36.87, while
// 89.9996 becomes 90.000 and then 90, without a point. 0.0004 rounds to 0.000 and must still leave
// one digit, 0.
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
    // The character with value 3 asks for groups of three digits, so a number of a thousand or
    // more written through this locale would gain separators as well as a comma.
    std::string do_grouping() const override { return "\3"; }
};

TEST(FormatAngleLocale, WritesAPointWhateverTheLocale) {
    // The locale takes ownership of the facet made with new and deletes it when its last copy
    // goes. The call returns the old global locale, kept so that it can be put back.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // This changes the C library's separator, which printf-style functions use, apart from the C++
    // locale above. It returns null and changes nothing where the system lacks this locale; the
    // test then covers the C++ side alone.
    const char* cLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // The text is made while the changed locales are in force and compared after they are put
    // back, so neither GoogleTest's messages nor later tests run with decimal commas.
    const std::string text = formatAngle(std::atan(15.0 / 8.0));
    std::locale::global(previous);
    if (cLocale != nullptr) {
        std::setlocale(LC_NUMERIC, "C");
    }
    EXPECT_EQ(text, "61.928");
}

TEST(FormatRow, GivesTheSixColumnsInOrder) {
    // The angle goes in as radians and comes out in degrees: atan(19997 / 199940004) is about
    // 0.0001 radians, which is 0.0057 degrees and so 0.006 in the text.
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
    // The two extra characters are the marks, one before and one after the MaxRowTextLength
    // characters that a row may take.
    std::array<char, MaxRowTextLength + 2> buffer{};
    buffer.fill('#');
    // Writing starts after the front mark. The pointer returned is one past the last character
    // written, and the text is read as the range up to it, so no terminating null is needed.
    char* const end = writeRow(buffer.data() + 1, row, ',');
    const std::string number = std::to_string(value);
    // The separator follows each of the six cells, the angle too, so the line ends in a comma.
    const std::string expectedLine =
        number + "," + number + "," + number + "," + number + "," + number + ",36.87,";
    EXPECT_EQ(std::string(buffer.data() + 1, end), expectedLine);
    // A changed mark would mean that writeRow wrote just before its room, or, for the back mark,
    // just past it.
    EXPECT_EQ(buffer.front(), '#');
    EXPECT_EQ(buffer.back(), '#');
}

// The values sit mostly on both sides of a change in length, such as 9 and 10 or 99999999 and
// 100000000, where a digit is easily lost. 10001 and 100000001 have inner zeros that must be kept,
// and 4294967295 is the largest 32-bit value, with ten digits.
INSTANTIATE_TEST_SUITE_P(Numbers, WriteRowTest,
                         ::testing::Values(0u, 1u, 9u, 10u, 99u, 100u, 999u, 1000u, 9999u, 10000u,
                                           10001u, 99999u, 100000u, 1234567u, 9999999u, 10000000u,
                                           99999999u, 100000000u, 100000001u, 199940005u,
                                           999999999u, 1000000000u, 4294967295u));

// The working for a pair, against lines written out by hand: the smallest triple, the largest
// x, legs nearly equal, a far longer than b and far shorter, and two pairs the table skips.
struct WorkingCase {
    const char* name;
    GeneratorPair pair;
    // Six lines for a pair in the table and a seventh for one it skips, which traces the triple
    // back to a primitive one. (7, 3) gives (40, 42, 58), twice (20, 21, 29), and (5, 2) gives the
    // same triple with its legs swapped. (9, 6) has the common factor 3, so its sides share 3² = 9
    // and lead back to (3, 2).
    std::vector<std::string> lines;
};

class TriangleWorkingTest : public ::testing::TestWithParam<WorkingCase> {};

// Whole lists are compared, so a missing, extra or reordered line fails as well as a wrong one.
// The pair (9999, 9998) needs squares near 4 × 10^16, beyond the whole numbers a double holds
// exactly.
TEST_P(TriangleWorkingTest, ShowsEveryStepFromThePair) {
    EXPECT_EQ(englishTexts(triangleWorking(GetParam().pair)), GetParam().lines);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pairs, TriangleWorkingTest, ::testing::Values(
    WorkingCase{"smallest", {2, 1}, {
        "(x, y) = (2, 1): x > y, x − y = 1 is odd and gcd(2, 1) = 1, so the triple is primitive",
        "a = x² − y² = 2² − 1² = 4 − 1 = 3",
        "b = 2xy = 2 × 2 × 1 = 4",
        "c = x² + y² = 2² + 1² = 4 + 1 = 5",
        "a² + b² = 3² + 4² = 9 + 16 = 25 = 5² = c²",
        "angle = arctan(a / b) = arctan(3 / 4) = 36.87°"}},
    WorkingCase{"the_issues_example", {13, 4}, {
        "(x, y) = (13, 4): x > y, x − y = 9 is odd and gcd(13, 4) = 1, so the triple is primitive",
        "a = x² − y² = 13² − 4² = 169 − 16 = 153",
        "b = 2xy = 2 × 13 × 4 = 104",
        "c = x² + y² = 13² + 4² = 169 + 16 = 185",
        "a² + b² = 153² + 104² = 23409 + 10816 = 34225 = 185² = c²",
        "angle = arctan(a / b) = arctan(153 / 104) = 55.795°"}},
    WorkingCase{"legs_nearly_equal", {12, 5}, {
        "(x, y) = (12, 5): x > y, x − y = 7 is odd and gcd(12, 5) = 1, so the triple is primitive",
        "a = x² − y² = 12² − 5² = 144 − 25 = 119",
        "b = 2xy = 2 × 12 × 5 = 120",
        "c = x² + y² = 12² + 5² = 144 + 25 = 169",
        "a² + b² = 119² + 120² = 14161 + 14400 = 28561 = 169² = c²",
        "angle = arctan(a / b) = arctan(119 / 120) = 44.76°"}},
    WorkingCase{"a_far_longer_than_b", {9998, 1}, {
        "(x, y) = (9998, 1): x > y, x − y = 9997 is odd and gcd(9998, 1) = 1, so the triple is primitive",
        "a = x² − y² = 9998² − 1² = 99960004 − 1 = 99960003",
        "b = 2xy = 2 × 9998 × 1 = 19996",
        "c = x² + y² = 9998² + 1² = 99960004 + 1 = 99960005",
        "a² + b² = 99960003² + 19996² = 9992002199760009 + 399840016 = 9992002599600025 = 99960005² = c²",
        "angle = arctan(a / b) = arctan(99960003 / 19996) = 89.989°"}},
    WorkingCase{"the_last_pair_a_far_shorter", {9999, 9998}, {
        "(x, y) = (9999, 9998): x > y, x − y = 1 is odd and gcd(9999, 9998) = 1, so the triple is primitive",
        "a = x² − y² = 9999² − 9998² = 99980001 − 99960004 = 19997",
        "b = 2xy = 2 × 9999 × 9998 = 199940004",
        "c = x² + y² = 9999² + 9998² = 99980001 + 99960004 = 199940005",
        "a² + b² = 19997² + 199940004² = 399880009 + 39976005199520016 = 39976005599400025 = 199940005² = c²",
        "angle = arctan(a / b) = arctan(19997 / 199940004) = 0.006°"}},
    WorkingCase{"skipped_for_an_even_difference", {7, 3}, {
        "(x, y) = (7, 3): x > y, but x − y = 4 is even, so a, b and c are all even: the table skips it",
        "a = x² − y² = 7² − 3² = 49 − 9 = 40",
        "b = 2xy = 2 × 7 × 3 = 42",
        "c = x² + y² = 7² + 3² = 49 + 9 = 58",
        "a² + b² = 40² + 42² = 1600 + 1764 = 3364 = 58² = c²",
        "angle = arctan(a / b) = arctan(40 / 42) = 43.603°",
        "(a, b, c) = 2 × (20, 21, 29), the primitive triple (21, 20, 29) of (5, 2) with its legs the other way round"}},
    WorkingCase{"skipped_for_a_common_factor", {9, 6}, {
        "(x, y) = (9, 6): x > y and x − y = 3 is odd, but gcd(9, 6) = 3, so 3² = 9 divides a, b and c: the table skips it",
        "a = x² − y² = 9² − 6² = 81 − 36 = 45",
        "b = 2xy = 2 × 9 × 6 = 108",
        "c = x² + y² = 9² + 6² = 81 + 36 = 117",
        "a² + b² = 45² + 108² = 2025 + 11664 = 13689 = 117² = c²",
        "angle = arctan(a / b) = arctan(45 / 108) = 22.62°",
        "(a, b, c) = 9 × (5, 12, 13), the primitive triple (5, 12, 13) of (3, 2)"}}),
    CaseName{});
// clang-format on

TEST(PageText, IsTheHeadingAloneWithoutRows) {
    EXPECT_EQ(pageText({}), "X\tY\ta\tb\tc\tangle\n");
}

TEST(PageText, HasALineForEachRowInOrder) {
    // The second and third rows do not follow on from the first: pageText must write the rows it
    // is given, without filling gaps.
    const std::vector<RowTexts> rows{expected::FirstPageRow1, expected::FirstPageRow3,
                                     expected::LastPairRow};
    // Cells are separated by tabs and lines end in a bare line feed, the last one too, unlike the
    // CR LF of the CSV text.
    EXPECT_EQ(pageText(rows), "X\tY\ta\tb\tc\tangle\n"
                              "2\t1\t3\t4\t5\t36.87\n"
                              "4\t1\t15\t8\t17\t61.928\n"
                              "9999\t9998\t19997\t199940004\t199940005\t0.006\n");
}

struct CellCase {
    const char* name;
    int row;    // from 0
    int column; // from 0
    // Left, top, right and bottom in pixels, on a grid with a column every 100 and a row every 20.
    // Row 1, column 2 starts at 2 × 100 + 1 = 201 and 1 × 20 + 1 = 21, and ends at 298 and 40. The
    // last column ends one pixel sooner than that pattern gives, at 597 instead of 598.
    CellBounds bounds;
};

class CellBoundsTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellBoundsTest, LiesInsideItsGridLines) {
    EXPECT_EQ(cellBounds(GetParam().row, GetParam().column), GetParam().bounds);
}

// The corners catch an error in either direction: row 33 is the last of 34, so its top is 33 × 20
// + 1 = 661.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellBoundsTest,
    ::testing::Values(CellCase{"top_left", 0, 0, {1, 1, 98, 20}},
                      CellCase{"top_right", 0, 5, {501, 1, 597, 20}},
                      CellCase{"second_row_third_column", 1, 2, {201, 21, 298, 40}},
                      CellCase{"bottom_left", 33, 0, {1, 661, 98, 680}},
                      CellCase{"bottom_right_above_the_last_line", 33, 5, {501, 661, 597, 680}}),
    CaseName{});

struct CsvCase {
    const char* name;
    RowTexts row;
    std::string line; // the row's line, without its CR LF
};

class CsvTextTest : public ::testing::TestWithParam<CsvCase> {};

// A cell holding a comma, a quote or a line break is put in quotes, and a quote inside it is
// doubled: a"b becomes "a""b". A break within a cell stays as it was, a lone CR or LF, while the
// line itself ends in CR LF. An empty cell leaves nothing between its commas.
TEST_P(CsvTextTest, WritesTheHeadingThenTheRowByRfc4180) {
    const std::vector<RowTexts> rows = {GetParam().row};
    EXPECT_EQ(csvText(rows), "X,Y,a,b,c,angle\r\n" + GetParam().line + "\r\n");
}

// Numbers need no quotes; the rest guards the format against any text a cell might hold.
INSTANTIATE_TEST_SUITE_P(
    Rows, CsvTextTest,
    ::testing::Values(
        CsvCase{"numbers", {"2", "1", "3", "4", "5", "36.87"}, "2,1,3,4,5,36.87"},
        CsvCase{"blank_cells", {"2", "1", "", "", "5", ""}, "2,1,,,5,"},
        CsvCase{"comma_quoted", {"1,5", "1", "3", "4", "5", "6"}, "\"1,5\",1,3,4,5,6"},
        CsvCase{"quote_doubled", {"a\"b", "1", "3", "4", "5", "6"}, "\"a\"\"b\",1,3,4,5,6"},
        CsvCase{"line_break_quoted",
                {"a\nb", "1", "3", "4", "5", "c\rd"},
                "\"a\nb\",1,3,4,5,\"c\rd\""}),
    CaseName{});

TEST(CsvText, IsTheHeadingAloneWithoutRows) {
    EXPECT_EQ(csvText({}), "X,Y,a,b,c,angle\r\n");
}

TEST(Handout, TitleNamesTheFirstPair) {
    EXPECT_EQ(handoutTitle({13, 4}), "Primitive Pythagorean triples from x = 13, y = 4");
}

struct TickCase {
    const char* name;
    double low;
    double high;
    // Limits the steps across the range, not the ticks: 0 to 5'000'000 with 5 allows a step of
    // 1'000'000, which puts ticks at both ends and so makes six.
    int maxCount;
    std::vector<double> ticks;
};

class TickValuesTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(TickValuesTest, StepsByOneTwoOrFiveTimesAPowerOfTen) {
    // The doubles are compared exactly, which works because the ticks are whole numbers; a step
    // that gathered rounding errors would fail.
    EXPECT_EQ(plot::tickValues(GetParam().low, GetParam().high, GetParam().maxCount),
              GetParam().ticks);
}

// The expected step is the smallest 1, 2 or 5 times a power of ten that is not below the range
// divided by maxCount. For -40 to 1040 that is 1080 / 5 = 216, so 500. For 0.2 to 3.7 it would be
// 0.2, but steps stop at 1. Ticks are multiples of the step within the range, and an empty range
// has none.
INSTANTIATE_TEST_SUITE_P(
    Ranges, TickValuesTest,
    ::testing::Values(
        TickCase{"whole_square", -40, 1040, 5, {0, 500, 1000}},
        TickCase{"twos", 3, 11, 4, {4, 6, 8, 10}},
        TickCase{"never_below_one", 0.2, 3.7, 20, {1, 2, 3}},
        TickCase{"negative_side", -25, 5, 3, {-20, -10, 0}},
        TickCase{
            "large", 0, 5'000'000, 5, {0, 1'000'000, 2'000'000, 3'000'000, 4'000'000, 5'000'000}},
        TickCase{"far_from_zero_no_drift",
                 4'999'990,
                 5'000'000,
                 5,
                 {4'999'990, 4'999'992, 4'999'994, 4'999'996, 4'999'998, 5'000'000}},
        TickCase{"empty_range", 5, 5, 5, {}}),
    CaseName{});

TEST(PlotFrame, ZoomKeepsThePointUnderThePointerAndStopsAtItsLimits) {
    const plot::AreaSize area{400, 300};
    const plot::Frame all = plot::frameShowingAll(1000, area);
    // All of the square, 2 % to spare each way along the shorter side, and the wider side's room
    // to spare beyond the bound: no negative a on show.
    EXPECT_DOUBLE_EQ(all.areaPoint({500, 500}, area).y, 150);
    // Area y grows downwards while b grows upwards, so the point with b = 0 has the larger y. The
    // 1000 units take 300 / 1.04 pixels because the height shows 1040 units, 20 spare at each end.
    EXPECT_DOUBLE_EQ(all.areaPoint({1000, 0}, area).y - all.areaPoint({1000, 1000}, area).y,
                     300 / 1.04);
    // The spare 20 units put (-20, -20) in the bottom left corner. EXPECT_NEAR is needed for an
    // expected 0, where EXPECT_DOUBLE_EQ would reject even a tiny rounding error.
    EXPECT_NEAR(all.areaPoint({-20, -20}, area).x, 0, 1e-9);
    EXPECT_NEAR(all.areaPoint({-20, -20}, area).y, 300, 1e-9);
    // A tall area: no negative b on show.
    const plot::AreaSize tall{300, 400};
    // The width is now the shorter side and sets the scale: -20 to 1020 fill its 300 pixels, and
    // the spare height lies above the square.
    const plot::Frame allTall = plot::frameShowingAll(1000, tall);
    EXPECT_NEAR(allTall.areaPoint({-20, -20}, tall).x, 0, 1e-9);
    EXPECT_NEAR(allTall.areaPoint({-20, -20}, tall).y, 400, 1e-9);
    EXPECT_NEAR(allTall.areaPoint({1020, 1020}, tall).x, 300, 1e-9);

    // Well away from the middle, (200, 150), so that a zoom about the centre of the area would
    // fail.
    const plot::AreaPoint pointer{37, 251};
    const plot::PlanePoint held = all.planePoint(pointer, area);
    const plot::Frame closer = plot::zoomedAbout(all, 3, pointer, area, 1000);
    EXPECT_DOUBLE_EQ(closer.unitsPerPixel, all.unitsPerPixel / 3);
    EXPECT_NEAR(closer.planePoint(pointer, area).a, held.a, 1e-9);
    EXPECT_NEAR(closer.planePoint(pointer, area).b, held.b, 1e-9);

    // Both extreme factors are cut to a limit: zooming in stops at LargestPixelsPerUnit, zooming
    // out at four times the units per pixel of the full view.
    EXPECT_DOUBLE_EQ(plot::zoomedAbout(all, 1e9, pointer, area, 1000).unitsPerPixel,
                     1 / plot::LargestPixelsPerUnit);
    EXPECT_DOUBLE_EQ(plot::zoomedAbout(all, 1e-9, pointer, area, 1000).unitsPerPixel,
                     all.unitsPerPixel * 4);

    // A drag carries the plane with the pointer.
    const plot::Frame moved = plot::dragged(all, 10, -20);
    // The point held under (37, 251) must now be at (47, 231).
    EXPECT_NEAR(moved.areaPoint(held, area).x, pointer.x + 10, 1e-9);
    EXPECT_NEAR(moved.areaPoint(held, area).y, pointer.y - 20, 1e-9);
}

// A triple counts at (a, b) and at (b, a), and the result says which of the two was nearer.
TEST(PlotFrame, TheNearestPointIsFoundAtItsMirrorTooAndOnlyWithinReach) {
    const std::vector<TriplePoint> points = {{3, 4, {2, 1}}, {5, 12, {3, 2}}, {15, 8, {4, 1}}};
    const auto nearest = [&points](double a, double b, double reach) {
        return plot::nearestPoint(points, {a, b}, reach);
    };
    // ASSERT guards the next lines, as reading through an empty optional is undefined. (3.2, 4.1)
    // is about 0.22 from (3, 4), while the mirror (4, 3) is about 1.36 away, beyond the reach.
    ASSERT_TRUE(nearest(3.2, 4.1, 1).has_value());
    EXPECT_EQ(nearest(3.2, 4.1, 1)->index, 0U);
    EXPECT_FALSE(nearest(3.2, 4.1, 1)->mirrored);
    // (12, 5.5) is 0.5 from (12, 5), the mirror of the second point (5, 12), so the index stays
    // that of the point itself.
    ASSERT_TRUE(nearest(12, 5.5, 1).has_value());
    EXPECT_EQ(nearest(12, 5.5, 1)->index, 1U);
    EXPECT_TRUE(nearest(12, 5.5, 1)->mirrored);
    EXPECT_FALSE(nearest(50, 50, 10).has_value());
    // Without points there is no result, even at a place where a triple would lie.
    EXPECT_FALSE(plot::nearestPoint({}, {3, 4}, 10).has_value());
}

} // namespace
} // namespace velmora::testing

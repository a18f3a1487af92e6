// Worksheets made from a page: the blank cells by column or at random, shuffled rows, the same
// sheet again from its version, and a pupil's answers checked.

#include "presentation/worksheet.h"
#include "search/page_run.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

WorksheetOptions atRandom(std::uint32_t version, bool shuffled = false,
                          BlankColumns columns = AllColumns) {
    return {columns, true, shuffled, version};
}

Handout pageFrom(GeneratorPair first) {
    return pageHandout(first);
}

TEST(Worksheet, LeavesTheTickedColumnsBlankInEveryRow) {
    const Handout page = pageFrom({13, 4});
    BlankColumns columns;
    columns.set(2).set(5);
    const Worksheet sheet = makeWorksheet(page, {columns, false, false, 4821});
    EXPECT_EQ(sheet.answers, page.rows);
    EXPECT_EQ(handoutTitle(sheet.first), "Primitive Pythagorean triples from x = 13, y = 4");
    const std::vector<RowTexts> rows = exerciseRows(sheet);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(sheet.blanks[row].to_ulong(), columns.to_ulong());
        EXPECT_EQ(rows[row][2], "");
        EXPECT_EQ(rows[row][5], "");
        EXPECT_EQ(rows[row][3], page.rows[row][3]);
    }
}

// At random: one or two cells a row (or x and y together), the same for the same version and
// different for another; every row keeps enough to find the rest.
TEST(Worksheet, RandomCellsComeBackWithTheirVersion) {
    const Handout page = pageFrom({2, 1});
    const Worksheet first = makeWorksheet(page, atRandom(4821));
    const Worksheet again = makeWorksheet(page, atRandom(4821));
    const Worksheet other = makeWorksheet(page, atRandom(4822));
    EXPECT_EQ(first.blanks, again.blanks);
    EXPECT_NE(first.blanks, other.blanks);
    std::set<unsigned long> kinds;
    for (const BlankCells& blank : first.blanks) {
        EXPECT_GE(blank.count(), 1u);
        EXPECT_LE(blank.count(), 2u);
        // x and y go together, and then a, b and c stay.
        EXPECT_EQ(blank.test(0), blank.test(1));
        if (blank.test(0)) {
            EXPECT_FALSE(blank.test(2) || blank.test(3) || blank.test(4));
        }
        kinds.insert(blank.to_ulong());
    }
    EXPECT_GE(kinds.size(), 4u);
}

// Shuffled: the same rows in another order, the same order for the same version; the order
// drawn is fixed here, so that a sheet printed on one platform is the sheet on every other.
TEST(Worksheet, ShuffledRowsAreThePagesRowsInTheVersionsOrder) {
    const Handout page = pageFrom({2, 1});
    const Worksheet sheet = makeWorksheet(page, atRandom(1000, true));
    EXPECT_NE(sheet.answers, page.rows);
    std::vector<RowTexts> sorted = sheet.answers;
    std::vector<RowTexts> original = page.rows;
    std::sort(sorted.begin(), sorted.end());
    std::sort(original.begin(), original.end());
    EXPECT_EQ(sorted, original);
    EXPECT_EQ(makeWorksheet(page, atRandom(1000, true)).answers, sheet.answers);
    EXPECT_EQ(sheet.answers.front()[0] + "," + sheet.answers.front()[1], "10,9")
        << "the draw changed: printed versions would no longer match";
}

TEST(Worksheet, VersionsHaveFourDigits) {
    for (const std::uint64_t any : {0ull, 8999ull, 9000ull, 1765000000000ull}) {
        const std::uint32_t version = versionFrom(any);
        EXPECT_GE(version, FirstVersion);
        EXPECT_LE(version, LastVersion);
    }
}

// Narrowed at random: each row's blanks come from the chosen columns only, and every column chosen
// is drawn somewhere on a page (a column no two-cell pattern covers, as x without y, alone).
class RandomAmong : public ::testing::TestWithParam<unsigned long> {};

TEST_P(RandomAmong, DrawsOnlyTheChosenColumns) {
    const BlankColumns columns(GetParam());
    const Worksheet sheet = makeWorksheet(pageFrom({13, 4}), atRandom(9592, false, columns));
    BlankColumns drawn;
    for (const BlankCells& blank : sheet.blanks) {
        EXPECT_TRUE(blank.any());
        EXPECT_TRUE((blank & ~columns).none()) << blank << " outside " << columns;
        drawn |= blank;
    }
    EXPECT_EQ(drawn, columns);
}

INSTANTIATE_TEST_SUITE_P(Columns, RandomAmong,
                         ::testing::Values(0b011100ul, // a, b and c: no trigonometry
                                           0b100000ul, // the angle alone
                                           0b000001ul, // x without y
                                           0b000011ul, // x and y
                                           0b110100ul, // a, c and the angle
                                           0b111111ul));

// A sheet at random from every column draws as sheets did before the columns could be chosen:
// a version printed then still names the same cells.
TEST(Worksheet, EveryColumnAtRandomDrawsAsPrintedSheetsDid) {
    const Worksheet sheet = makeWorksheet(pageFrom({2, 1}), atRandom(4821));
    std::vector<unsigned long> firstRows;
    for (std::size_t row = 0; row < 6; ++row) {
        firstRows.push_back(sheet.blanks[row].to_ulong());
    }
    EXPECT_EQ(firstRows, (std::vector<unsigned long>{0b000100, 0b000011, 0b010000, 0b000011,
                                                     0b011000, 0b110000}));
}

// Fewer rows: the page's first ones, shuffled among themselves.
TEST(Worksheet, FewerRowsAreThePagesFirst) {
    const Handout page = pageFrom({13, 4});
    for (const std::size_t count : OfferedRowCounts) {
        WorksheetOptions options = atRandom(2024, true);
        options.rowCount = count;
        const Worksheet sheet = makeWorksheet(page, options);
        ASSERT_EQ(sheet.answers.size(), count);
        EXPECT_EQ(sheet.blanks.size(), count);
        std::vector<RowTexts> sorted = sheet.answers;
        std::vector<RowTexts> first(page.rows.begin(),
                                    page.rows.begin() + static_cast<std::ptrdiff_t>(count));
        std::sort(sorted.begin(), sorted.end());
        std::sort(first.begin(), first.end());
        EXPECT_EQ(sorted, first);
    }
}

// A class set: the same choices, versions counted on (past 9999 from 1000), and at random
// every sheet different from its neighbour.
TEST(Worksheet, AClassSetHasAVersionForEachSheet) {
    const std::vector<WorksheetOptions> set = classSet(atRandom(9998, true), 4);
    ASSERT_EQ(set.size(), 4u);
    EXPECT_EQ(set[0].version, 9998u);
    EXPECT_EQ(set[1].version, 9999u);
    EXPECT_EQ(set[2].version, FirstVersion);
    EXPECT_EQ(set[3].version, FirstVersion + 1);
    const Handout page = pageFrom({13, 4});
    for (std::size_t sheet = 1; sheet < set.size(); ++sheet) {
        EXPECT_EQ(set[sheet].columns, set[0].columns);
        EXPECT_TRUE(set[sheet].shuffleRows);
        EXPECT_NE(makeWorksheet(page, set[sheet]).blanks,
                  makeWorksheet(page, set[sheet - 1]).blanks);
    }
    EXPECT_TRUE(classSet(atRandom(1000), 0).empty());
}

struct Typed {
    std::string typed;
    int column;
    CellCheck check;
};

class CheckCell : public ::testing::TestWithParam<Typed> {};

// The rows checked: (2, 1) with its angle 36.8699 degrees, (16, 15) with 3.6952.
const RowTexts Row21 = {"2", "1", "3", "4", "5", "36.87"};
const RowTexts Row1615 = {"16", "15", "31", "480", "481", "3.695"};

TEST_P(CheckCell, SaysRightWrongOrWhy) {
    const Typed& typed = GetParam();
    const RowTexts& row = typed.column < 0 ? Row1615 : Row21;
    const int column = typed.column < 0 ? 5 : typed.column;
    EXPECT_EQ(checkCell(typed.typed, row, column), typed.check) << typed.typed;
}

// A column of -1 is the angle of (16, 15), whose printed 3.695 rounds to 3.70, not 3.69.
INSTANTIATE_TEST_SUITE_P(
    Answers, CheckCell,
    ::testing::Values(Typed{"3", 2, CellCheck::Right}, Typed{" 003 ", 2, CellCheck::Right},
                      Typed{"4", 2, CellCheck::Wrong}, Typed{"3.0", 2, CellCheck::NotAWholeNumber},
                      Typed{"-3", 2, CellCheck::NotAWholeNumber},
                      Typed{"abc", 3, CellCheck::NotANumber}, Typed{"1x", 2, CellCheck::NotANumber},
                      Typed{"+", 2, CellCheck::NotANumber}, Typed{"", 3, CellCheck::Empty},
                      Typed{"   ", 4, CellCheck::Empty}, Typed{"36.87", 5, CellCheck::Right},
                      Typed{"36,87", 5, CellCheck::Right}, Typed{"36.870", 5, CellCheck::Right},
                      Typed{"36.8699", 5, CellCheck::Right}, Typed{"36.86", 5, CellCheck::Wrong},
                      Typed{"36.88", 5, CellCheck::Wrong}, Typed{"36.869", 5, CellCheck::Wrong},
                      Typed{"36.9", 5, CellCheck::TooFewDecimals},
                      Typed{"37", 5, CellCheck::TooFewDecimals},
                      Typed{"36.8.7", 5, CellCheck::NotANumber},
                      Typed{"abc", 5, CellCheck::NotANumber}, Typed{"3.70", -1, CellCheck::Right},
                      Typed{"3,70", -1, CellCheck::Right}, Typed{"3.695", -1, CellCheck::Right},
                      Typed{"3.69", -1, CellCheck::Wrong}, Typed{"3.6952", -1, CellCheck::Right},
                      Typed{"3.6953", -1, CellCheck::Wrong}));

struct HintCase {
    int column;
    std::string hint;
};

class CheckHint : public ::testing::TestWithParam<HintCase> {};

// The row (14, 5): a = 171, b = 140, c = 221.
TEST_P(CheckHint, WorksTheCellOutWithTheRowsNumbers) {
    const RowTexts row = {"14", "5", "171", "140", "221", "50.692"};
    EXPECT_EQ(englishText(checkHint(row, GetParam().column)), GetParam().hint);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, CheckHint,
    ::testing::Values(HintCase{0, "x = \u221a((c + a) / 2) = \u221a((221 + 171) / 2)"},
                      HintCase{1, "y = \u221a((c \u2212 a) / 2) = \u221a((221 \u2212 171) / 2)"},
                      HintCase{2, "a = x\u00b2 \u2212 y\u00b2 = 14\u00b2 \u2212 5\u00b2"},
                      HintCase{3, "b = 2xy = 2 \u00d7 14 \u00d7 5"},
                      HintCase{4, "c = x\u00b2 + y\u00b2 = 14\u00b2 + 5\u00b2"},
                      HintCase{5, "angle = arctan(a / b) = arctan(171 / 140)"}));

// What to type, said to fit the column.
TEST(CheckText, NotANumberSaysWhatTheColumnTakes) {
    EXPECT_EQ(checkText(CellCheck::NotANumber, 2), "not a number: type digits only");
    EXPECT_EQ(checkText(CellCheck::NotANumber, 5), "not a number: type digits and a decimal point");
}

} // namespace
} // namespace velmora::testing

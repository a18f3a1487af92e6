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

Handout pageFrom(GeneratorPair first) {
    const Page page = runPage(first);
    Handout handout{first, {}};
    for (const TripleRow& row : page.rows()) {
        handout.rows.push_back(formatRow(row));
    }
    return handout;
}

TEST(Worksheet, LeavesTheTickedColumnsBlankInEveryRow) {
    const Handout page = pageFrom({13, 4});
    BlankColumns columns;
    columns.set(2).set(5);
    const Worksheet sheet = makeWorksheet(page, {columns, false, false, 4821});
    EXPECT_EQ(sheet.answers, page.rows);
    EXPECT_EQ(handoutTitle(sheet.first), "Primitive Pythagorean triples from X = 13, Y = 4");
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
    const Worksheet first = makeWorksheet(page, {{}, true, false, 4821});
    const Worksheet again = makeWorksheet(page, {{}, true, false, 4821});
    const Worksheet other = makeWorksheet(page, {{}, true, false, 4822});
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
    const Worksheet sheet = makeWorksheet(page, {{}, true, true, 1000});
    EXPECT_NE(sheet.answers, page.rows);
    std::vector<RowTexts> sorted = sheet.answers;
    std::vector<RowTexts> original = page.rows;
    std::sort(sorted.begin(), sorted.end());
    std::sort(original.begin(), original.end());
    EXPECT_EQ(sorted, original);
    EXPECT_EQ(makeWorksheet(page, {{}, true, true, 1000}).answers, sheet.answers);
    EXPECT_EQ(sheet.answers.front()[0] + "," + sheet.answers.front()[1], "10,9")
        << "the draw changed: printed versions would no longer match";
}

TEST(Worksheet, VersionsHaveFourDigits) {
    for (const std::uint64_t any : {0ull, 8999ull, 9000ull, 1765000000000ull}) {
        const std::uint32_t version = versionFrom(any);
        EXPECT_GE(version, FirstVersion);
        EXPECT_LE(version, LastVersion);
    }
    EXPECT_EQ(versionText(4821), "version 4821");
}

struct Typed {
    std::string typed;
    std::string answer;
    int column;
    CellCheck check;
};

class CheckCell : public ::testing::TestWithParam<Typed> {};

TEST_P(CheckCell, SaysRightWrongOrWhy) {
    const Typed& typed = GetParam();
    EXPECT_EQ(checkCell(typed.typed, typed.answer, typed.column), typed.check) << typed.typed;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CheckCell,
    ::testing::Values(
        Typed{"15", "15", 2, CellCheck::Right}, Typed{" 015 ", "15", 2, CellCheck::Right},
        Typed{"16", "15", 2, CellCheck::Wrong}, Typed{"15.0", "15", 2, CellCheck::NotAWholeNumber},
        Typed{"-15", "15", 2, CellCheck::NotAWholeNumber}, Typed{"", "15", 3, CellCheck::Empty},
        Typed{"0", "0", 3, CellCheck::Right}, Typed{"36.87", "36.87", 5, CellCheck::Right},
        Typed{"36,87", "36.87", 5, CellCheck::Right}, Typed{"71.08", "71.075", 5, CellCheck::Right},
        Typed{"71.075", "71.075", 5, CellCheck::Right}, Typed{"71", "71.075", 5, CellCheck::Wrong},
        Typed{"36.8", "36.87", 5, CellCheck::Wrong},
        Typed{"36.8.7", "36.87", 5, CellCheck::NotANumber},
        Typed{"abc", "36.87", 5, CellCheck::NotANumber}));

} // namespace
} // namespace velmora::testing

// The printed lines are written by hand for speed: each must be the line Save page's CSV writer and
// the table's texts make of the same row.

#include "presentation/csv.h"
#include "presentation/row_text.h"
#include "printing/row_text_pipeline.h"
#include "search/page_run.h"

#include <array>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

std::string printedLine(const TripleRow& row, RowFormat format) {
    std::array<char, MaxRowTextLength + 1> line{};
    char* const end = writePrintedLine(line.data(), row, format);
    return {line.data(), end};
}

std::string tabSeparated(const RowTexts& cells) {
    std::string line;
    for (const std::string& cell : cells) {
        line += line.empty() ? "" : "\t";
        line += cell;
    }
    return line + "\n";
}

// The rows of the first pages, the last page's and rows of pairs drawn from the whole range.
std::vector<TripleRow> sampleRows() {
    std::vector<TripleRow> rows;
    GeneratorPair start = DefaultPair;
    for (int page = 0; page < 5; ++page) {
        const Page run = runPage(start);
        rows.insert(rows.end(), run.rows().begin(), run.rows().end());
        start = run.next;
    }
    const Page last = runPage({MaxX, 1});
    rows.insert(rows.end(), last.rows().begin(), last.rows().end());
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::uint32_t> anyX(2, MaxX);
    for (int drawn = 0; drawn < 2000; ++drawn) {
        const std::uint32_t x = anyX(random);
        const std::uint32_t y = std::uniform_int_distribution<std::uint32_t>(1, x - 1)(random);
        rows.push_back(tripleOf({x, y}));
    }
    return rows;
}

TEST(PrintedLine, IsTheCsvLineOfTheTablesTexts) {
    for (const TripleRow& row : sampleRows()) {
        ASSERT_EQ(printedLine(row, RowFormat::Csv), csvLine(formatRow(row)))
            << "(" << row.x << ", " << row.y << ")";
    }
}

TEST(PrintedLine, IsTheTabSeparatedLineOfTheTablesTexts) {
    for (const TripleRow& row : sampleRows()) {
        ASSERT_EQ(printedLine(row, RowFormat::Tsv), tabSeparated(formatRow(row)))
            << "(" << row.x << ", " << row.y << ")";
    }
}

} // namespace
} // namespace velmora::testing

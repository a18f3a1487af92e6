// Worksheets as a web page, read back with an XML reader: the sheets, or apart their answers,
// each under its heading, every table's column headings and rows, a sheet's blank cells empty
// and the same cells filled and strong in its answers, its formulas in MathML, and a link to its
// check only for a web address, which no quote or bracket in it can break out of.

#include "documents/worksheet_html.h"
#include "presentation/handout.h"
#include "presentation/sheet_code.h"
#include "tests/support/case_name.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

struct Cell {
    std::string text;
    bool strong = false;
};

// What the page holds, as a reader meets it.
struct ReadPage {
    std::string language;
    std::vector<std::string> headings;                     // the h1s, in order
    std::vector<std::vector<std::string>> columnHeadings;  // each table's
    std::vector<std::vector<std::vector<Cell>>> tableRows; // each table's body
    std::vector<std::string> links;
    int formulas = 0;
    bool wellFormed = false;
};

ReadPage readPage(const QByteArray& html) {
    ReadPage page;
    QXmlStreamReader reader(html);
    QString strongText;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = reader.name();
        if (name == QLatin1String("html")) {
            page.language =
                reader.attributes().value(QLatin1String("lang")).toString().toStdString();
        } else if (name == QLatin1String("h1")) {
            page.headings.push_back(reader.readElementText().toStdString());
        } else if (name == QLatin1String("table")) {
            page.columnHeadings.emplace_back();
            page.tableRows.emplace_back();
        } else if (name == QLatin1String("th")) {
            page.columnHeadings.back().push_back(reader.readElementText().toStdString());
        } else if (name == QLatin1String("tr") && !page.columnHeadings.back().empty()) {
            page.tableRows.back().emplace_back();
        } else if (name == QLatin1String("td")) {
            const bool strong = reader.readNext() == QXmlStreamReader::StartElement &&
                                reader.name() == QLatin1String("strong");
            const QString text =
                strong ? reader.readElementText()
                       : (reader.isCharacters() ? reader.text().toString() : QString());
            page.tableRows.back().back().push_back({text.toStdString(), strong});
        } else if (name == QLatin1String("a")) {
            page.links.push_back(
                reader.attributes().value(QLatin1String("href")).toString().toStdString());
        } else if (name == QLatin1String("math")) {
            ++page.formulas;
        }
    }
    page.wellFormed = !reader.hasError();
    return page;
}

std::vector<Worksheet> classOf(std::size_t count) {
    WorksheetOptions options;
    options.randomCells = true;
    options.version = 1234;
    options.rowCount = 5;
    const Handout handout = pageHandout({13, 4});
    std::vector<Worksheet> sheets;
    for (const WorksheetOptions& each : classSet(options, count)) {
        sheets.push_back(makeWorksheet(handout, each));
    }
    return sheets;
}

class WorksheetHtmlTest : public ::testing::TestWithParam<bool> {};

// The sheet's page, or its answers' page: the table's headings and rows, the blank cells empty
// in one and filled and strong in the other; the formulas and the link only on the sheet.
TEST_P(WorksheetHtmlTest, ASheetsTableHasItsBlanksAndItsAnswersFillThem) {
    const bool answers = GetParam();
    const std::vector<Worksheet> sheets = classOf(1);
    const ReadPage page =
        readPage(worksheetHtml(sheets, "https://school.example/velmora/", answers));
    ASSERT_TRUE(page.wellFormed);
    EXPECT_EQ(page.language, "en");
    EXPECT_EQ(page.headings,
              (std::vector<std::string>{answers ? "Answers" : handoutTitle({13, 4})}));
    ASSERT_EQ(page.tableRows.size(), 1U);
    const Worksheet& sheet = sheets.front();
    EXPECT_EQ(page.columnHeadings.front(),
              (std::vector<std::string>{"X", "Y", "a", "b", "c", "angle"}));
    ASSERT_EQ(page.tableRows.front().size(), sheet.answers.size());
    for (std::size_t row = 0; row < sheet.answers.size(); ++row) {
        ASSERT_EQ(page.tableRows.front()[row].size(), std::size_t{ColumnCount});
        for (std::size_t column = 0; column < ColumnCount; ++column) {
            const Cell& cell = page.tableRows.front()[row][column];
            const bool blank = sheet.blanks[row][column];
            EXPECT_EQ(cell.text, blank && !answers ? "" : sheet.answers[row][column])
                << row << " " << column;
            EXPECT_EQ(cell.strong, blank && answers) << row << " " << column;
        }
    }
    EXPECT_EQ(page.formulas, answers ? 0 : 4);
    EXPECT_EQ(page.links.size(), answers ? 0U : 1U);
}

INSTANTIATE_TEST_SUITE_P(SheetOrAnswers, WorksheetHtmlTest, ::testing::Bool());

// A class set: every sheet under its title, with its own code; the answers in the same order.
TEST(WorksheetHtmlSetTest, AClassSetHasEverySheetInTurn) {
    const std::vector<Worksheet> sheets = classOf(3);
    for (const bool answers : {false, true}) {
        const ReadPage page = readPage(worksheetHtml(sheets, {}, answers));
        ASSERT_TRUE(page.wellFormed);
        EXPECT_EQ(page.headings.size(), 3U);
        EXPECT_EQ(page.tableRows.size(), 3U);
        for (std::size_t sheet = 0; sheet < 3; ++sheet) {
            EXPECT_EQ(page.tableRows[sheet].front().front().text, sheets[sheet].answers[0][0]);
        }
        EXPECT_TRUE(page.links.empty());
    }
}

struct SiteCase {
    const char* name;
    std::string site;
    bool linked;
};

class WorksheetHtmlSiteTest : public ::testing::TestWithParam<SiteCase> {};

TEST_P(WorksheetHtmlSiteTest, OnlyAWebAddressBecomesALinkAndItStaysWhole) {
    const std::vector<Worksheet> sheets = classOf(1);
    const QByteArray html = worksheetHtml(sheets, GetParam().site, false);
    const ReadPage page = readPage(html);
    ASSERT_TRUE(page.wellFormed);
    const std::string link =
        GetParam().site + "?check=" + *sheetCode({13, 4}, sheets.front().options);
    EXPECT_EQ(page.links,
              GetParam().linked ? std::vector<std::string>{link} : std::vector<std::string>{});
    EXPECT_FALSE(html.contains("<script"));
}

INSTANTIATE_TEST_SUITE_P(
    Sites, WorksheetHtmlSiteTest,
    ::testing::Values(SiteCase{"https", "https://school.example/velmora/", true},
                      SiteCase{"plain_http", "http://192.168.1.5/velmora/", true},
                      SiteCase{"quotes_and_brackets", "https://x.example/\"><script>a()</script>/",
                               true},
                      SiteCase{"a_script_address", "javascript:alert(1)//", false},
                      SiteCase{"a_file", "file:///etc/", false}),
    CaseName{});

} // namespace
} // namespace velmora::testing

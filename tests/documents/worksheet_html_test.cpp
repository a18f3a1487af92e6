// A worksheet as a web page, read back with an XML reader: its sections and headings in the
// set's order, every table's column headings and rows, a sheet's blank cells empty and the same
// cells filled and strong in its answers, its formulas in MathML, and a link to its check only
// for a web address, which no quote or bracket in it can break out of.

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

TEST(WorksheetHtmlTest, EachTableHasItsHeadingsRowsAndBlanksAndItsAnswersFillThem) {
    const std::vector<Worksheet> sheets = classOf(1);
    const ReadPage page = readPage(
        worksheetHtml(sheets, "https://school.example/velmora/", SetOrder::EachWithItsAnswers));
    ASSERT_TRUE(page.wellFormed);
    EXPECT_EQ(page.language, "en");
    EXPECT_EQ(page.headings, (std::vector<std::string>{handoutTitle({13, 4}), "Answers"}));
    ASSERT_EQ(page.tableRows.size(), 2U);
    const Worksheet& sheet = sheets.front();
    for (std::size_t table = 0; table < 2; ++table) {
        EXPECT_EQ(page.columnHeadings[table],
                  (std::vector<std::string>{"X", "Y", "a", "b", "c", "angle"}));
        ASSERT_EQ(page.tableRows[table].size(), sheet.answers.size());
        for (std::size_t row = 0; row < sheet.answers.size(); ++row) {
            ASSERT_EQ(page.tableRows[table][row].size(), std::size_t{ColumnCount});
            for (std::size_t column = 0; column < ColumnCount; ++column) {
                const Cell& cell = page.tableRows[table][row][column];
                const bool blank = sheet.blanks[row][column];
                const bool answers = table == 1;
                EXPECT_EQ(cell.text, blank && !answers ? "" : sheet.answers[row][column])
                    << table << " " << row << " " << column;
                EXPECT_EQ(cell.strong, blank && answers) << table << " " << row << " " << column;
            }
        }
    }
    EXPECT_EQ(page.formulas, 4);
    EXPECT_EQ(page.links, (std::vector<std::string>{"https://school.example/velmora/?check=" +
                                                    *sheetCode({13, 4}, sheet.options)}));
}

struct OrderCase {
    const char* name;
    SetOrder order;
    std::vector<std::string> headings; // "sheet" for a sheet's title
};

class WorksheetHtmlOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(WorksheetHtmlOrderTest, AClassSetsSectionsComeInTheOrderAskedFor) {
    const ReadPage page = readPage(worksheetHtml(classOf(2), {}, GetParam().order));
    ASSERT_TRUE(page.wellFormed);
    std::vector<std::string> expected;
    for (const std::string& heading : GetParam().headings) {
        expected.push_back(heading == "sheet" ? handoutTitle({13, 4}) : heading);
    }
    EXPECT_EQ(page.headings, expected);
    EXPECT_TRUE(page.links.empty());
}

INSTANTIATE_TEST_SUITE_P(Orders, WorksheetHtmlOrderTest,
                         ::testing::Values(OrderCase{"each_with_its_answers",
                                                     SetOrder::EachWithItsAnswers,
                                                     {"sheet", "Answers", "sheet", "Answers"}},
                                           OrderCase{"sheets_then_answers",
                                                     SetOrder::SheetsThenAnswers,
                                                     {"sheet", "sheet", "Answers", "Answers"}}),
                         CaseName{});

struct SiteCase {
    const char* name;
    std::string site;
    bool linked;
};

class WorksheetHtmlSiteTest : public ::testing::TestWithParam<SiteCase> {};

TEST_P(WorksheetHtmlSiteTest, OnlyAWebAddressBecomesALinkAndItStaysWhole) {
    const std::vector<Worksheet> sheets = classOf(1);
    const QByteArray html = worksheetHtml(sheets, GetParam().site, SetOrder::EachWithItsAnswers);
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

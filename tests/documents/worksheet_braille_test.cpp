// Worksheets in braille, read back as an embosser and a braille reader take them: every line at
// most 40 cells and every page at most 25 lines, in six-dot braille ASCII; and each page's
// paragraphs translated back by liblouis itself give the sheet's text, in every language that
// has braille, for each way of leaving cells blank and for the answers.

#include "documents/worksheet_braille.h"
#include "presentation/handout.h"
#include "presentation/sheet_code.h"
#include "tests/support/case_name.h"
#include "text/translatable.h"
#include "translations/program_language.h"
#include "translations/translated_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>
#include <liblouis.h>
#include <memory>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

constexpr std::string_view BrailleAscii =
    " A1B'K2L@CIF/MSP\"E3H9O6R^DJG>NTQ,*5<-U8V.%[$+X!&;:4\\0Z7(_?W]#Y)=";

struct BrailleCase {
    const char* name;
    const char* language;
    WorksheetOptions options;
    bool answers;
};

WorksheetOptions blankColumns(unsigned columns) {
    WorksheetOptions options;
    options.columns = BlankColumns{columns};
    return options;
}

WorksheetOptions atRandom(unsigned columns, std::uint32_t version) {
    WorksheetOptions options = blankColumns(columns);
    options.randomCells = true;
    options.shuffleRows = true;
    options.version = version;
    return options;
}

// Columns: x 1, y 2, a 4, b 8, c 16, the angle 32.
const BrailleCase Cases[] = {
    {"english_a_blank", "en", blankColumns(4), false},
    {"english_x_and_y_blank", "en", blankColumns(3), false},
    {"english_at_random", "en", atRandom(60, 4321), false},
    {"english_answers", "en", atRandom(60, 4321), true},
    {"german_a_blank", "de", blankColumns(4), false},
    {"german_at_random", "de", atRandom(60, 1234), false},
    {"german_answers", "de", atRandom(60, 1234), true},
    {"french_angle_blank", "fr", blankColumns(32), false},
    {"french_at_random", "fr", atRandom(60, 9876), false},
    {"french_answers", "fr", atRandom(60, 9876), true},
};

class WorksheetBrailleTest : public ::testing::TestWithParam<BrailleCase> {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "worksheet_braille_test";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QCoreApplication>(argc, argv);
    }
    static void TearDownTestSuite() { application_.reset(); }

private:
    static inline std::unique_ptr<QCoreApplication> application_;
};

// The file's pages, each its lines: a form feed ends a page, a carriage return and line feed a
// line.
std::vector<std::vector<std::string>> pagesOf(const QByteArray& file) {
    std::vector<std::vector<std::string>> pages;
    for (const QByteArray& page : file.split('\f')) {
        if (page.isEmpty()) {
            continue;
        }
        pages.emplace_back();
        for (const QByteArray& line : page.split('\n')) {
            if (!line.isEmpty()) {
                EXPECT_TRUE(line.endsWith('\r'));
                pages.back().push_back(line.chopped(1).toStdString());
            }
        }
    }
    return pages;
}

// A paragraph's braille translated back by liblouis.
std::string backTranslated(const std::string& braille, std::string_view tables) {
    std::vector<widechar> dots;
    for (const char cell : braille) {
        const std::size_t bits = BrailleAscii.find(cell);
        EXPECT_NE(bits, std::string_view::npos) << cell;
        dots.push_back(static_cast<widechar>(LOU_DOTS | bits));
    }
    std::vector<widechar> out(dots.size() * 4 + 16);
    int inLength = static_cast<int>(dots.size());
    int outLength = static_cast<int>(out.size());
    const std::string tableList(tables);
    EXPECT_NE(lou_backTranslateString(tableList.c_str(), dots.data(), &inLength, out.data(),
                                      &outLength, nullptr, nullptr, dotsIO),
              0);
    std::u32string back;
    for (int index = 0; index < outLength; ++index) {
        back.push_back(static_cast<char32_t>(out[static_cast<std::size_t>(index)]));
    }
    return QString::fromUcs4(back.data(), static_cast<qsizetype>(back.size())).toStdString();
}

// Text as braille keeps it: without capitals (German braille marks none), one space for any run
// of them, a dash for a hyphen or a minus.
std::string comparable(const QString& line) {
    QString folded = line.toLower().simplified();
    folded.replace(QChar(0x2013), u'-').replace(QChar(0x2212), u'-');
    return folded.toStdString();
}

// The sheet's text, paragraph by paragraph, as its braille is to read.
std::vector<std::string> sheetText(const Worksheet& sheet, bool answers,
                                   std::string_view language) {
    std::vector<QString> lines;
    lines.push_back(answers ? translatedCore(WorksheetContext, AnswersHeading)
                            : translatedCore(WorksheetContext, HandoutTitlePattern)
                                  .arg(sheet.first.x)
                                  .arg(sheet.first.y));
    lines.push_back(translatedCore(WorksheetContext, SheetCodePattern)
                        .arg(qtText(*sheetCode(sheet.first, sheet.options))));
    if (!answers) {
        lines.push_back(translatedCore(WorksheetContext, WorksheetNameLine)
                            .remove(QRegularExpression(QStringLiteral("_+"))));
        lines.push_back(translatedCore(WorksheetContext, WorksheetInstructions));
        const QString square = language == "fr" ? QStringLiteral("^2") : QStringLiteral("\u00b2");
        lines.push_back(QStringLiteral("a = x%1 - y%1").arg(square));
        lines.push_back(QStringLiteral("b = 2xy"));
        lines.push_back(QStringLiteral("c = x%1 + y%1").arg(square));
        lines.push_back(QStringLiteral("a%1 + b%1 = c%1").arg(square));
    }
    const QString angle = translatedCore(HeadingsContext, ColumnHeadings[5]);
    for (std::size_t row = 0; row < sheet.answers.size(); ++row) {
        QString line = QStringLiteral("%1.").arg(row + 1);
        for (std::size_t column = 0; column < ColumnCount; ++column) {
            const QString heading = column == 5 ? angle : qtText(ColumnHeadings[column]);
            const bool blank = !answers && sheet.blanks[row][column];
            line += QStringLiteral("%1 %2 %3")
                        .arg(column == 0 ? QString() : QStringLiteral(","), heading,
                             blank ? QStringLiteral("?") : qtText(sheet.answers[row][column]));
        }
        lines.push_back(line);
    }
    std::vector<std::string> comparableLines;
    for (const QString& line : lines) {
        comparableLines.push_back(comparable(line));
    }
    return comparableLines;
}

TEST_P(WorksheetBrailleTest, ReadsBackAsTheSheetOnPagesOfFortyCellsByTwentyFiveLines) {
    const BrailleCase& braille = GetParam();
    const InstalledLanguage language(QString::fromLatin1(braille.language));
    ASSERT_TRUE(brailleWritten());
    const std::string_view tables = *brailleTablesFor(braille.language);
    const Worksheet sheet = makeWorksheet(pageHandout({13, 4}), braille.options);
    const std::vector<Worksheet> sheets{sheet, sheet};
    const std::optional<QByteArray> file = worksheetBraille(sheets, {}, braille.answers);
    ASSERT_TRUE(file.has_value());

    const auto pages = pagesOf(*file);
    std::vector<std::string> paragraphs;
    for (const auto& page : pages) {
        EXPECT_LE(page.size(), static_cast<std::size_t>(BraillePageLines));
        for (const std::string& line : page) {
            EXPECT_LE(line.size(), static_cast<std::size_t>(BrailleLineCells)) << line;
            // A runover line, two cells in, goes on with the paragraph above.
            if (line.starts_with("  ") && !paragraphs.empty() && line[2] != ' ') {
                paragraphs.back() += line.substr(1);
            } else {
                paragraphs.push_back(line);
            }
        }
    }
    std::vector<std::string> read;
    for (const std::string& paragraph : paragraphs) {
        read.push_back(comparable(QString::fromStdString(backTranslated(paragraph, tables))));
    }
    // Both sheets, one after the other, each from a page of its own.
    const std::vector<std::string> oneSheet = sheetText(sheet, braille.answers, braille.language);
    std::vector<std::string> expected = oneSheet;
    expected.insert(expected.end(), oneSheet.begin(), oneSheet.end());
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t paragraph = 0; paragraph < read.size(); ++paragraph) {
        EXPECT_EQ(read[paragraph], expected[paragraph]) << "paragraph " << paragraph;
    }
    ASSERT_EQ(pages.size() % 2, 0U);
    EXPECT_EQ(pages[pages.size() / 2].front(), pages.front().front());
}

INSTANTIATE_TEST_SUITE_P(Languages, WorksheetBrailleTest, ::testing::ValuesIn(Cases), CaseName{});

TEST(WorksheetBrailleLanguages, OnlyLanguagesWhoseTablesReadBackHaveBraille) {
    for (const char* language : {"en", "de", "fr"}) {
        EXPECT_TRUE(brailleTablesFor(language).has_value()) << language;
    }
    for (const char* language : {"es", "it", "pl", "pt_BR", "uk", "xx"}) {
        EXPECT_FALSE(brailleTablesFor(language).has_value()) << language;
    }
}

} // namespace
} // namespace velmora::testing

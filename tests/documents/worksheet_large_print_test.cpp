// Worksheets in large print, read back from the PDF by poppler's pdftotext as a reader's software
// would: text at 18 points, the table over several pages with its column headings at the top of
// each, each sheet from a page of its own, the blank cells empty and filled in the answers.

#include "documents/worksheet_large_print.h"
#include "presentation/handout.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace velmora::testing {
namespace {

class LargePrintTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "worksheet_large_print_test";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    static void TearDownTestSuite() { application_.reset(); }

    // The PDF of the sheets (or their answers), and pdftotext's reading of it with options.
    static QString read(std::span<const Worksheet> sheets, bool answers,
                        const QStringList& options) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("large.pdf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(writeLargePrintPdf(file, sheets, QPageSize(QPageSize::A4), {}, answers));
        file.close();
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        options + QStringList{path, QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished());
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }

private:
    static inline std::unique_ptr<QGuiApplication> application_;
};

Worksheet sheetWithABlank() {
    WorksheetOptions options;
    options.columns = BlankColumns{4}; // a
    return makeWorksheet(pageHandout({13, 4}), options);
}

TEST_F(LargePrintTest, TheTableRunsOverPagesWithItsHeadingsOnEach) {
    const std::vector<Worksheet> sheets{sheetWithABlank(), sheetWithABlank()};
    const QStringList pages = read(sheets, false, {}).split(u'\f', Qt::SkipEmptyParts);
    // 34 rows tall enough to write in at 18 points need more than a page: a sheet takes at
    // least two, and the second sheet starts a page of its own.
    ASSERT_GE(pages.size(), 4);
    ASSERT_EQ(pages.size() % 2, 0);
    const QString title = QStringLiteral("Primitive Pythagorean triples from x = 13, y = 4");
    // The title wraps at 24 points: read as a reader reads it, spaces and lines alike.
    EXPECT_TRUE(pages.front().simplified().startsWith(title));
    EXPECT_TRUE(pages[pages.size() / 2].simplified().startsWith(title));
    static const QRegularExpression headings(QStringLiteral("X\\s+Y\\s+a\\s+b\\s+c\\s+angle"));
    for (const QString& page : pages) {
        EXPECT_TRUE(headings.match(page).hasMatch()) << page.toStdString();
    }
    // The sheet: a's 153 of (13, 4) is left blank; its b, 104, shows.
    EXPECT_FALSE(pages.front().contains(QStringLiteral("153")));
    EXPECT_TRUE(pages.front().contains(QStringLiteral("104")));
}

TEST_F(LargePrintTest, TheTextIsEighteenPoints) {
    const std::vector<Worksheet> sheets{sheetWithABlank()};
    // Each word's box, in points: its height is the font's size, give or take its leading.
    const QString boxes = read(sheets, false, {QStringLiteral("-bbox")});
    static const QRegularExpression word(
        QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Fill</word>"));
    const QRegularExpressionMatch fill = word.match(boxes);
    ASSERT_TRUE(fill.hasMatch()) << boxes.left(400).toStdString();
    const double height = fill.captured(2).toDouble() - fill.captured(1).toDouble();
    EXPECT_GE(height, LargePrintPoints * 0.95);
    EXPECT_LE(height, LargePrintPoints * 1.4);
}

TEST_F(LargePrintTest, TheAnswersFillTheBlankCells) {
    const std::vector<Worksheet> sheets{sheetWithABlank()};
    const QString answers = read(sheets, true, {});
    EXPECT_TRUE(answers.trimmed().startsWith(QStringLiteral("Answers")));
    EXPECT_TRUE(answers.contains(QStringLiteral("153")));
    EXPECT_FALSE(answers.contains(QStringLiteral("Name:")));
}

} // namespace
} // namespace velmora::testing

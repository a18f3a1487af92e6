// Save page, from the real main window: the CSV is the copied page with commas, the PDF is one
// page whose text is the page's rows (with the chosen columns blank) and whose picture shows the
// table's grid; only a shown page can be saved; a file that cannot be written is refused.

#include "documents/pdf_document.h"
#include "presentation/handout.h"
#include "presentation/row_text.h"
#include "presentation/worksheet.h"
#include "search/page_run.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/running_program.h"
#include "tests/support/save_dialog_answers.h"
#include "window/check/check_names.h"
#include "window/check/check_window.h"
#include "window/common/whole_number_box.h"
#include "window/dialogs/save_page_dialog.h"
#include "window/dialogs/save_page_names.h"
#include "window/dialogs/save_page_texts.h"
#include "window/main/application_setup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;
using velmora::testing::pressSavePage;
using velmora::testing::Program;
using velmora::testing::saveThroughFileDialog;
using velmora::testing::shownSavePageDialog;

namespace {

// The page from (13, 4) shown, and Save page opened on it.
SavePageDialog* savePageOf13And4(Program& program) {
    program.typeInto(program.xBox(), QStringLiteral("13"));
    program.typeInto(program.yBox(), QStringLiteral("4"));
    program.clickGo();
    return pressSavePage(program);
}

// Ticks a box of the dialog with the mouse, as a teacher does.
void tickBox(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
}

QAction* savePageAction(Program& program) {
    // The table's own action, which its menu and Ctrl+S reach; found by its name.
    QAction* save = program.form.action(WindowAction::SavePage);
    if (program.table()->actions().contains(save)) {
        return save;
    }
    return nullptr;
}

// The output of a poppler tool run on a file, or a failure naming what went wrong.
struct ToolOutput {
    bool ran = false;
    QString text;
};

ToolOutput runTool(const QString& tool, const QStringList& arguments) {
    const QString found = QStandardPaths::findExecutable(tool);
    if (found.isEmpty()) {
        return {};
    }
    QProcess process;
    process.start(found, arguments);
    if (!process.waitForFinished(30'000) || process.exitCode() != 0) {
        return {};
    }
    return {true, QString::fromUtf8(process.readAllStandardOutput())};
}

// poppler-utils is part of the Linux set-up; where it is not (under Wine), the PDF's text and
// picture are checked on Linux only.
bool popplerMissing() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
#ifdef Q_OS_LINUX
        qWarning("pdftotext is missing: install poppler-utils");
#endif
        return true;
    }
    return false;
}

// What zbarimg reads in a PDF's first page drawn at 150 dots an inch, as a phone's camera sees
// the printed sheet; a null text where zbarimg is not installed.
QString qrCodeRead(const QTemporaryDir& folder, const QString& pdf) {
    const QString prefix = folder.filePath(QStringLiteral("scanned"));
    if (!runTool(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                  QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                  QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, prefix})
             .ran) {
        return QStringLiteral("(pdftoppm failed)");
    }
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()) {
        return {};
    }
    const ToolOutput read =
        runTool(QStringLiteral("zbarimg"),
                {QStringLiteral("--raw"), QStringLiteral("-q"), prefix + QStringLiteral(".png")});
    return read.ran ? read.text.trimmed() : QStringLiteral("(no QR code read)");
}

// The page's rows as texts, with the cells of the columns named by their boxes left empty.
// A saved CSV's lines, each ended by CR LF (an empty list when it cannot be read).
QStringList csvLinesOf(const QString& path) {
    QFile saved(path);
    if (!saved.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList lines = QString::fromUtf8(saved.readAll()).split(QStringLiteral("\r\n"));
    if (lines.takeLast() != QString()) {
        return {}; // its last line was not ended
    }
    return lines;
}

// The CSV of rows: the headings' line, then a line a row.
QStringList csvLines(const QList<QStringList>& rows) {
    QStringList lines{QStringLiteral("X,Y,a,b,c,angle")};
    for (const QStringList& row : rows) {
        lines.append(row.join(u','));
    }
    return lines;
}

QList<QStringList> rowsWithBlanks(const Page& page, const QStringList& blankBoxes) {
    const std::array<QString, ColumnCount> columnBoxes = {
        QStringLiteral("blankX"), QStringLiteral("blankY"), QStringLiteral("blankA"),
        QStringLiteral("blankB"), QStringLiteral("blankC"), QStringLiteral("blankAngle")};
    QList<QStringList> rows;
    for (const TripleRow& row : page.rows()) {
        const RowTexts texts = formatRow(row);
        QStringList cells;
        for (std::size_t column = 0; column < texts.size(); ++column) {
            const bool left = blankBoxes.contains(columnBoxes[column]);
            cells.append(left ? QString() : QString::fromStdString(texts[column]));
        }
        rows.append(cells);
    }
    return rows;
}

// The lines of text in a PDF file as pdftotext lays them out, blanks between words made single
// and empty lines left out; none when pdftotext cannot read it.
// The non-empty lines of one page's text, each with its runs of blanks made one.
QStringList pdfTextLines(const QString& path, int page = 1) {
    const QString number = QString::number(page);
    const ToolOutput text = runTool(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                     QStringLiteral("-l"), number, path, QStringLiteral("-")});
    QStringList lines;
    for (const QString& line : text.text.split(u'\n')) {
        if (!line.trimmed().isEmpty() && line != QStringLiteral("\f")) {
            lines.append(line.simplified());
        }
    }
    return lines;
}

} // namespace

class SavePageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void onlyAShownPageCanBeSaved();
    void csvIsTheCopiedPageWithCommas();
    void pdfHoldsThePageWithTheChosenColumnsBlank_data();
    void pdfHoldsThePageWithTheChosenColumnsBlank();
    void pdfPictureShowsTheGrid();
    void randomCellsAndShuffledRowsFollowTheVersion();
    void theSheetsCodeShowsItInCheckYourself_data();
    void theSheetsCodeShowsItInCheckYourself();
    void aClassSetHasASheetAndAnswersForEachVersion_data();
    void aClassSetHasASheetAndAnswersForEachVersion();
    void aSiteThatIsNotAnAddressIsRefused_data();
    void aSiteThatIsNotAnAddressIsRefused();
    void aFileThatCannotBeWrittenIsRefused();
    void aVersionOutOfRangeIsSaidAndTheVersionStays_data();
    void aVersionOutOfRangeIsSaidAndTheVersionStays();
    void aVersionTypedInThePageIsTakenAsTypedHere_data();
    void aVersionTypedInThePageIsTakenAsTypedHere();
    void theFileDialogAddsTheEndingBeforeAskingToReplace_data();
    void theFileDialogAddsTheEndingBeforeAskingToReplace();
    void theFileDialogOpensWhereTheLastFileWasSaved();
    void theKindChosenNamesTheFile();
    void theAnswersAsCsvHoldEveryCellInTheSheetsOrder();
    void theWebPagesAndBrailleHoldTheSheetOrApartItsAnswers_data();
    void theWebPagesAndBrailleHoldTheSheetOrApartItsAnswers();
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
};

void SavePageTest::initTestCase() {
    // The folder a file was saved to is kept in the settings: the tests' stay out of the user's.
    QStandardPaths::setTestModeEnabled(true);
    // Qt's own file dialog, which a test can type into on every platform.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    setUpApplication();
}

void SavePageTest::init() {
    velmora::testing::failOnAnyWarning();
    // Each test starts as a first start: no folder, no page address kept by another test.
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                  QStringLiteral("/velmora/velmora.conf"));
}

void SavePageTest::cleanup() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<SavePageDialog*>(widget) != nullptr) {
            widget->close();
        }
    }
}

void SavePageTest::onlyAShownPageCanBeSaved() {
    Program program;
    QAction* save = savePageAction(program);
    QVERIFY(save != nullptr);
    QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));
    QVERIFY(!save->isEnabled());
    QTest::keyClick(&program.form, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(shownSavePageDialog(program) == nullptr);

    program.clickGo();
    QVERIFY(save->isEnabled());
    QTest::keyClick(&program.form, Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(shownSavePageDialog(program) != nullptr);
    shownSavePageDialog(program)->close();

    program.clickReset();
    QVERIFY(!save->isEnabled());
}

void SavePageTest::csvIsTheCopiedPageWithCommas() {
    Program program;
    program.clickGo();
    program.clickGo();
    QTest::keyClick(&program.form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QString expected = QGuiApplication::clipboard()->text();
    expected.replace(u'\t', u',').replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    SavePageDialog* dialog = pressSavePage(program);
    QVERIFY(dialog != nullptr);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.csv"));
    QVERIFY(dialog->saveTo(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), expected);
    QCOMPARE(expected.count(QStringLiteral("\r\n")), RowCount + 1);
}

void SavePageTest::pdfHoldsThePageWithTheChosenColumnsBlank_data() {
    QTest::addColumn<QStringList>("blank");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("code");
    QTest::newRow("answers") << QStringList{} << QStringLiteral("pdf") << QString();
    QTest::newRow("a left blank") << QStringList{QStringLiteral("blankA")} << QStringLiteral("pdf")
                                  << QStringLiteral("13-4-4821-A");
    QTest::newRow("b and c left blank")
        << QStringList{QStringLiteral("blankB"), QStringLiteral("blankC")} << QStringLiteral("pdf")
        << QStringLiteral("13-4-4821-BC");
    QTest::newRow("x and y left blank")
        << QStringList{QStringLiteral("blankX"), QStringLiteral("blankY")} << QStringLiteral("pdf")
        << QStringLiteral("13-4-4821-XY");
    QTest::newRow("a, b, c and angle left blank")
        << QStringList{QStringLiteral("blankA"), QStringLiteral("blankB"), QStringLiteral("blankC"),
                       QStringLiteral("blankAngle")}
        << QStringLiteral("pdf") << QStringLiteral("13-4-4821-ABCD");
    QTest::newRow("angle left blank, as CSV")
        << QStringList{QStringLiteral("blankAngle")} << QStringLiteral("csv") << QString();
}

void SavePageTest::pdfHoldsThePageWithTheChosenColumnsBlank() {
    QFETCH(QStringList, blank);
    QFETCH(QString, format);
    QFETCH(QString, code);
    if (format == QLatin1String("pdf") && popplerMissing()) {
        QSKIP("no pdftotext here");
    }
    Program program;
    SavePageDialog* dialog = savePageOf13And4(program);
    QVERIFY(dialog != nullptr);
    for (const QString& name : blank) {
        auto* box = dialog->findChild<QCheckBox*>(name);
        QVERIFY(box != nullptr);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QVERIFY(box->isChecked());
    }
    auto* version = dialog->findChild<QSpinBox*>(QLatin1String(object_name::VersionBox));
    version->selectAll();
    QTest::keyClicks(version, QStringLiteral("4821"));
    QCOMPARE(version->value(), 4821);

    const QList<QStringList> expectedRows = rowsWithBlanks(runPage({13, 4}), blank);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.") + format);
    QVERIFY(dialog->saveTo(path));

    if (format == QLatin1String("csv")) {
        QCOMPARE(csvLinesOf(path), csvLines(expectedRows));
        return;
    }

    // A worksheet, then its answers.
    const ToolOutput info = runTool(QStringLiteral("pdfinfo"), {path});
    QVERIFY(info.ran);
    QVERIFY2(info.text.contains(QRegularExpression(QStringLiteral("\\nPages:\\s+2\\n"))),
             qPrintable(info.text));
    const QStringList sheet = pdfTextLines(path, 1);
    const QString codeLine = code.isEmpty() ? QString() : QStringLiteral(" sheet code ") + code;
    const QStringList heading{
        QStringLiteral("Primitive Pythagorean triples from x = 13, y = 4"),
        QStringLiteral("Name: ____________________ Class: ________ Date: ____________") + codeLine,
        QStringLiteral("Fill in each empty cell; give the angle, opposite a, in degrees rounded "
                       "to two decimals or more."),
        QStringLiteral("a = x\u00b2 \u2212 y\u00b2 b = 2xy c = x\u00b2 + y\u00b2 a\u00b2 + "
                       "b\u00b2 = c\u00b2"),
        QStringLiteral("x y a b c angle")};
    QCOMPARE(sheet.mid(0, heading.size()), heading);
    QCOMPARE(sheet.size(), heading.size() + expectedRows.size());
    for (qsizetype row = 0; row < expectedRows.size(); ++row) {
        QStringList cells = expectedRows[row];
        cells.removeAll(QString());
        QCOMPARE(sheet[heading.size() + row], cells.join(u' '));
    }
    const QStringList answers = pdfTextLines(path, 2);
    QCOMPARE(answers.value(0), QStringLiteral("Answers") + codeLine);
    QCOMPARE(answers.value(1), heading[0]);
    QCOMPARE(answers.value(2), heading.last());
    const QList<QStringList> filled = rowsWithBlanks(runPage({13, 4}), {});
    QCOMPARE(answers.size(), 3 + filled.size());
    for (qsizetype row = 0; row < filled.size(); ++row) {
        QCOMPARE(answers[3 + row], filled[row].join(u' '));
    }
}

void SavePageTest::pdfPictureShowsTheGrid() {
    if (popplerMissing()) {
        QSKIP("no pdftoppm here");
    }
    Program program;
    program.clickGo();
    SavePageDialog* dialog = pressSavePage(program);
    QVERIFY(dialog != nullptr);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    QVERIFY(dialog->saveTo(pdf));
    const QString picturePrefix = folder.filePath(QStringLiteral("page"));
    QVERIFY(runTool(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), pdf, picturePrefix})
                .ran);
    const QImage picture(picturePrefix + QStringLiteral(".png"));
    QVERIFY(!picture.isNull());

    // The grid's lines run across the table: count the bands of rows that are dark over most of
    // the widest dark run, and the bands of columns dark over most of the table's height.
    const auto isDark = [&picture](int x, int y) { return qGray(picture.pixel(x, y)) < 128; };
    const auto darkCount = [&](int y) {
        int count = 0;
        for (int x = 0; x < picture.width(); ++x) {
            count += isDark(x, y) ? 1 : 0;
        }
        return count;
    };
    int widest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        widest = std::max(widest, darkCount(y));
    }
    std::vector<int> lineTops;
    bool inLine = false;
    for (int y = 0; y < picture.height(); ++y) {
        const bool line = darkCount(y) > widest * 9 / 10;
        if (line && !inLine) {
            lineTops.push_back(y);
        }
        inLine = line;
    }
    // Above and below the headings, and under every row.
    QCOMPARE(int(lineTops.size()), RowCount + 2);
    // Rows tall enough to write in: 6 mm at least, at 150 dots an inch.
    for (std::size_t line = 1; line < lineTops.size(); ++line) {
        QVERIFY2(lineTops[line] - lineTops[line - 1] >= 6 * 150 / 25.4,
                 qPrintable(QString::number(lineTops[line] - lineTops[line - 1])));
    }
    // The table's width is most of the page's, inside its margins.
    QVERIFY(widest > picture.width() * 3 / 4);
}

// At random and shuffled, the sheet saved is the one its version makes: the same rows in the
// same order with the same cells blank, again for the same number.
void SavePageTest::randomCellsAndShuffledRowsFollowTheVersion() {
    Program program;
    program.clickGo();
    SavePageDialog* dialog = pressSavePage(program);
    QVERIFY(dialog != nullptr);
    for (const char* name : {object_name::RandomCellsBox, object_name::ShuffleRowsBox}) {
        auto* box = dialog->findChild<QCheckBox*>(QLatin1String(name));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QVERIFY(box->isChecked());
    }
    auto* version = dialog->findChild<QSpinBox*>(QLatin1String(object_name::VersionBox));
    version->selectAll();
    QTest::keyClicks(version, QStringLiteral("1234"));

    const std::string expected = csvText(
        exerciseRows(makeWorksheet(pageHandout(DefaultPair), {AllColumns, true, true, 1234})));
    QTemporaryDir folder;
    for (const QString& name : {QStringLiteral("one.csv"), QStringLiteral("again.csv")}) {
        const QString path = folder.filePath(name);
        QVERIFY(dialog->saveTo(path));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll().toStdString(), expected);
    }
}

void SavePageTest::theSheetsCodeShowsItInCheckYourself_data() {
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("code");
    const QString random = QLatin1String(object_name::RandomCellsBox);
    const QString shuffle = QLatin1String(object_name::ShuffleRowsBox);
    QTest::newRow("a and c") << QStringList{QStringLiteral("blankA"), QStringLiteral("blankC")}
                             << RowCount << QStringLiteral("13-4-3396-AC");
    QTest::newRow("angle, shuffled, 10 rows") << QStringList{QStringLiteral("blankAngle"), shuffle}
                                              << 10 << QStringLiteral("13-4-3396-D-S-10");
    QTest::newRow("at random from every column, 17 rows")
        << QStringList{random} << 17 << QStringLiteral("13-4-3396-17");
    QTest::newRow("at random from a, b, c, shuffled")
        << QStringList{QStringLiteral("blankA"), QStringLiteral("blankB"), QStringLiteral("blankC"),
                       random, shuffle}
        << RowCount << QStringLiteral("13-4-3396-RABC-S");
    QTest::newRow("at random from x and y, 10 rows")
        << QStringList{QStringLiteral("blankX"), QStringLiteral("blankY"), random} << 10
        << QStringLiteral("13-4-3396-RXY-10");
}

// The teacher's choices make the sheet and its code, which the sheet prints, with a QR code of
// its check on the school's page; the pupil's phone reads the QR code, whose code Check yourself
// takes (the main window at another page) to show the sheet as printed: the same rows in the
// same order, the same cells hidden.
void SavePageTest::theSheetsCodeShowsItInCheckYourself() {
    QFETCH(QStringList, ticked);
    QFETCH(int, rows);
    QFETCH(QString, code);
    Program program;
    SavePageDialog* dialog = savePageOf13And4(program);
    QVERIFY(dialog != nullptr);
    for (const QString& name : ticked) {
        auto* box = dialog->findChild<QCheckBox*>(name);
        QVERIFY(box != nullptr);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }
    auto* rowCount = dialog->findChild<QComboBox*>(QLatin1String(object_name::RowCountChoice));
    rowCount->setCurrentIndex(rowCount->findText(QString::number(rows)));
    dialog->findChild<QSpinBox*>(QLatin1String(object_name::VersionBox))->setValue(3396);
    QCOMPARE(dialog->sheetCodeLine(), QStringLiteral("sheet code ") + code);
    const QString site = QStringLiteral("https://www.school.example/velmora/");
    auto* siteBox = dialog->findChild<QLineEdit*>(QLatin1String(object_name::CheckSiteBox));
    QVERIFY(siteBox != nullptr);
    program.typeInto(siteBox, site);
    const QString link = site + QStringLiteral("?check=") + code;

    // The sheet's rows as printed, and the code its QR code carries.
    QStringList printedRows;
    QString printedCode = code;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(dialog->saveTo(path));
    if (!popplerMissing()) {
        const QStringList sheet = pdfTextLines(path, 1);
        // The code on the formulas' line, beside the QR code; the link under the table.
        QVERIFY2(sheet.value(3).endsWith(QStringLiteral(" sheet code ") + code),
                 qPrintable(sheet.value(3)));
        QCOMPARE(sheet.size(), 5 + rows + 1);
        printedRows = sheet.mid(5, rows);
        QCOMPARE(sheet.last(), link);
        QCOMPARE(pdfTextLines(path, 2).value(0), QStringLiteral("Answers sheet code ") + code);
        const QString scanned = qrCodeRead(folder, path);
        if (!scanned.isNull()) {
            QCOMPARE(scanned, link);
            printedCode = scanned.section(QStringLiteral("?check="), 1);
        }
    }
    dialog->close();
    program.form.activateWindow(); // as a person clicks the window to go on
    QTRY_COMPARE(QGuiApplication::focusWindow(), program.form.windowHandle());
    program.clickGo(); // the next page: the code alone names the sheet

    auto* check = program.open<CheckWindow>(WindowAction::Check);
    QVERIFY(check != nullptr);
    auto* codeBox = check->findChild<QLineEdit*>(QLatin1String(object_name::CheckCodeBox));
    codeBox->setFocus();
    QTRY_VERIFY(QApplication::focusWidget() == codeBox);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), printedCode);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(check->sheetCode(), code);
    auto* cells = check->findChild<QTableWidget*>(QLatin1String(object_name::CheckCells));
    QCOMPARE(cells->rowCount(), rows);
    const std::vector<RowTexts> answers = pageHandout({13, 4}).rows;
    int hidden = 0;
    for (int row = 0; row < rows; ++row) {
        QStringList shown;
        for (int column = 0; column < ColumnCount; ++column) {
            const QTableWidgetItem* item = cells->item(row, column);
            hidden += item->text().isEmpty() ? 1 : 0;
            if (!item->text().isEmpty()) {
                shown.append(item->text());
            }
        }
        if (!printedRows.isEmpty()) {
            QCOMPARE(shown.join(u' '), printedRows[row]);
        }
        // Each row is one of the page's first rows.
        const auto isPageRow = [&](const RowTexts& page) {
            for (int column = 0; column < ColumnCount; ++column) {
                const QString text = cells->item(row, column)->text();
                if (!text.isEmpty() && text != QString::fromStdString(page[std::size_t(column)])) {
                    return false;
                }
            }
            return true;
        };
        QVERIFY(std::any_of(answers.begin(), answers.begin() + rows, isPageRow));
    }
    QVERIFY(hidden >= rows);
    QVERIFY(check->tally().endsWith(QStringLiteral(" of %1 right").arg(hidden)));
    check->close();
}

void SavePageTest::aClassSetHasASheetAndAnswersForEachVersion_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("versionOfPage"); // 0 for the first version, 1 the next...
    QTest::addColumn<QList<bool>>("answersOnPage");
    QTest::newRow("each sheet, then its answers")
        << 0 << QList<int>{0, 0, 1, 1, 2, 2} << QList<bool>{false, true, false, true, false, true};
    QTest::newRow("all sheets, then all answers")
        << 1 << QList<int>{0, 1, 2, 0, 1, 2} << QList<bool>{false, false, false, true, true, true};
}

// Three sheets at random, shuffled, saved through Save... as a person does: one PDF named by the
// first sheet's code, its pages in the order chosen, each sheet with its own code, its answers
// and its own QR code; the page's kept address is offered at the next Save page.
void SavePageTest::aClassSetHasASheetAndAnswersForEachVersion() {
    QFETCH(int, order);
    QFETCH(QList<int>, versionOfPage);
    QFETCH(QList<bool>, answersOnPage);
    if (popplerMissing()) {
        QSKIP("no pdftotext here");
    }
    Program program;
    SavePageDialog* dialog = savePageOf13And4(program);
    QVERIFY(dialog != nullptr);
    auto* set = dialog->findChild<QSpinBox*>(QLatin1String(object_name::ClassSetBox));
    QVERIFY(!set->isEnabled()); // fixed columns, rows in order: every version the same sheet
    for (const char* name : {object_name::RandomCellsBox, object_name::ShuffleRowsBox}) {
        auto* box = dialog->findChild<QCheckBox*>(QLatin1String(name));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }
    QVERIFY(set->isEnabled());
    set->setValue(3);
    dialog->findChild<QComboBox*>(QLatin1String(object_name::SetOrderChoice))
        ->setCurrentIndex(order);
    dialog->findChild<QSpinBox*>(QLatin1String(object_name::VersionBox))->setValue(3396);
    const QString site = QStringLiteral("http://10.0.0.5/velmora/");
    program.typeInto(dialog->findChild<QLineEdit*>(QLatin1String(object_name::CheckSiteBox)), site);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("class.pdf"));
    const velmora::testing::SeenWhileSaving seen = saveThroughFileDialog(*dialog, path);
    QCOMPARE(seen.suggestedName, QStringLiteral("triples-13-4-3396-S-set-of-3.pdf"));
    QVERIFY(QFile::exists(path));
    const ToolOutput info = runTool(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.text.contains(QRegularExpression(QStringLiteral("\\nPages:\\s+6\\n"))),
             qPrintable(info.text));
    for (int page = 0; page < 6; ++page) {
        const QString code = QStringLiteral("13-4-%1-S").arg(3396 + versionOfPage[page]);
        const QStringList lines = pdfTextLines(path, page + 1);
        if (answersOnPage[page]) {
            QCOMPARE(lines.value(0), QStringLiteral("Answers sheet code ") + code);
        } else {
            QVERIFY2(lines.value(3).endsWith(QStringLiteral(" sheet code ") + code),
                     qPrintable(lines.value(3)));
            QCOMPARE(lines.last(), site + QStringLiteral("?check=") + code);
        }
    }

    // Offered again at the next start: the address, kept once a sheet was saved with it.
    dialog->close();
    program.form.close();
    Program nextStart;
    nextStart.clickGo();
    SavePageDialog* again = pressSavePage(nextStart);
    QVERIFY(again != nullptr && again != dialog);
    QCOMPARE(again->findChild<QLineEdit*>(QLatin1String(object_name::CheckSiteBox))->text(), site);
}

void SavePageTest::aSiteThatIsNotAnAddressIsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("a script") << QStringLiteral("javascript:alert(1)");
    QTest::newRow("no scheme") << QStringLiteral("school.example/velmora");
    QTest::newRow("a file") << QStringLiteral("file:///etc/passwd");
    QTest::newRow("markup") << QStringLiteral("https://<b>school</b>/");
}

// What is not a web address is said in the hint, and nothing is written: a sheet whose QR code
// led nowhere would be found out only in class.
void SavePageTest::aSiteThatIsNotAnAddressIsRefused() {
    QFETCH(QString, typed);
    Program program;
    program.clickGo();
    SavePageDialog* dialog = pressSavePage(program);
    QVERIFY(dialog != nullptr);
    tickBox(dialog->findChild<QCheckBox*>(QStringLiteral("blankA")));
    program.typeInto(dialog->findChild<QLineEdit*>(QLatin1String(object_name::CheckSiteBox)),
                     typed);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY(!dialog->saveTo(path));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(dialog->findChild<QLabel*>(QLatin1String(object_name::SavePageHint))->text(),
             QStringLiteral("'%1' is not a web address: type the school's page as https://..., "
                            "or leave the box empty for a sheet without a QR code.")
                 .arg(typed));
}

void SavePageTest::aVersionOutOfRangeIsSaidAndTheVersionStays_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("one beyond the last") << QStringLiteral("10000");
    QTest::newRow("the largest int") << QStringLiteral("2147483647");
    QTest::newRow("zero") << QStringLiteral("0");
}

// What is not a version is typed as it comes (no digit dropped: 10000 used to become 1000), then
// refused with a word in the dialog's hint when the box is left; the version stays, and the hint
// comes back once a version is taken.
void SavePageTest::aVersionOutOfRangeIsSaidAndTheVersionStays() {
    QFETCH(QString, typed);
    Program program;
    program.clickGo();
    SavePageDialog* dialog = pressSavePage(program);
    QVERIFY(dialog != nullptr);
    auto* version = dialog->findChild<QSpinBox*>(QLatin1String(object_name::VersionBox));
    auto* hint = dialog->findChild<QLabel*>(QLatin1String(object_name::SavePageHint));
    QVERIFY(version != nullptr && hint != nullptr);
    const QString plainHint = hint->text();
    QTRY_VERIFY(dialog->isActiveWindow()); // the dialog has the keyboard, as a person sees it
    version->setFocus();
    version->selectAll();
    QTest::keyClicks(version, QStringLiteral("1234"));
    QTest::keyClick(version, Qt::Key_Tab);
    version->setFocus();
    version->selectAll();
    QTest::keyClicks(version, typed);
    QCOMPARE(version->cleanText(), typed);
    QTest::keyClick(version, Qt::Key_Tab);
    QCOMPARE(hint->text(),
             QStringLiteral("'%1' is not a version from 1000 to 9999: the version stays 1234.")
                 .arg(typed));
    QCOMPARE(version->value(), 1234);
    QCOMPARE(dialog->worksheetOptions().version, 1234u);
    version->setFocus();
    version->selectAll();
    QTest::keyClicks(version, QStringLiteral("4321"));
    QTest::keyClick(version, Qt::Key_Tab);
    QCOMPARE(hint->text(), plainHint);
}

void SavePageTest::aVersionTypedInThePageIsTakenAsTypedHere_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a version") << QStringLiteral("4321") << 4321 << false;
    QTest::newRow("one beyond the last") << QStringLiteral("10000") << 1234 << true;
    QTest::newRow("nothing") << QString() << 1234 << true;
}

// A number typed into the page's mirror of the version box is handed to the box whole: taken as
// a number typed here and left, the same version kept and the same words said when refused.
void SavePageTest::aVersionTypedInThePageIsTakenAsTypedHere() {
    QFETCH(QString, typed);
    QFETCH(int, version);
    QFETCH(bool, refused);
    Program program;
    program.clickGo();
    SavePageDialog* dialog = pressSavePage(program);
    QVERIFY(dialog != nullptr);
    auto* box = dynamic_cast<WholeNumberBox*>(
        dialog->findChild<QSpinBox*>(QLatin1String(object_name::VersionBox)));
    auto* hint = dialog->findChild<QLabel*>(QLatin1String(object_name::SavePageHint));
    QVERIFY(box != nullptr && hint != nullptr);
    box->setValue(1234);
    const QString plainHint = hint->text();
    box->takeTyped(typed);
    QCOMPARE(box->value(), version);
    QCOMPARE(hint->text(),
             refused ? QStringLiteral("'%1' is not a version from 1000 to 9999: the version "
                                      "stays 1234.")
                           .arg(typed)
                     : plainHint);
}

void SavePageTest::aFileThatCannotBeWrittenIsRefused() {
    Program program;
    program.clickGo();
    SavePageDialog* dialog = pressSavePage(program);
    QVERIFY(dialog != nullptr);
    QTemporaryDir folder;
    for (const QString& name :
         {QStringLiteral("no/such/folder/page.csv"), QStringLiteral("no/such/folder/page.pdf")}) {
        QVERIFY(!dialog->saveTo(folder.filePath(name)));
    }
    // A folder where the file would go is not overwritten either.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken.csv")));
    QVERIFY(!dialog->saveTo(folder.filePath(QStringLiteral("taken.csv"))));
}

// A name typed without its ending is given the chosen kind's before the dialog looks for a file of
// that name, so that replacing one is asked about; a dot typed at the end is not doubled.
void SavePageTest::theFileDialogAddsTheEndingBeforeAskingToReplace_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing"); // a file there before, or empty
    QTest::addColumn<bool>("replace");     // the answer to "replace?"
    QTest::addColumn<QString>("asked");    // the file asked about, or empty for no question
    QTest::addColumn<QString>("written");  // the file written, or empty for none

    // clang-format off
    QTest::newRow("a new name") << "fresh" << "" << true << "" << "fresh.pdf";
    QTest::newRow("a name with its ending") << "fresh.csv" << "" << true << "" << "fresh.csv";
    QTest::newRow("an existing name, not replaced") << "report" << "report.pdf" << false << "report.pdf" << "";
    QTest::newRow("an existing name, replaced") << "report" << "report.pdf" << true << "report.pdf" << "report.pdf";
    QTest::newRow("a dot at the end, not replaced") << "trailingdot." << "trailingdot.pdf" << false << "trailingdot.pdf" << "";
    QTest::newRow("a dot at the end, new") << "trailingdot." << "" << true << "" << "trailingdot.pdf";
    // clang-format on
}

void SavePageTest::theFileDialogAddsTheEndingBeforeAskingToReplace() {
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(bool, replace);
    QFETCH(QString, asked);
    QFETCH(QString, written);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray olderBytes("an older file's bytes\n");
    if (!existing.isEmpty()) {
        QFile older(folder.filePath(existing));
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write(olderBytes);
    }
    Program program;
    program.clickGo();
    SavePageDialog* dialog = pressSavePage(program);
    QVERIFY(dialog != nullptr);

    const velmora::testing::SeenWhileSaving seen =
        saveThroughFileDialog(*dialog, folder.filePath(typed), replace);

    QVERIFY2(!seen.error, qPrintable(seen.error ? seen.error->text : QString()));
    // Asked about the file it would replace (Qt's own dialog under Wine may ask it twice when
    // the answer is no), and never about another.
    QCOMPARE(seen.questions.isEmpty(), asked.isEmpty());
    for (const QString& question : seen.questions) {
        QVERIFY2(question.startsWith(asked + QStringLiteral(" already exists")),
                 qPrintable(question));
    }
    QStringList expectedFiles;
    if (!existing.isEmpty()) {
        expectedFiles.append(existing);
    }
    if (!written.isEmpty() && written != existing) {
        expectedFiles.append(written);
    }
    expectedFiles.sort();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), expectedFiles);
    if (!existing.isEmpty() && written.isEmpty()) {
        QFile older(folder.filePath(existing));
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), olderBytes);
    }
    if (!written.isEmpty()) {
        QFile saved(folder.filePath(written));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray start = saved.read(5);
        QCOMPARE(start == "%PDF-", written.endsWith(QStringLiteral(".pdf")));
    }
}

// The dialog opens in the documents folder, then where the last file was saved, and offers a
// name that says what the page holds: a page with columns left blank is an exercise, named by its
// code.
void SavePageTest::theFileDialogOpensWhereTheLastFileWasSaved() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                  QStringLiteral("/velmora/velmora.conf"));
    Program program;
    SavePageDialog* dialog = savePageOf13And4(program);
    QVERIFY(dialog != nullptr);

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const velmora::testing::SeenWhileSaving first =
        saveThroughFileDialog(*dialog, folder.filePath(QStringLiteral("answers.pdf")));
    QCOMPARE(first.folder,
             QFileInfo(documents).isDir() ? QDir(documents).absolutePath() : QDir::homePath());
    QCOMPARE(first.suggestedName, QStringLiteral("triples-13-4.pdf"));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("answers.pdf"))));

    program.form.activateWindow(); // as a person clicks the window to go on
    QTRY_COMPARE(QGuiApplication::focusWindow(), program.form.windowHandle());
    dialog = pressSavePage(program);
    QVERIFY(dialog != nullptr);
    auto* blankA = dialog->findChild<QCheckBox*>(QStringLiteral("blankA"));
    QVERIFY(blankA != nullptr);
    QTest::mouseClick(blankA, Qt::LeftButton, {}, QPoint(4, blankA->height() / 2));
    auto* version = dialog->findChild<QSpinBox*>(QLatin1String(object_name::VersionBox));
    version->setValue(4821);
    const velmora::testing::SeenWhileSaving second =
        saveThroughFileDialog(*dialog, folder.filePath(QStringLiteral("exercise.pdf")));
    QCOMPARE(second.folder, QDir(folder.path()).absolutePath());
    QCOMPARE(second.suggestedName, QStringLiteral("triples-13-4-4821-A.pdf"));
}

// CSV chosen in the dialog (in a page, the one way to ask for it): the offered name ends in .csv,
// and a name typed without an ending gets it.
void SavePageTest::theKindChosenNamesTheFile() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Program program;
    program.clickGo();
    SavePageDialog* dialog = pressSavePage(program);
    QVERIFY(dialog != nullptr);
    auto* kind = dialog->findChild<QComboBox*>(QLatin1String(object_name::SavePageKind));
    QVERIFY(kind != nullptr);
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Down);
    QCOMPARE(kind->currentData().toString(), QStringLiteral("csv"));

    const velmora::testing::SeenWhileSaving seen =
        saveThroughFileDialog(*dialog, folder.filePath(QStringLiteral("page")));

    QCOMPARE(seen.suggestedName, QStringLiteral("triples-2-1.csv"));
    QFile saved(folder.filePath(QStringLiteral("page.csv")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readLine(), QByteArray("X,Y,a,b,c,angle\r\n"));
}

// "CSV of the answers", chosen by keyboard: the page with every cell filled, the columns the
// sheet leaves blank too, offered as the sheet's answers by name.
void SavePageTest::theAnswersAsCsvHoldEveryCellInTheSheetsOrder() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Program program;
    SavePageDialog* dialog = savePageOf13And4(program);
    QVERIFY(dialog != nullptr);
    tickBox(dialog->findChild<QCheckBox*>(QStringLiteral("blankAngle")));
    auto* kind = dialog->findChild<QComboBox*>(QLatin1String(object_name::SavePageKind));
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Down);
    QTest::keyClick(kind, Qt::Key_Down);
    QCOMPARE(kind->currentText(), QStringLiteral("CSV of the answers for a spreadsheet (*.csv)"));

    const velmora::testing::SeenWhileSaving seen =
        saveThroughFileDialog(*dialog, folder.filePath(QStringLiteral("answers")));
    QVERIFY(seen.suggestedName.endsWith(QStringLiteral("-answers.csv")));
    QCOMPARE(csvLinesOf(folder.filePath(QStringLiteral("answers.csv"))),
             csvLines(rowsWithBlanks(runPage({13, 4}), {})));
}

void SavePageTest::theWebPagesAndBrailleHoldTheSheetOrApartItsAnswers_data() {
    QTest::addColumn<int>("presses"); // Up from the last kind
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QByteArray>("blank"); // a cell left blank, as the file holds it
    QTest::addColumn<bool>("answers");
    // The large print's cells are in the PDF's compressed text, read by its own test.
    QTest::newRow("the sheet in large print") << 5 << "pdf"
                                              << "-A-large.pdf" << QByteArray() << false;
    QTest::newRow("its answers in large print") << 4 << "pdf"
                                                << "-A-large-answers.pdf" << QByteArray() << true;
    QTest::newRow("the sheet as a web page") << 3 << "html"
                                             << "-A.html" << QByteArray("<td></td>") << false;
    QTest::newRow("its answers as a web page")
        << 2 << "html"
        << "-A-answers.html" << QByteArray("<td></td>") << true;
    // In Unified English Braille, "a ?" is A, a blank cell, and the question mark after its
    // grade 1 sign.
    QTest::newRow("the sheet in braille") << 1 << "brf"
                                          << "-A.brf" << QByteArray(" A ;8") << false;
    QTest::newRow("its answers in braille") << 0 << "brf"
                                            << "-A-answers.brf" << QByteArray(" A ;8") << true;
}

// The large print, the web pages and the braille files, chosen by keyboard (the last six kinds):
// offered by the sheet's code, one holds the sheet with a left blank, the other apart its
// answers, those cells filled (and strong in a web page).
void SavePageTest::theWebPagesAndBrailleHoldTheSheetOrApartItsAnswers() {
    QFETCH(int, presses);
    QFETCH(QString, suffix);
    QFETCH(QString, ending);
    QFETCH(QByteArray, blank);
    QFETCH(bool, answers);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Program program;
    SavePageDialog* dialog = savePageOf13And4(program);
    QVERIFY(dialog != nullptr);
    tickBox(dialog->findChild<QCheckBox*>(QStringLiteral("blankA")));
    auto* kind = dialog->findChild<QComboBox*>(QLatin1String(object_name::SavePageKind));
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_End);
    for (int press = 0; press < presses; ++press) {
        QTest::keyClick(kind, Qt::Key_Up);
    }
    QCOMPARE(kind->currentData().toString(), suffix);

    const velmora::testing::SeenWhileSaving seen =
        saveThroughFileDialog(*dialog, folder.filePath(QStringLiteral("sheet")));
    QVERIFY2(seen.suggestedName.startsWith(QStringLiteral("triples-13-4-")) &&
                 seen.suggestedName.endsWith(ending),
             qPrintable(seen.suggestedName));
    QFile saved(folder.filePath(QStringLiteral("sheet.") + suffix));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray file = saved.readAll();
    if (suffix == QLatin1String("pdf")) {
        // A table too tall for one page at 18 points.
        QVERIFY(file.startsWith("%PDF-"));
        QVERIFY(velmora::testing::pdfPageCount(saved.fileName()) >= 2);
        return;
    }
    // One a cell a row, blank on the sheet, filled in the answers.
    QCOMPARE(int(file.count(blank)), answers ? 0 : RowCount);
    if (suffix == QLatin1String("brf")) {
        // The heading centred where it fits one line.
        QVERIFY(file.trimmed().startsWith(answers ? ",ANSWERS" : ",PRIMITIVE"));
        return;
    }
    QVERIFY(file.startsWith("<!DOCTYPE html>"));
    QCOMPARE(int(file.count("<section")), 1);
    QCOMPARE(int(file.count("<tr>")), RowCount + 1);
    QCOMPARE(int(file.count("<strong>")), answers ? RowCount : 0);
}

void SavePageTest::paperFollowsTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("paper");
    QTest::newRow("United States") << QStringLiteral("en_US") << int(QPageSize::Letter);
    QTest::newRow("Britain") << QStringLiteral("en_GB") << int(QPageSize::A4);
    QTest::newRow("Germany") << QStringLiteral("de_DE") << int(QPageSize::A4);
    QTest::newRow("India") << QStringLiteral("hi_IN") << int(QPageSize::A4);
}

void SavePageTest::paperFollowsTheLocale() {
    QFETCH(QString, locale);
    QFETCH(int, paper);
    QCOMPARE(int(paperSizeFor(QLocale(locale)).id()), paper);
}

QTEST_MAIN(SavePageTest)
#include "save_page_test.moc"

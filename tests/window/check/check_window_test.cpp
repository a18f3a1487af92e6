// Check yourself, opened from the real main window: the cells hidden are the worksheet's its code
// names, answers typed into them are checked in words and counted, Show answer reveals one.

#include "presentation/sheet_code.h"
#include "presentation/worksheet.h"
#include "search/page_run.h"
#include "tests/support/running_program.h"
#include "tests/support/window_test_case.h"
#include "window/check/check_names.h"
#include "window/check/check_window.h"
#include "window/common/screen_reader_notice.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace velmora;
using velmora::testing::Program;

namespace {

CheckWindow* openCheck(Program& program) {
    return program.open<CheckWindow>(WindowAction::Check);
}

template <typename Control> Control* controlOf(CheckWindow* window, const char* name) {
    return window->findChild<Control*>(QLatin1String(name));
}

// Types into a cell as a person does: the first key opens the cell's editor, the rest go there,
// Enter ends it (the table takes the text once the key is handled).
void typeIntoCell(QTableWidget* cells, int row, int column, const QString& text) {
    cells->setFocus();
    cells->setCurrentCell(row, column);
    QTest::keyClicks(cells, text.left(1));
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(QApplication::focusWidget() == cells);
}

// Types a code as a person does: the box gets the keyboard, then the keys go where it is.
void typeCode(CheckWindow* check, const QString& code) {
    auto* box = controlOf<QLineEdit>(check, object_name::CheckCodeBox);
    box->setFocus();
    QTRY_VERIFY(QApplication::focusWidget() == box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar ch : code) {
        // What a keyboard has no key for (a phone's dash) comes as text, as an input method sends.
        if (ch.unicode() < 128) {
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        } else {
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                QString(ch), Qt::NoModifier);
        }
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The texts of the window's cells, row by row.
std::vector<RowTexts> cellTexts(CheckWindow* check) {
    auto* cells = controlOf<QTableWidget>(check, object_name::CheckCells);
    std::vector<RowTexts> rows(static_cast<std::size_t>(cells->rowCount()));
    for (int row = 0; row < cells->rowCount(); ++row) {
        for (int column = 0; column < ColumnCount; ++column) {
            rows[std::size_t(row)][std::size_t(column)] =
                cells->item(row, column)->text().toStdString();
        }
    }
    return rows;
}

} // namespace

class CheckWindowTest : public velmora::testing::WindowTestCase {
    Q_OBJECT

private slots:
    void withoutAPageSaysSo();
    void answersAreCheckedAndCounted();
    void aCodeShowsItsSheetWithoutAPage_data();
    void aCodeShowsItsSheetWithoutAPage();
    void whatIsNotACodeIsSaidAndTheSheetStays_data();
    void whatIsNotACodeIsSaidAndTheSheetStays();
    void theSameCodeAgainKeepsTheAnswers();
    void aKeyOnAGivenCellStaysInItsRow();
    void everyRowIsInSight();
};

// A pupil types on a cell that is given: the keyboard stays in its row (a table's search by
// keys jumped to the next row whose text starts with the key).
void CheckWindowTest::aKeyOnAGivenCellStaysInItsRow() {
    Program program;
    CheckWindow* check = openCheck(program);
    QVERIFY(check);
    typeCode(check, QStringLiteral("13-4-9592-A"));
    auto* cells = controlOf<QTableWidget>(check, object_name::CheckCells);
    cells->setFocus();
    QTRY_VERIFY(QApplication::focusWidget() == cells);
    cells->setCurrentCell(0, 3); // b, given
    for (const char* key : {"1", "2", "9"}) {
        QTest::keyClicks(QApplication::focusWidget(), key);
        QCOMPARE(cells->currentRow(), 0);
        QCOMPARE(cells->currentColumn(), 3);
    }
    check->close();
}

// On a desktop's screen (1920 x 1080) the window shows every row of a page at once.
void CheckWindowTest::everyRowIsInSight() {
    Program program;
    CheckWindow* check = openCheck(program);
    QVERIFY(check);
    typeCode(check, QStringLiteral("13-4-9592"));
    auto* cells = controlOf<QTableWidget>(check, object_name::CheckCells);
    QCOMPARE(cells->rowCount(), RowCount);
    const int lastBottom =
        cells->rowViewportPosition(RowCount - 1) + cells->rowHeight(RowCount - 1);
    QVERIFY2(
        lastBottom <= cells->viewport()->height(),
        qPrintable(QStringLiteral("%1 > %2").arg(lastBottom).arg(cells->viewport()->height())));
    check->close();
}

void CheckWindowTest::aCodeShowsItsSheetWithoutAPage_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a and c") << QStringLiteral("13-4-9592-AC") << QStringLiteral("13-4-9592-AC");
    QTest::newRow("at random from a, b, c, shuffled")
        << QStringLiteral("13-4-9592-rcab-s") << QStringLiteral("13-4-9592-RABC-S");
    QTest::newRow("the angle, ten rows shuffled")
        << QStringLiteral("7 2 1000 D S 10") << QStringLiteral("7-2-1000-D-S-10");
    QTest::newRow("x and y, 17 rows")
        << QStringLiteral("13–4–4821–XY–17") << QStringLiteral("13-4-4821-XY-17");
    QTest::newRow("at random from every column")
        << QStringLiteral("9999-9998-1234") << QStringLiteral("9999-9998-1234");
}

// A pupil at home opens Check yourself with no page shown and types the sheet's code: the sheet's
// page, rows, order and blank cells are shown, and its code as the sheet prints it.
void CheckWindowTest::aCodeShowsItsSheetWithoutAPage() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Program program;
    CheckWindow* check = openCheck(program);
    QVERIFY(check);
    typeCode(check, typed);
    QCOMPARE(check->sheetCode(), shown);
    const Expected<SheetRecipe> recipe = readSheetCode(shown.toStdString());
    QVERIFY(recipe && recipe->first);
    const Worksheet sheet = makeWorksheet(pageHandout(*recipe->first), recipe->options);
    QCOMPARE(cellTexts(check), exerciseRows(sheet));
    QCOMPARE(controlOf<QLabel>(check, object_name::CheckSheetTitle)->text(),
             QString::fromStdString(handoutTitle(*recipe->first)));
    QVERIFY(check->tally().startsWith(QStringLiteral("0 of ")));
    // The main window's page is its own.
    QVERIFY(program.rows().empty() || program.rows()[0][0].empty());
    check->close();
}

void CheckWindowTest::whatIsNotACodeIsSaidAndTheSheetStays_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("a version too long") << QStringLiteral("10000");
    QTest::newRow("an unknown letter") << QStringLiteral("13-4-9592-AQ");
    QTest::newRow("y not below x") << QStringLiteral("13-13-9592");
    QTest::newRow("markup") << QStringLiteral("<b>13-4-9592</b>");
    QTest::newRow("invisible") << QStringLiteral("13-4-9592​");
}

// What is not a code is said in a sentence showing how one looks; the sheet and its answers stay.
void CheckWindowTest::whatIsNotACodeIsSaidAndTheSheetStays() {
    QFETCH(QString, typed);
    Program program;
    program.clickGo();
    CheckWindow* check = openCheck(program);
    QVERIFY(check);
    typeCode(check, QStringLiteral("4821"));
    QCOMPARE(check->sheetCode(), QStringLiteral("2-1-4821"));
    const std::vector<RowTexts> before = cellTexts(check);
    typeCode(check, typed);
    QCOMPARE(check->verdict(), QStringLiteral("That is not a sheet code: type it as the sheet "
                                              "prints it, for example 13-4-9592-AC."));
    QCOMPARE(cellTexts(check), before);
    check->close();
}

// Enter again on the code of the sheet shown, or the same code typed otherwise, is no new sheet:
// the answers typed stay.
void CheckWindowTest::theSameCodeAgainKeepsTheAnswers() {
    Program program;
    CheckWindow* check = openCheck(program);
    QVERIFY(check);
    typeCode(check, QStringLiteral("13-4-9592-AC"));
    auto* cells = controlOf<QTableWidget>(check, object_name::CheckCells);
    typeIntoCell(cells, 0, 2, QString::fromStdString(pageHandout({13, 4}).rows[0][2]));
    QCOMPARE(check->tally(), QStringLiteral("1 of %1 right").arg(2 * RowCount));
    typeCode(check, QStringLiteral("13 4 9592 ca"));
    QCOMPARE(check->sheetCode(), QStringLiteral("13-4-9592-AC"));
    QCOMPARE(check->tally(), QStringLiteral("1 of %1 right").arg(2 * RowCount));
    typeCode(check, QStringLiteral("13-4-9592-A"));
    QCOMPARE(check->tally(), QStringLiteral("0 of %1 right").arg(RowCount));
    check->close();
}

void CheckWindowTest::withoutAPageSaysSo() {
    Program program;
    CheckWindow* check = openCheck(program);
    QVERIFY(check);
    QCOMPARE(check->verdict(), QStringLiteral("Type the sheet code your worksheet prints, or press "
                                              "GO for a page to check."));
    QCOMPARE(controlOf<QTableWidget>(check, object_name::CheckCells)->rowCount(), 0);
    QVERIFY(!controlOf<QPushButton>(check, object_name::ShowAnswerButton)->isEnabled());
    check->close();
}

// Version 4821 alone, as sheets printed before codes carry it, hides the cells of that version's
// sheet of the page shown; a right answer, a wrong one, one that is no whole number and a
// revealed one are each said in words; only the right one counts.
void CheckWindowTest::answersAreCheckedAndCounted() {
    Program program;
    program.clickGo();
    CheckWindow* check = openCheck(program);
    QVERIFY(check);
    typeCode(check, QStringLiteral("4821"));
    QCOMPARE(check->sheetCode(), QStringLiteral("2-1-4821"));

    const Worksheet sheet =
        makeWorksheet(pageHandout(DefaultPair), {AllColumns, true, false, 4821});
    auto* cells = controlOf<QTableWidget>(check, object_name::CheckCells);
    QCOMPARE(cells->rowCount(), RowCount);
    std::vector<std::pair<int, int>> hidden;
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < ColumnCount; ++column) {
            const bool isHidden = sheet.blanks[std::size_t(row)].test(std::size_t(column));
            QCOMPARE(cells->item(row, column)->text().isEmpty(), isHidden);
            if (isHidden) {
                hidden.emplace_back(row, column);
            }
        }
    }
    QVERIFY(hidden.size() >= 4);
    const auto answerOf = [&](std::pair<int, int> cell) {
        return QString::fromStdString(
            sheet.answers[std::size_t(cell.first)][std::size_t(cell.second)]);
    };
    const auto nameOf = [](std::pair<int, int> cell) {
        return QStringLiteral("Row %1, %2: ")
            .arg(cell.first + 1)
            .arg(QString::fromUtf8(ColumnHeadings[std::size_t(cell.second)].data()));
    };
    const QString total = QString::number(hidden.size());
    // What a screen reader reads of a cell: its name, then what is said of it.
    const auto readOf = [cells](std::pair<int, int> cell) {
        QAccessibleInterface* const table = QAccessible::queryAccessibleInterface(cells);
        QAccessibleInterface* const read = table->tableInterface()->cellAt(cell.first, cell.second);
        return read->text(QAccessible::Name) + QStringLiteral(" | ") +
               read->text(QAccessible::Description);
    };
    // A cell to fill in is named by its place, as the page names its box.
    QCOMPARE(readOf(hidden[0]), nameOf(hidden[0]).chopped(2) + QStringLiteral(" | to fill in"));

    typeIntoCell(cells, hidden[0].first, hidden[0].second, answerOf(hidden[0]));
    QCOMPARE(check->verdict(), nameOf(hidden[0]) + QStringLiteral("right"));
    QCOMPARE(readOf(hidden[0]), nameOf(hidden[0]).chopped(2) + QStringLiteral(" | right"));
    QCOMPARE(check->tally(), QStringLiteral("1 of %1 right").arg(total));
    // A screen reader hears the verdict and the count at once.
    const auto* notice = check->findChild<ScreenReaderNotice*>();
    QVERIFY(notice != nullptr);
    QCOMPARE(notice->accessibleName(), check->verdict() + u' ' + check->tally());

    // Not right: with how the cell is worked out from the row's numbers.
    typeIntoCell(cells, hidden[1].first, hidden[1].second, answerOf(hidden[1]) + u'1');
    const QString wrong =
        QStringLiteral("not right: try again; ") +
        QString::fromStdString(
            englishText(checkHint(sheet.answers[std::size_t(hidden[1].first)], hidden[1].second)));
    QCOMPARE(check->verdict(), nameOf(hidden[1]) + wrong);
    QCOMPARE(cells->item(hidden[1].first, hidden[1].second)->toolTip(), wrong);

    const bool angle = hidden[2].second == 5;
    typeIntoCell(cells, hidden[2].first, hidden[2].second, QStringLiteral("1x"));
    QCOMPARE(check->verdict(),
             nameOf(hidden[2]) + (angle ? QStringLiteral("not a number: type digits and a "
                                                         "decimal point")
                                        : QStringLiteral("not a number: type digits only")));

    cells->setCurrentCell(hidden[3].first, hidden[3].second);
    QTest::mouseClick(controlOf<QPushButton>(check, object_name::ShowAnswerButton), Qt::LeftButton);
    QCOMPARE(cells->item(hidden[3].first, hidden[3].second)->text(), answerOf(hidden[3]));
    // Read then as the answer it shows.
    QCOMPARE(readOf(hidden[3]), answerOf(hidden[3]) + QStringLiteral(" | answer shown"));
    QCOMPARE(check->verdict(), nameOf(hidden[3]) + QStringLiteral("answer shown"));
    QCOMPARE(check->tally(), QStringLiteral("1 of %1 right").arg(total));
    QCOMPARE(notice->accessibleName(), check->verdict() + u' ' + check->tally());

    // The next page is a new check.
    program.clickGo();
    QVERIFY2(check->tally().startsWith(QStringLiteral("0 of ")), qPrintable(check->tally()));
    const QString firstX = cells->item(0, 0)->text();
    QVERIFY(firstX.isEmpty() || firstX == QString::fromStdString(program.rows()[0][0]));
    check->close();
}

QTEST_MAIN(CheckWindowTest)
#include "check_window_test.moc"

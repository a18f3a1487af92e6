// Check yourself, opened from the real main window: the cells hidden are the worksheet's of the
// version, answers typed into them are checked in words and counted, Show answer reveals one.

#include "presentation/worksheet.h"
#include "search/page_run.h"
#include "tests/support/running_program.h"
#include "tests/support/window_test_case.h"
#include "window/check/check_window.h"
#include "window/common/object_names.h"
#include "window/common/screen_reader_notice.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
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

} // namespace

class CheckWindowTest : public velmora::testing::WindowTestCase {
    Q_OBJECT

private slots:
    void withoutAPageSaysSo();
    void answersAreCheckedAndCounted();
    void aVersionOutOfRangeIsSaidAndTheVersionStays_data();
    void aVersionOutOfRangeIsSaidAndTheVersionStays();
};

void CheckWindowTest::aVersionOutOfRangeIsSaidAndTheVersionStays_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("one beyond the last") << QStringLiteral("10000");
    QTest::newRow("the largest int") << QStringLiteral("2147483647");
    QTest::newRow("below the first") << QStringLiteral("999");
}

// What is not a version is typed as it comes (no digit dropped), then refused with a word when
// the box is left; the version and its sheet stay.
void CheckWindowTest::aVersionOutOfRangeIsSaidAndTheVersionStays() {
    QFETCH(QString, typed);
    Program program;
    program.clickGo();
    CheckWindow* check = openCheck(program);
    QVERIFY(check);
    auto* version = controlOf<QSpinBox>(check, object_name::CheckVersionBox);
    version->setFocus();
    version->selectAll();
    QTest::keyClicks(version, QStringLiteral("4821"));
    QTest::keyClick(version, Qt::Key_Tab);
    QCOMPARE(version->value(), 4821);
    version->setFocus();
    version->selectAll();
    QTest::keyClicks(version, typed);
    QCOMPARE(version->cleanText(), typed);
    QTest::keyClick(version, Qt::Key_Tab);
    QCOMPARE(check->verdict(),
             QStringLiteral("'%1' is not a version from 1000 to 9999: the version stays 4821.")
                 .arg(typed));
    QCOMPARE(version->value(), 4821);
    check->close();
}

void CheckWindowTest::withoutAPageSaysSo() {
    Program program;
    CheckWindow* check = openCheck(program);
    QVERIFY(check);
    QCOMPARE(check->verdict(), QStringLiteral("Press GO first: there is no page to check."));
    QCOMPARE(controlOf<QTableWidget>(check, object_name::CheckCells)->rowCount(), 0);
    QVERIFY(!controlOf<QPushButton>(check, object_name::ShowAnswerButton)->isEnabled());
    check->close();
}

// Version 4821 hides the worksheet's cells; a right answer, a wrong one, one that is no whole
// number and a revealed one are each said in words; only the right one counts.
void CheckWindowTest::answersAreCheckedAndCounted() {
    Program program;
    program.clickGo();
    CheckWindow* check = openCheck(program);
    QVERIFY(check);
    auto* version = controlOf<QSpinBox>(check, object_name::CheckVersionBox);
    version->setFocus();
    version->selectAll();
    QTest::keyClicks(version, QStringLiteral("4821"));
    QCOMPARE(version->value(), 4821);

    Handout page{DefaultPair, {}};
    const Page shown = runPage(DefaultPair);
    for (const TripleRow& row : shown.rows()) {
        page.rows.push_back(formatRow(row));
    }
    const Worksheet sheet = makeWorksheet(page, {{}, true, false, 4821});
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

    typeIntoCell(cells, hidden[0].first, hidden[0].second, answerOf(hidden[0]));
    QCOMPARE(check->verdict(), nameOf(hidden[0]) + QStringLiteral("right"));
    QCOMPARE(check->tally(), QStringLiteral("1 of %1 right").arg(total));
    // A screen reader hears the verdict and the count at once.
    const auto* notice = check->findChild<ScreenReaderNotice*>();
    QVERIFY(notice != nullptr);
    QCOMPARE(notice->accessibleName(), check->verdict() + u' ' + check->tally());

    typeIntoCell(cells, hidden[1].first, hidden[1].second, answerOf(hidden[1]) + u'1');
    QCOMPARE(check->verdict(), nameOf(hidden[1]) + QStringLiteral("not right: try again"));
    QCOMPARE(cells->item(hidden[1].first, hidden[1].second)->toolTip(),
             QStringLiteral("not right: try again"));

    const bool angle = hidden[2].second == 5;
    typeIntoCell(cells, hidden[2].first, hidden[2].second, QStringLiteral("1x"));
    QCOMPARE(check->verdict(),
             nameOf(hidden[2]) + (angle ? QStringLiteral("not a number: type digits and a "
                                                         "decimal point")
                                        : QStringLiteral("not a whole number: type digits only")));

    cells->setCurrentCell(hidden[3].first, hidden[3].second);
    QTest::mouseClick(controlOf<QPushButton>(check, object_name::ShowAnswerButton), Qt::LeftButton);
    QCOMPARE(cells->item(hidden[3].first, hidden[3].second)->text(), answerOf(hidden[3]));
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

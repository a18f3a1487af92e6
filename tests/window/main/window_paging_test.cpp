// GO, reset and Previous page on the real window: which rows are written, where and when.

#include "presentation/row_text.h"
#include "search/messages.h"
#include "search/page_run.h"
#include "table/results_table.h"
#include "tests/support/expected_pages.h"
#include "tests/support/running_program.h"
#include "tests/support/table_picture.h"
#include "tests/support/window_test_case.h"
#include "window/common/object_names.h"

#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <numeric>
#include <vector>

using namespace velmora;
using velmora::testing::expectedTable;
using velmora::testing::firstDifference;
using velmora::testing::Program;
namespace expected = velmora::testing::expected;

namespace {

// Drives GO, reset and Previous page through the real window and checks the table's texts, its
// picture, the two boxes and the message line. The boxes carry the search from page to page: a run
// starts at the pair they hold and leaves in them the pair where the next run starts. Page
// contents are checked against fixed expected rows or against the search run directly, and
// pictures against a table drawn from the same rows. The event filter declared here notes which
// single rows are painted, so a test can tell row-by-row painting from one repaint at the end.
class PaintRecorder : public QObject {
public:
    std::vector<int> paintedRows;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const QRect area = static_cast<QPaintEvent*>(event)->rect();
            // Only a paint exactly one row high, its closing grid line included, counts. A repaint
            // of the whole table or of several merged rows is left out, so it can't pass for a row
            // painted by itself.
            if (area.height() == RowHeight + 1) {
                // Rows are numbered from 1: an area whose top is at 2 * RowHeight gives 2 + 1 =
                // row 3.
                paintedRows.push_back(area.top() / RowHeight + 1);
            }
        }
        // False passes the event on, so the table still paints itself while it is watched.
        return false;
    }
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. Each test builds its own Program, so it starts from an unused table and
// the starting pair.
class WindowPagingTest : public velmora::testing::WindowTestCase {
    Q_OBJECT

private slots:
    void goWritesTheFirstPageIntoTheRightCells();
    void goPutsEachRowOnScreenAsItIsWritten();
    void goPagesOnFromTheBoxes();
    void goWithACorrectedPairLeavesTheTableAlone();
    void runEndingAtTheLimitKeepsTheRowsBelow();
    void resetBlanksEveryRowAndKeepsTheGrid();
    void rowsSurviveHidingAndShowingTheWindow();
    void previousPageThenGoGivesThePageBack_data();
    void previousPageThenGoGivesThePageBack();
    void previousPageAtTheFirstPageDoesNothing();
    void previousPageWithoutAPageStartsFromTheBoxes();
    void theKeypadsPageKeysAreLeftToScreenReaders_data();
    void theKeypadsPageKeysAreLeftToScreenReaders();
};

void WindowPagingTest::goWritesTheFirstPageIntoTheRightCells() {
    Program program;
    program.clickGo();

    QCOMPARE(program.messageLine()->text(), QStringLiteral("pause...."));
    QCOMPARE(program.xBox()->text(), QStringLiteral("13"));
    QCOMPARE(program.yBox()->text(), QStringLiteral("7"));
    const auto rows = program.rows();
    QCOMPARE(rows[0], expected::FirstPageRow1);
    QCOMPARE(rows[3], expected::FirstPageRow4);
    QCOMPARE(rows[33], expected::FirstPageRow34);
    // The three rows above check the texts the table holds; the picture checks that all the texts
    // are drawn in their own cells.
    QCOMPARE(firstDifference(program.tablePicture(), expectedTable(rows, program.table()->font())),
             velmora::testing::NoDifference);
}

void WindowPagingTest::goPutsEachRowOnScreenAsItIsWritten() {
    Program program;
    PaintRecorder recorder;
    // Installed only after the window is up, so the paints of its first showing are not recorded.
    program.table()->installEventFilter(&recorder);
    program.clickGo();

    // Every row was painted by itself during the click, in the order the search found them;
    // the event loop did not run in between, so nothing else could have painted them.
    std::vector<int> expected(RowCount);
    // The list runs 1, 2, 3 up to RowCount. Comparing whole lists also fails on a row painted
    // twice, skipped or out of order.
    std::iota(expected.begin(), expected.end(), 1);
    QCOMPARE(recorder.paintedRows, expected);
}

// The second click has nothing typed before it, so it runs from the (13, 7) left by the first and
// leaves (18, 14).
void WindowPagingTest::goPagesOnFromTheBoxes() {
    Program program;
    program.clickGo();
    program.clickGo();
    QCOMPARE(program.rows()[0], expected::SecondPageRow1);
    QCOMPARE(program.xBox()->text(), QStringLiteral("18"));
    QCOMPARE(program.yBox()->text(), QStringLiteral("14"));
}

// Y must be below X, so (5, 5) becomes (5, 4). That click only corrects the box and shows the
// message; no search runs and no row is written.
void WindowPagingTest::goWithACorrectedPairLeavesTheTableAlone() {
    Program program;
    program.clickGo();
    const QImage before = program.tablePicture();
    program.typeInto(program.xBox(), QStringLiteral("5"));
    program.typeInto(program.yBox(), QStringLiteral("5"));
    program.clickGo();

    QCOMPARE(program.messageLine()->text(), QString::fromUtf8(PairCorrectedMessage));
    QCOMPARE(program.xBox()->text(), QStringLiteral("5"));
    QCOMPARE(program.yBox()->text(), QStringLiteral("4"));
    QCOMPARE(firstDifference(program.tablePicture(), before), velmora::testing::NoDifference);
}

void WindowPagingTest::runEndingAtTheLimitKeepsTheRowsBelow() {
    Program program;
    program.clickGo();
    // A copy of the full first page, taken before the short run, because the rows that run doesn't
    // reach must still hold these texts.
    auto expectedRows = program.rows();

    program.typeInto(program.xBox(), QStringLiteral("9999"));
    program.typeInto(program.yBox(), QStringLiteral("9990"));
    program.clickGo();

    QCOMPARE(program.messageLine()->text(), QStringLiteral("upper limit reached"));
    QCOMPARE(program.xBox()->text(), QStringLiteral("9999"));
    // With X at 9999 the last Y below it is 9998, so the boxes stop there instead of moving on to
    // another start.
    QCOMPARE(program.yBox()->text(), QStringLiteral("9998"));
    // Overwrites just the top rows of the copy, as many as the short run finds; the first page's
    // texts stay below them.
    std::copy(expected::RowsFrom9999And9990.begin(), expected::RowsFrom9999And9990.end(),
              expectedRows.begin());
    QCOMPARE(program.rows(), expectedRows);
    QCOMPARE(firstDifference(program.tablePicture(),
                             expectedTable(expectedRows, program.table()->font())),
             velmora::testing::NoDifference);
}

void WindowPagingTest::resetBlanksEveryRowAndKeepsTheGrid() {
    Program program;
    program.clickGo();
    program.clickGo();
    program.clickReset();

    QCOMPARE(program.xBox()->text(), QStringLiteral("2"));
    QCOMPARE(program.yBox()->text(), QStringLiteral("1"));
    QCOMPARE(program.messageLine()->text(), QStringLiteral("press GO   to start"));
    // An empty set of rows gives the picture of a table with its grid and no texts.
    QCOMPARE(firstDifference(program.tablePicture(), expectedTable({}, program.table()->font())),
             velmora::testing::NoDifference);

    // Reset must also put the search back to its start: after two pages, GO gives the first page
    // and not the third.
    program.clickGo();
    QCOMPARE(program.rows()[0], expected::FirstPageRow1);
}

void WindowPagingTest::rowsSurviveHidingAndShowingTheWindow() {
    Program program;
    program.clickGo();
    const QImage before = program.tablePicture();

    program.form.hide();
    program.form.showMinimized();
    program.form.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&program.form));
    // Paints at once, so the table has to draw its rows again from what it keeps, not from what
    // was left on screen.
    program.table()->repaint();
    QCOMPARE(firstDifference(program.tablePicture(), before), velmora::testing::NoDifference);
    QCOMPARE(program.rows()[33], expected::FirstPageRow34);
}

void WindowPagingTest::previousPageThenGoGivesThePageBack_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<int>("forward"); // the key that pages on: GO's click or Page Down
    // clang-format off
    QTest::newRow("second page") << "13" << "7" << int(Qt::Key_unknown);
    // The start of a page need not be a triple itself; going back and on must still meet at this
    // pair.
    QTest::newRow("a typed pair that is no triple") << "100" << "51" << int(Qt::Key_PageDown);
    // This page is short, which is why the test counts the rows it compares.
    QTest::newRow("a page at the limit") << "9999" << "9990" << int(Qt::Key_unknown);
    QTest::newRow("far into the search") << "7321" << "4000" << int(Qt::Key_PageDown);
    // clang-format on
}

// From (13, 7), GO shows the second page and leaves (18, 14). Page Up then shows the first page
// and sets the boxes back to (13, 7), so paging on must repeat the second page and end at (18, 14)
// again.
void WindowPagingTest::previousPageThenGoGivesThePageBack() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(int, forward);
    Program program;
    program.typeInto(program.xBox(), x);
    program.typeInto(program.yBox(), y);
    program.clickGo();
    const auto shown = program.rows();
    const QString nextX = program.xBox()->text();
    const QString nextY = program.yBox()->text();

    QTest::keyClick(program.xBox(), Qt::Key_PageUp);
    const auto before = program.rows();
    // Without this, a Page Up that did nothing could go unnoticed until the last rows are
    // compared.
    QVERIFY(before != shown);
    QCOMPARE(program.messageLine()->text(), QStringLiteral("pause...."));
    // The previous page's last triple comes just before the shown page's first.
    const Page expectedBefore = runPage(previousPageStart({x.toUInt(), y.toUInt()}));
    QCOMPARE(before.back(), formatRow(expectedBefore.rows().back()));

    if (forward == Qt::Key_PageDown) {
        // Sent to GO, while Page Up went to the X box: the paging keys work from a button as well
        // as from a box.
        QTest::keyClick(program.goButton(), Qt::Key_PageDown);
    } else {
        program.clickGo();
    }
    // The page's own rows (a short page at the limit keeps the rows below as they were).
    const auto again = program.rows();
    // From (9999, 9990) only 3 rows are written. Below them the table was blank the first time but
    // now holds the previous page's rows, so comparing whole tables would fail.
    const int written = runPage({x.toUInt(), y.toUInt()}).rowCount;
    QVERIFY(std::equal(again.begin(), again.begin() + written, shown.begin()));
    QCOMPARE(program.xBox()->text(), nextX);
    QCOMPARE(program.yBox()->text(), nextY);
}

void WindowPagingTest::previousPageAtTheFirstPageDoesNothing() {
    Program program;
    program.clickGo();
    const auto firstPage = program.rows();
    QTest::keyClick(program.xBox(), Qt::Key_PageUp);
    QCOMPARE(program.rows(), firstPage);
    QCOMPARE(program.xBox()->text(), QStringLiteral("13"));
    QCOMPARE(program.yBox()->text(), QStringLiteral("7"));
}

// No run has been made, so there is no shown page to go back from and the typed pair serves as the
// point to count back from.
void WindowPagingTest::previousPageWithoutAPageStartsFromTheBoxes() {
    Program program;
    program.typeInto(program.xBox(), QStringLiteral("13"));
    program.typeInto(program.yBox(), QStringLiteral("7"));
    QTest::keyClick(program.yBox(), Qt::Key_PageUp);
    // The 34 triples before (13, 7) are the first page.
    const auto rows = program.rows();
    QCOMPARE(rows[0], expected::FirstPageRow1);
    QCOMPARE(rows[33], expected::FirstPageRow34);
    // The first page ends where (13, 7) begins, so the boxes read the same as before and GO would
    // carry on from there.
    QCOMPARE(program.xBox()->text(), QStringLiteral("13"));
    QCOMPARE(program.yBox()->text(), QStringLiteral("7"));
}

void WindowPagingTest::theKeypadsPageKeysAreLeftToScreenReaders_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("focus"); // 0 X, 1 GO, 2 reset, 3 Y
    QTest::addColumn<bool>("pages");
    // clang-format off
    QTest::newRow("Page Up, in X") << int(Qt::Key_PageUp) << false << 0 << true;
    QTest::newRow("keypad Page Up, in X") << int(Qt::Key_PageUp) << true << 0 << false;
    QTest::newRow("keypad Page Up, on GO") << int(Qt::Key_PageUp) << true << 1 << false;
    QTest::newRow("Page Down, on reset") << int(Qt::Key_PageDown) << false << 2 << true;
    QTest::newRow("keypad Page Down, on reset") << int(Qt::Key_PageDown) << true << 2 << false;
    QTest::newRow("keypad Page Down, in Y") << int(Qt::Key_PageDown) << true << 3 << false;
    // clang-format on
}

// Screen readers review the screen with the keypad's Page Up and Page Down (with Num Lock off):
// those page nothing, where the main keys page back and on.
void WindowPagingTest::theKeypadsPageKeysAreLeftToScreenReaders() {
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(int, focus);
    QFETCH(bool, pages);
    Program program;
    program.clickGo();
    // Two pages are run so that there is a page to go back to; on the first page even the main
    // Page Up changes nothing.
    program.clickGo();
    const auto shown = program.rows();
    // The order must match the numbers in the focus column: 0 X, 1 GO, 2 reset, 3 Y.
    QWidget* const focused[] = {program.xBox(), program.goButton(), program.resetButton(),
                                program.yBox()};
    QWidget* control = focused[focus];
    control->setFocus();
    // Both keys have the same key code; the keypad modifier is all that tells them apart.
    QTest::keyClick(control, static_cast<Qt::Key>(key),
                    keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(program.rows() != shown, pages);
}

QTEST_MAIN(WindowPagingTest)
#include "window_paging_test.moc"

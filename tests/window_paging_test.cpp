// GO, reset and Find side on the real window: which rows are written, where and when.

#include "presentation/row_text.h"
#include "search/messages.h"
#include "search/page_run.h"
#include "table/results_table.h"
#include "tests/expected_pages.h"
#include "tests/running_program.h"
#include "tests/table_picture.h"
#include "window/common/object_names.h"
#include "window/main/application_setup.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QTableWidget>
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

// Drives the real main window through clicks and keys and compares the box texts, message line,
// row texts and table picture with known pages. Qt Test makes the application, runs the set-up
// slots, then the test slots; the tests build their own Program, so no window state passes between
// them. PaintRecorder listens to the table's paint events to prove the order in which rows appear.
// openFindSide opens the dialog by its shortcut and hands back a FindSide, which must pass found()
// before its pointers are used.
class PaintRecorder : public QObject {
public:
    // Row numbers counted from 1, in the order their paint events arrived.
    std::vector<int> paintedRows;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const QRect area = static_cast<QPaintEvent*>(event)->rect();
            // Only a paint exactly one row high, plus one pixel, counts. A repaint of the whole
            // table or of several merged rows has another height and leaves no entry, so rows
            // painted together show up as missing numbers.
            if (area.height() == RowHeight + 1) {
                // Integer division turns the top edge into a row number: a top of 0 gives 1, a top
                // of RowHeight gives 2.
                paintedRows.push_back(area.top() / RowHeight + 1);
            }
        }
        // False lets the event go on to the table, which must still paint itself.
        return false;
    }
};

// The Find side dialog, opened with Ctrl+F as a person opens it, and its controls.
struct FindSide {
    // The pointers are borrowed: the dialog is found among the form's children, so they hold only
    // while the Program lives.
    QDialog* dialog = nullptr;
    QLineEdit* sideBox = nullptr;
    QCheckBox* withMultiples = nullptr;
    QTableWidget* matches = nullptr;
    QLabel* summary = nullptr;
    QPushButton* showPage = nullptr;

    // One check for the dialog and its controls. QVERIFY returns from the function it stands in
    // without a value, so it can't be used in openFindSide; the tests call QVERIFY on this
    // instead.
    [[nodiscard]] bool found() const {
        return dialog && sideBox && withMultiples && matches && summary && showPage;
    }
};

// Returns an empty FindSide when the dialog is absent or doesn't become active in time. A control
// that isn't found by its object name stays null, so either failure makes found() false.
FindSide openFindSide(Program& program) {
    program.xBox()->setFocus();
    QTest::keyClick(program.xBox(), Qt::Key_F, Qt::ControlModifier);
    FindSide opened;
    opened.dialog = program.form.findChild<QDialog*>(object_name::FindSideDialog);
    if (opened.dialog == nullptr || !QTest::qWaitForWindowActive(opened.dialog)) {
        return {};
    }
    opened.sideBox = opened.dialog->findChild<QLineEdit*>(object_name::SideBox);
    opened.withMultiples = opened.dialog->findChild<QCheckBox*>(object_name::WithMultiples);
    opened.matches = opened.dialog->findChild<QTableWidget*>(object_name::SideMatches);
    opened.summary = opened.dialog->findChild<QLabel*>(object_name::SideSummary);
    opened.showPage = opened.dialog->findChild<QPushButton*>(object_name::ShowPageButton);
    return opened;
}

} // namespace

// Qt Test finds these private slots through the meta-object and runs them in the order declared.
// initTestCase and init are set-up hooks, and a slot ending in _data fills the rows for the test
// of the same name, so renaming one of such a pair parts them.
class WindowPagingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void goWritesTheFirstPageIntoTheRightCells();
    void goPutsEachRowOnScreenAsItIsWritten();
    void goPagesOnFromTheBoxes();
    void goWithACorrectedPairLeavesTheTableAlone();
    void runEndingAtTheLimitKeepsTheRowsBelow();
    void resetBlanksEveryRowAndKeepsTheGrid();
    void rowsSurviveHidingAndShowingTheWindow();
    void findSideShowsThePageOfTheChosenTriple();
    void findSideWithMultiplesShowsThePrimitivePage();
    void findSideOpenedAgainTakesTheSideAndFitsItsColumns();
    void previousPageThenGoGivesThePageBack_data();
    void previousPageThenGoGivesThePageBack();
    void previousPageAtTheFirstPageDoesNothing();
    void previousPageWithoutAPageStartsFromTheBoxes();
};

void WindowPagingTest::initTestCase() {
    // Runs once, after QTEST_MAIN has made the QApplication and before the first Program is built.
    setUpApplication();
}

void WindowPagingTest::init() {
    // Qt Test calls init before each test function and each data row, so the setting is renewed
    // every time.
    velmora::testing::failOnAnyWarning();
}

void WindowPagingTest::goWritesTheFirstPageIntoTheRightCells() {
    Program program;
    program.clickGo();

    QCOMPARE(program.messageLine()->text(), QStringLiteral("pause...."));
    // The boxes hold the pair after the last one shown. A primitive triple needs a pair without a
    // common factor, one even and one odd: x from 2 to 12 gives 31 of them, and (13, 2), (13, 4)
    // and (13, 6) make 34, so the search goes on at (13, 7).
    QCOMPARE(program.xBox()->text(), QStringLiteral("13"));
    QCOMPARE(program.yBox()->text(), QStringLiteral("7"));
    const auto rows = program.rows();
    QCOMPARE(rows[0], expected::FirstPageRow1);
    QCOMPARE(rows[3], expected::FirstPageRow4);
    QCOMPARE(rows[33], expected::FirstPageRow34);
    // The expected picture is drawn from the program's own rows, so it proves only that the texts
    // stand in the right cells; the constants above prove the texts. Using the table's own font
    // keeps the result independent of the machine's fonts.
    QCOMPARE(firstDifference(program.tablePicture(), expectedTable(rows, program.table()->font())),
             velmora::testing::NoDifference);
}

void WindowPagingTest::goPutsEachRowOnScreenAsItIsWritten() {
    Program program;
    PaintRecorder recorder;
    // Installed before the click, as the paints to be recorded happen during it. The recorder is
    // destroyed before the Program, and Qt drops a destroyed filter by itself.
    program.table()->installEventFilter(&recorder);
    program.clickGo();

    // Every row was painted by itself during the click, in the order the search found them;
    // the event loop did not run in between, so nothing else could have painted them.
    std::vector<int> expected(RowCount);
    std::iota(expected.begin(), expected.end(), 1);
    QCOMPARE(recorder.paintedRows, expected);
}

void WindowPagingTest::goPagesOnFromTheBoxes() {
    Program program;
    program.clickGo();
    program.clickGo();
    // The second click starts at (13, 7). Both numbers are odd, so the first triple of this page
    // comes from (13, 8).
    QCOMPARE(program.rows()[0], expected::SecondPageRow1);
    QCOMPARE(program.xBox()->text(), QStringLiteral("18"));
    QCOMPARE(program.yBox()->text(), QStringLiteral("14"));
}

void WindowPagingTest::goWithACorrectedPairLeavesTheTableAlone() {
    Program program;
    program.clickGo();
    const QImage before = program.tablePicture();
    // y must be below x, so (5, 5) becomes (5, 4). That click only corrects the box and says so;
    // the rows and the picture stay those of the first page.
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
    // A copy to be changed: it starts as the full first page, and only the rows the short run
    // writes are replaced below.
    auto expectedRows = program.rows();

    // 9999 is the largest x. From y = 9990 on, only 9992, 9994 and 9998 are even and share no
    // factor with 9999, so the run ends long before the table is full.
    program.typeInto(program.xBox(), QStringLiteral("9999"));
    program.typeInto(program.yBox(), QStringLiteral("9990"));
    program.clickGo();

    QCOMPARE(program.messageLine()->text(), QStringLiteral("upper limit reached"));
    QCOMPARE(program.xBox()->text(), QStringLiteral("9999"));
    // With no pair left to go on to, the boxes stay on the last one, (9999, 9998).
    QCOMPARE(program.yBox()->text(), QStringLiteral("9998"));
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
    // An empty set of rows draws the grid alone, so any text left in a cell would show as a
    // difference.
    QCOMPARE(firstDifference(program.tablePicture(), expectedTable({}, program.table()->font())),
             velmora::testing::NoDifference);

    // After reset the search begins at (2, 1) again, not where the second page ended.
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
    // Repaints at once, without waiting for the event loop, so the picture comes from the rows the
    // table keeps and not from pixels left from before the window was hidden.
    program.table()->repaint();
    QCOMPARE(firstDifference(program.tablePicture(), before), velmora::testing::NoDifference);
    QCOMPARE(program.rows()[33], expected::FirstPageRow34);
}

void WindowPagingTest::findSideShowsThePageOfTheChosenTriple() {
    Program program;
    const FindSide findSide = openFindSide(program);
    QVERIFY(findSide.found());
    auto* dialog = findSide.dialog;
    auto* sideBox = findSide.sideBox;
    auto* matches = findSide.matches;
    auto* summary = findSide.summary;
    auto* showPage = findSide.showPage;
    // The upper bound is the longest side of the last pair: 9999² + 9998² = 199940005.
    QCOMPARE(summary->text(), QStringLiteral("Type a side from 1 to 199940005."));

    sideBox->setFocus();
    // The letter, the minus and the point must be refused, leaving the digits 65.
    QTest::keyClicks(sideBox, QStringLiteral("6a-5."));
    QCOMPARE(sideBox->text(), QStringLiteral("65"));
    QCOMPARE(summary->text(), QStringLiteral("4 triples with a side of 65"));
    QCOMPARE(matches->rowCount(), 4);
    // Column 5 is an angle in degrees. The first match is 33, 56, 65, and the arctangent of 33/56
    // is 30.51.
    QCOMPARE(matches->item(0, 5)->text(), QStringLiteral("30.51"));

    // By keyboard: Tab to the list, down to the last triple, Enter shows its page.
    QTest::keyClick(sideBox, Qt::Key_Tab);
    QCOMPARE(dialog->focusWidget(), matches);
    QTest::keyClick(matches, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(matches, Qt::Key_Return);
    // The last match is 65, 2112, 2113 from the pair (33, 32), since 33² - 32² = 65. Its page
    // begins with that very triple.
    const RowTexts first = program.rows()[0];
    QCOMPARE(first[0], std::string("33"));
    QCOMPARE(first[1], std::string("32"));
    QCOMPARE(first[2], std::string("65"));
    QCOMPARE(program.messageLine()->text(), QStringLiteral("pause...."));
    // From (33, 32) on, x = 33 gives 1 triple, 34 gives 16 and 35 gives 12, which makes 29. The
    // last 5 come from x = 36, so the next pair still has 36.
    QCOMPARE(program.xBox()->text(), QStringLiteral("36"));
    QTest::keyClick(matches, Qt::Key_Tab);
    QCOMPARE(dialog->focusWidget(), showPage);

    // Selecting first makes the 0 replace the 65; otherwise the box would read 650, which is a
    // valid side.
    sideBox->selectAll();
    QTest::keyClicks(sideBox, QStringLiteral("0"));
    QCOMPARE(summary->text(), QStringLiteral("Type a side from 1 to 199940005."));
    QCOMPARE(matches->rowCount(), 0);
    QVERIFY(!showPage->isEnabled());
    dialog->close();
}

// "with multiples" lists k × a primitive triple too, marked with k and the triple; Show page shows
// the primitive triple's page.
void WindowPagingTest::findSideWithMultiplesShowsThePrimitivePage() {
    Program program;
    const FindSide findSide = openFindSide(program);
    QVERIFY(findSide.found());
    auto* dialog = findSide.dialog;
    auto* sideBox = findSide.sideBox;
    auto* withMultiples = findSide.withMultiples;
    auto* matches = findSide.matches;
    auto* summary = findSide.summary;
    sideBox->setFocus();
    QTest::keyClicks(sideBox, QStringLiteral("10"));
    // In a primitive triple the even side is a multiple of 4, and 10 is not.
    QCOMPARE(summary->text(), QStringLiteral("no primitive triple has a side of 10"));
    QVERIFY(matches->isColumnHidden(6));

    QTest::mouseClick(withMultiples, Qt::LeftButton);
    QCOMPARE(summary->text(),
             QStringLiteral("2 triples with a side of 10, multiples of primitive ones included"));
    QCOMPARE(matches->rowCount(), 2);
    QVERIFY(!matches->isColumnHidden(6));
    // The pair (2, 1) gives 3, 4, 5; doubled, that is 6, 8, 10, with an angle of arctan(6/8) =
    // 36.87. The first two columns keep the pair of the primitive triple, not of the multiple.
    const QStringList first{"2", "1", "6", "8", "10", "36.87", "2 \u00d7 (3, 4, 5)"};
    for (int column = 0; column < first.size(); ++column) {
        QCOMPARE(matches->item(0, column)->text(), first[column]);
    }
    QCOMPARE(matches->item(1, 6)->text(), QStringLiteral("2 \u00d7 (5, 12, 13)"));

    matches->selectRow(1);
    QTest::keyClick(matches, Qt::Key_Return);
    // Row 1 lists 10, 24, 26, twice the triple 5, 12, 13. That one comes from the pair (3, 2), so
    // the page starts there.
    QCOMPARE(program.rows()[0][0], std::string("3"));
    QCOMPARE(program.rows()[0][1], std::string("2"));
    dialog->close();
}

// Opened a second time, Find side takes typing in its box again; the list's columns are as wide
// as their longest text, and a size the user gave the dialog stays when it opens again.
void WindowPagingTest::findSideOpenedAgainTakesTheSideAndFitsItsColumns() {
    Program program;
    FindSide findSide = openFindSide(program);
    QVERIFY(findSide.found());
    QTest::keyClicks(findSide.sideBox, QStringLiteral("60"));
    // A check box reacts only to clicks on its mark and text, so the click goes near the left
    // edge, where the mark is, however wide the layout makes the box.
    QTest::mouseClick(findSide.withMultiples, Qt::LeftButton, {},
                      QPoint(4, findSide.withMultiples->height() / 2));
    QVERIFY(findSide.matches->rowCount() > 1);
    for (int column = 0; column < findSide.matches->columnCount(); ++column) {
        for (int row = 0; row < findSide.matches->rowCount(); ++row) {
            const QString text = findSide.matches->item(row, column)->text();
            const QRect cell =
                findSide.matches->visualRect(findSide.matches->model()->index(row, column));
            QVERIFY2(findSide.matches->fontMetrics().horizontalAdvance(text) <= cell.width(),
                     qPrintable(text));
            // Only the first row must lie in view; later rows may be scrolled out below.
            QVERIFY2(findSide.matches->viewport()->rect().contains(cell.topLeft()) || row > 0,
                     qPrintable(text));
        }
        // Every column within the list's view, none beyond its right edge.
        QVERIFY(findSide.matches->visualRect(findSide.matches->model()->index(0, column)).right() <=
                findSide.matches->viewport()->width());
    }
    const QSize chosen = findSide.dialog->size() + QSize(40, 30);
    findSide.dialog->resize(chosen);
    // Takes the last push button under the shared parent, so a button added after Close would be
    // clicked in its place.
    QTest::mouseClick(findSide.showPage->parentWidget()->findChildren<QPushButton*>().last(),
                      Qt::LeftButton); // Close
    QTRY_VERIFY(!findSide.dialog->isVisible());

    findSide = openFindSide(program);
    QVERIFY(findSide.found());
    // QTest sends keys to the widget it is given, focused or not, so typing alone would not prove
    // that the box has the focus on reopening. The focus may arrive late, hence the retry.
    QTRY_COMPARE(QApplication::focusWidget(), findSide.sideBox);
    QTest::keyClicks(findSide.sideBox, QStringLiteral("65"));
    // The old 60 must give way to the new digits and not stay in front of them.
    QCOMPARE(findSide.sideBox->text(), QStringLiteral("65"));
    QCOMPARE(findSide.dialog->size(), chosen);
    findSide.dialog->close();
}

// Page Up (the table's Previous page) shows the 34 triples before the page and leaves the pair
// after them in the boxes; GO, or Page Down, then shows the page again.
void WindowPagingTest::previousPageThenGoGivesThePageBack_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<int>("forward"); // the key that pages on: GO's click or Page Down
    // clang-format off
    QTest::newRow("second page") << "13" << "7" << int(Qt::Key_unknown);
    QTest::newRow("a typed pair that is no triple") << "100" << "51" << int(Qt::Key_PageDown);
    QTest::newRow("a page at the limit") << "9999" << "9990" << int(Qt::Key_unknown);
    QTest::newRow("far into the search") << "7321" << "4000" << int(Qt::Key_PageDown);
    // clang-format on
}

void WindowPagingTest::previousPageThenGoGivesThePageBack() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(int, forward);
    Program program;
    program.typeInto(program.xBox(), x);
    program.typeInto(program.yBox(), y);
    program.clickGo();
    const auto shown = program.rows();
    // The pair after the shown page, to be found in the boxes again at the end. For the second
    // page, started at (13, 7), that is (18, 14).
    const QString nextX = program.xBox()->text();
    const QString nextY = program.yBox()->text();

    QTest::keyClick(program.xBox(), Qt::Key_PageUp);
    const auto before = program.rows();
    // Without this, a Page Up that did nothing would go unnoticed until the last row is compared.
    QVERIFY(before != shown);
    QCOMPARE(program.messageLine()->text(), QStringLiteral("pause...."));
    // The previous page's last triple comes just before the shown page's first.
    const Page expectedBefore = runPage(previousPageStart({x.toUInt(), y.toUInt()}));
    // The previous page fills the whole table, so its last triple stands in the last row.
    QCOMPARE(before.back(), formatRow(expectedBefore.rows().back()));

    if (forward == Qt::Key_PageDown) {
        // Sent to the button, while Page Up went to the x box, so paging by key is tried from two
        // different widgets.
        QTest::keyClick(program.goButton(), Qt::Key_PageDown);
    } else {
        program.clickGo();
    }
    // The page's own rows (a short page at the limit keeps the rows below as they were).
    const auto again = program.rows();
    // Recomputes how many rows the page has. From (9999, 9990) that is 3, and the rows below still
    // show the previous page, so comparing the whole table would fail.
    const int written = runPage({x.toUInt(), y.toUInt()}).rowCount;
    QVERIFY(std::equal(again.begin(), again.begin() + written, shown.begin()));
    QCOMPARE(program.xBox()->text(), nextX);
    QCOMPARE(program.yBox()->text(), nextY);
}

void WindowPagingTest::previousPageAtTheFirstPageDoesNothing() {
    Program program;
    program.clickGo();
    const auto firstPage = program.rows();
    // No triple comes before (2, 1), so rows and boxes must stay as GO left them.
    QTest::keyClick(program.xBox(), Qt::Key_PageUp);
    QCOMPARE(program.rows(), firstPage);
    QCOMPARE(program.xBox()->text(), QStringLiteral("13"));
    QCOMPARE(program.yBox()->text(), QStringLiteral("7"));
}

void WindowPagingTest::previousPageWithoutAPageStartsFromTheBoxes() {
    Program program;
    program.typeInto(program.xBox(), QStringLiteral("13"));
    program.typeInto(program.yBox(), QStringLiteral("7"));
    // GO was not clicked, so the typed pair is the only starting point for going back.
    QTest::keyClick(program.yBox(), Qt::Key_PageUp);
    // The 34 triples before (13, 7) are the first page.
    const auto rows = program.rows();
    QCOMPARE(rows[0], expected::FirstPageRow1);
    QCOMPARE(rows[33], expected::FirstPageRow34);
    // The pair after the first page's last triple, (13, 6), is the typed pair itself, so the boxes
    // read the same as before.
    QCOMPARE(program.xBox()->text(), QStringLiteral("13"));
    QCOMPARE(program.yBox()->text(), QStringLiteral("7"));
}

// Makes the QApplication that widgets need and runs the slots. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(WindowPagingTest)
#include "window_paging_test.moc"

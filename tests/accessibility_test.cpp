// What assistive technology reads from the window, through Qt's accessibility interfaces.

#include "search/messages.h"
#include "table/table_layout.h"
#include "tests/expected_pages.h"
#include "tests/running_program.h"
#include "tests/table_picture.h"
#include "window/application_setup.h"

#include <QAccessible>
#include <QtTest>

using namespace velmora;
using velmora::testing::Page;
using velmora::testing::Program;

namespace {

// The page as the accessible cells read it.
Page accessiblePage(QAccessibleTableInterface* table) {
    // Every cell is asked for again on each call, so a page read after a click shows the table as
    // it is then. A missing cell would be a null pointer here, so the table must offer all
    // RowCount x ColumnCount cells.
    Page page{};
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < ColumnCount; ++column) {
            page[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                table->cellAt(row, column)->text(QAccessible::Name).toStdString();
        }
    }
    return page;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void tableHasRowsColumnsAndHeadings();
    void cellsReadThePageThePixelsShow();
    void cellsSitWhereTheyAreDrawn();
    void controlsHaveNames_data();
    void controlsHaveNames();
};

void AccessibilityTest::tableHasRowsColumnsAndHeadings() {
    Program program;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(program.table());
    QVERIFY(table != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface* grid = table->tableInterface();
    QVERIFY(grid != nullptr);
    // The sizes are written out instead of taken from RowCount and ColumnCount, so changing those
    // constants fails here.
    QCOMPARE(grid->rowCount(), 34);
    QCOMPARE(grid->columnCount(), 6);
    // One row of headings comes before the 34 rows of cells, which makes 210 children.
    QCOMPARE(table->childCount(), 35 * 6);

    const QStringList headings{"X", "Y", "a", "b", "c", "angle"};
    for (int column = 0; column < 6; ++column) {
        QCOMPARE(grid->columnDescription(column), headings[column]);
        // The last row shows a slip of one at once: its cells are children 204 to 209, the last of
        // the table, because the heading row shifts each row by one.
        QAccessibleInterface* cell = grid->cellAt(33, column);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QCOMPARE(place->rowIndex(), 33);
        QCOMPARE(place->columnIndex(), column);
        QCOMPARE(place->columnHeaderCells().size(), 1);
        QCOMPARE(place->columnHeaderCells().front()->text(QAccessible::Name), headings[column]);
        QCOMPARE(table->indexOfChild(cell), (33 + 1) * 6 + column);
        QCOMPARE(cell->parent(), table);
    }
    // One step past the last row or column must give no cell at all.
    QVERIFY(grid->cellAt(34, 0) == nullptr);
    QVERIFY(grid->cellAt(0, 6) == nullptr);
    QCOMPARE(accessiblePage(grid), Page{});
}

void AccessibilityTest::cellsReadThePageThePixelsShow() {
    Program program;
    program.clickGo();
    QAccessibleTableInterface* grid =
        QAccessible::queryAccessibleInterface(program.table())->tableInterface();
    const Page page = accessiblePage(grid);

    QCOMPARE(page[0], velmora::testing::expected::FirstPageRow1);
    // The page read through the interfaces is drawn again and compared with the window's own
    // picture, so text and pixels are held against each other; the point (-1, -1) stands for no
    // difference.
    QCOMPARE(
        velmora::testing::firstDifference(
            program.tablePicture(), velmora::testing::expectedTable(page, program.table()->font())),
        QPoint(-1, -1));

    program.clickReset();
    // The interface fetched before the reset is used again, so its cells must follow the table and
    // not keep old texts.
    QCOMPARE(accessiblePage(grid), Page{});
}

void AccessibilityTest::cellsSitWhereTheyAreDrawn() {
    Program program;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(program.table());
    QAccessibleInterface* cell = table->tableInterface()->cellAt(1, 2);
    const QRect onScreen = cell->rect();
    // Row 1, column 2 counted from 0 is cellBounds(2, 3): left 200 + 1, top 20 + 1, right 300 - 2
    // and bottom 40, hence a size of 97 x 19 at the designed scale.
    QCOMPARE(onScreen.topLeft(), program.table()->mapToGlobal(QPoint(201, 21)));
    QCOMPARE(onScreen.size(), QSize(97, 19));
    // The point is in screen coordinates, and the very same interface object must come back as
    // from cellAt.
    QCOMPARE(table->childAt(onScreen.center().x(), onScreen.center().y()), cell);
}

void AccessibilityTest::controlsHaveNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("X box") << "xedit" << "X";
    QTest::newRow("Y box") << "Yedit" << "Y";
    QTest::newRow("GO") << "goBtn" << "GO";
    QTest::newRow("reset") << "resetBTn" << "reset";
    QTest::newRow("message line") << "msglabel" << QString::fromUtf8(StartMessage);
    QTest::newRow("logo") << "Image1" << "Velmora software web page";
    // clang-format on
}

void AccessibilityTest::controlsHaveNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    Program program;
    // The lookup goes by object name, so the names in the data rows must match the form's letter
    // for letter.
    auto* widget = program.form.findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"

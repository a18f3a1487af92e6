// What assistive technology reads from the window, through Qt's accessibility interfaces.

#include "presentation/table_layout.h"
#include "search/messages.h"
#include "tests/support/expected_pages.h"
#include "tests/support/running_program.h"
#include "tests/support/table_picture.h"
#include "tests/support/url_catcher.h"
#include "window/common/object_names.h"
#include "window/common/qt_text.h"
#include "window/common/window_texts.h"
#include "window/main/application_setup.h"

#include <QAccessible>
#include <QClipboard>
#include <QDesktopServices>
#include <QMenu>
#include <QTest>

using namespace velmora;
using velmora::testing::Program;
using velmora::testing::TableRows;

namespace {

// The page as the accessible cells read it.
TableRows accessiblePage(QAccessibleTableInterface* table) {
    // The result is indexed row first, page[row][column], the same shape that program.rows()
    // gives, so the two can be compared directly.
    TableRows page{};
    // cellAt returns null just past the last row or column, and its result is used here without a
    // check, so both loops must stay inside the table's bounds.
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < ColumnCount; ++column) {
            page[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                table->cellAt(row, column)->text(QAccessible::Name).toStdString();
        }
    }
    return page;
}

// The cells, as (row, column) from 0, that accessibility events named as changed; filled by the
// update handler while a test records.
std::vector<std::pair<int, int>>& changedCells() {
    // An update handler is a plain function pointer and cannot capture anything, so the list has
    // to live outside the test. It lasts as long as the process, which is why each recorded step
    // clears it first.
    static std::vector<std::pair<int, int>> cells;
    return cells;
}

// While installed, this handler takes the place of the platform's own and passes nothing on to it,
// so a test must put the earlier handler back. Cells are kept in the order they are announced,
// repeats included.
void recordCellNameChanges(QAccessibleEvent* event) {
    QAccessibleInterface* source = event->accessibleInterface();
    // An event may have no interface behind it, so the null test has to come before the role is
    // asked for. Name changes from other controls, such as the message line, are dropped by the
    // role test.
    if (event->type() == QAccessible::NameChanged && source != nullptr &&
        source->role() == QAccessible::Cell) {
        const QAccessibleTableCellInterface* cell = source->tableCellInterface();
        changedCells().emplace_back(cell->rowIndex(), cell->columnIndex());
    }
}

// The cells whose text differs between two pages.
std::vector<std::pair<int, int>> differingCells(const TableRows& before, const TableRows& after) {
    // Cells are listed row by row, left to right. The announcements are compared with this list as
    // they stand, so the order is part of the result: changes at (0, 1) and (1, 0) give exactly
    // {(0, 1), (1, 0)}.
    std::vector<std::pair<int, int>> cells;
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < ColumnCount; ++column) {
            const auto r = static_cast<std::size_t>(row);
            const auto c = static_cast<std::size_t>(column);
            if (before[r][c] != after[r][c]) {
                cells.emplace_back(row, column);
            }
        }
    }
    return cells;
}

} // namespace

// Each test builds its own Program, so window state does not pass from one test to the next. What
// they do share is the clipboard, the installed update handler and the list behind changedCells().
// A slot ending in _data supplies the rows for the slot of the same name.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test builds a Program.
    void initTestCase() { setUpApplication(); }
    void tableHasRowsColumnsAndHeadings();
    void cellsReadThePageThePixelsShow();
    void cellsSitWhereTheyAreDrawn();
    void controlsHaveNames_data();
    void controlsHaveNames();
    void tableAnnouncesEveryCellItChanges();
    void whatAPressChangesIsSaidAtOnce_data();
    void whatAPressChangesIsSaidAtOnce();
    void windowIsAFrame();
    void logoIsALinkWithAnActionOutsideTheTabOrder();
    void tableOffersItsMenuAndItsItemsAsActions();
    void zoomedCellsSitWhereTheyAreDrawn();
};

// Checks the table from both sides: as a grid of data cells, whose row count leaves out the
// headings, and as a parent whose children include them.
void AccessibilityTest::tableHasRowsColumnsAndHeadings() {
    Program program;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(program.table());
    QVERIFY(table != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface* grid = table->tableInterface();
    QVERIFY(grid != nullptr);
    QCOMPARE(grid->rowCount(), 34);
    QCOMPARE(grid->columnCount(), 6);
    // 34 data rows and one heading row of 6 cells make 210 children.
    QCOMPARE(table->childCount(), 35 * 6);

    const QStringList headings{"X", "Y", "a", "b", "c", "angle"};
    for (int column = 0; column < 6; ++column) {
        QCOMPARE(grid->columnDescription(column), headings[column]);
        // The last row is used because an error in the index arithmetic shows most plainly at the
        // far end.
        QAccessibleInterface* cell = grid->cellAt(33, column);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QCOMPARE(place->rowIndex(), 33);
        QCOMPARE(place->columnIndex(), column);
        QCOMPARE(place->columnHeaderCells().size(), 1);
        QCOMPARE(place->columnHeaderCells().front()->text(QAccessible::Name), headings[column]);
        // The heading row takes child indexes 0 to 5, so data row 33 starts at (33 + 1) * 6 = 204
        // and its last cell is 209, one less than the child count.
        QCOMPARE(table->indexOfChild(cell), (33 + 1) * 6 + column);
        QCOMPARE(cell->parent(), table);
    }
    // Valid rows are 0 to 33 and valid columns 0 to 5, so these are the first positions outside on
    // each side.
    QVERIFY(grid->cellAt(34, 0) == nullptr);
    QVERIFY(grid->cellAt(0, 6) == nullptr);
    // Before the first GO every cell still exists, and its name is an empty string.
    QCOMPARE(accessiblePage(grid), TableRows{});
}

// The accessible texts are drawn into an expected picture, which is then compared with the real
// one. A cell that reads differently from what is painted therefore shows up as a pixel
// difference.
void AccessibilityTest::cellsReadThePageThePixelsShow() {
    Program program;
    program.clickGo();
    QAccessibleTableInterface* grid =
        QAccessible::queryAccessibleInterface(program.table())->tableInterface();
    const TableRows page = accessiblePage(grid);

    // Ties the texts to a known row. Without it, a table both blank to the reader and blank on
    // screen would pass the picture comparison.
    QCOMPARE(page[0], velmora::testing::expected::FirstPageRow1);
    QCOMPARE(
        velmora::testing::firstDifference(
            program.tablePicture(), velmora::testing::expectedTable(page, program.table()->font())),
        velmora::testing::NoDifference);

    // The same grid pointer is read again after the reset, so the interface has to follow the
    // table's contents and not hold a copy of the first page.
    program.clickReset();
    QCOMPARE(accessiblePage(grid), TableRows{});
}

void AccessibilityTest::cellsSitWhereTheyAreDrawn() {
    Program program;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(program.table());
    // Row 1, column 2 counts from 0: the second data row, third column.
    QAccessibleInterface* cell = table->tableInterface()->cellAt(1, 2);
    const QRect onScreen = cell->rect();
    // Accessible rectangles are in screen coordinates, so the widget position is mapped before
    // comparing. The cell covers x 201 to 297 and y 21 to 39 within the table.
    QCOMPARE(onScreen.topLeft(), program.table()->mapToGlobal(QPoint(201, 21)));
    QCOMPARE(onScreen.size(), QSize(97, 19));
    // The way back from a point to a cell must give the very same interface object, since pointers
    // are compared.
    QCOMPARE(table->childAt(onScreen.center().x(), onScreen.center().y()), cell);
}

void AccessibilityTest::controlsHaveNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("X box") << QString(object_name::XBox) << "X";
    QTest::newRow("Y box") << QString(object_name::YBox) << "Y";
    QTest::newRow("GO") << QString(object_name::GoButton) << "GO";
    QTest::newRow("reset") << QString(object_name::ResetButton) << "reset";
    // The message line's name is the text it shows, so this row holds only for a window in which
    // nothing has been pressed yet.
    QTest::newRow("message line") << QString(object_name::MessageLine) << "press GO   to start";
    QTest::newRow("logo") << QString(object_name::Logo) << "Velmora software web page";
    // clang-format on
}

void AccessibilityTest::controlsHaveNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    Program program;
    auto* widget = program.form.findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
}

void AccessibilityTest::whatAPressChangesIsSaidAtOnce_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("said");
    // clang-format off
    QTest::newRow("a page") << "13" << "4" << false << "pause.... Page from 13, 4: 34 triples";
    // One triple takes the singular; the row above has the plural.
    QTest::newRow("the last page, short") << "9999" << "9998" << false << "upper limit reached Page from 9999, 9998: 1 triple";
    // Y must stay below X, so 9 is brought down to 4 for X = 5. The press only corrects the pair,
    // and the sentence gives the corrected values and no page.
    QTest::newRow("a pair corrected") << "5" << "9" << false << "X,Y modified.....press GO X is 5, Y is 4.";
    QTest::newRow("reset") << "13" << "4" << true << "press GO   to start X is 2, Y is 1.";
    // clang-format on
}

// GO, a correction and reset say at once, as a notification that shows anew, what the message
// line says and where the page starts: Orca drops the label's and the cells' own changes.
void AccessibilityTest::whatAPressChangesIsSaidAtOnce() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(bool, reset);
    QFETCH(QString, said);
    Program program;
    auto* notice = program.form.findChild<QWidget*>(QLatin1String(object_name::ScreenReaderNotice));
    QVERIFY(notice != nullptr);
    // Hidden before the press and visible after it: the change itself is what makes the
    // notification show anew.
    QVERIFY(notice->isHidden());
    program.typeInto(program.xBox(), x);
    program.typeInto(program.yBox(), y);
    program.clickGo();
    // The reset row presses GO first, so reset has a page to clear and must replace the sentence
    // GO left behind.
    if (reset) {
        program.clickReset();
    }
    QVERIFY(notice->isVisible());
    const QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(spoken->role(), QAccessible::Notification);
    QCOMPARE(spoken->text(QAccessible::Name), said);
    // Out of sight and out of the way: one pixel in a corner no control covers, drawing nothing
    // and taking neither the keyboard nor the mouse.
    QCOMPARE(notice->geometry(), QRect(0, 0, 1, 1));
    QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
    QVERIFY(notice->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(!notice->autoFillBackground());
}

void AccessibilityTest::tableAnnouncesEveryCellItChanges() {
    // Qt sends accessibility events only while a bridge to assistive technology is active: on
    // X11 with the accessibility bus (the ctest accessibility_test_on_bus sets
    // VELMORA_ACCESSIBILITY_BUS), not on offscreen.
    if (qEnvironmentVariableIsEmpty("VELMORA_ACCESSIBILITY_BUS")) {
        QSKIP("no accessibility bus in this run");
    }
    // The window has to exist before the wait that follows, which runs the event loop for up to 10
    // seconds.
    Program program;
    // The bridge connects to the bus once the event loop runs.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    // Installing a handler returns the earlier one, which is kept so that it can be restored after
    // the last step.
    const QAccessible::UpdateHandler platformHandler =
        QAccessible::installUpdateHandler(&recordCellNameChanges);
    // Both lists grow by one entry per recorded step, so the same index in each means the same
    // press.
    std::vector<std::vector<std::pair<int, int>>> heard;
    std::vector<std::vector<std::pair<int, int>>> changed;
    // The rows are read before the action and again after it, and the announcements are collected
    // as soon as the action returns. An announcement sent later from the event loop would be
    // missed.
    const auto record = [&](auto action) {
        const TableRows before = program.rows();
        changedCells().clear();
        action();
        heard.push_back(changedCells());
        changed.push_back(differingCells(before, program.rows()));
    };
    record([&] { program.clickGo(); });
    record([&] { program.clickGo(); });
    // Typing happens outside record, and the clear at the start of the next step drops whatever it
    // announced.
    program.typeInto(program.xBox(), QStringLiteral("9999"));
    program.typeInto(program.yBox(), QStringLiteral("9998"));
    record([&] { program.clickGo(); });
    record([&] { program.clickGo(); });
    record([&] { program.clickReset(); });
    // Restored before the first comparison, because a failed QCOMPARE returns from the test at
    // once and would leave the recording handler installed.
    QAccessible::installUpdateHandler(platformHandler);

    // The first page fills every cell and the second changes them all; the last pair changes
    // row 1 only, and again nothing; reset blanks every cell.
    const std::size_t allCells = RowCount * ColumnCount;
    QCOMPARE(changed[0].size(), allCells);
    QCOMPARE(changed[1].size(), allCells);
    QCOMPARE(changed[2].size(), std::size_t{ColumnCount});
    QVERIFY(changed[3].empty());
    // All 204 cells differ only because rows 2 to 34 still held the second page while row 1 showed
    // the last pair.
    QCOMPARE(changed[4].size(), allCells);
    for (std::size_t step = 0; step < heard.size(); ++step) {
        // Equal vectors mean the same cells in the same order, so a cell announced twice, or one
        // announced without a change, fails as surely as a missing one.
        QCOMPARE(heard[step], changed[step]);
    }
}

void AccessibilityTest::windowIsAFrame() {
    Program program;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&program.form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString::fromUtf8(AppTitle));
}

void AccessibilityTest::logoIsALinkWithAnActionOutsideTheTabOrder() {
    Program program;
    auto* logo = program.form.findChild<QWidget*>(QLatin1String(object_name::Logo));
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(logo);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), translated(LogoName));
    QAccessibleActionInterface* actions = link->actionInterface();
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    // The catcher must exist before the action runs, so that the address ends up in its list.
    velmora::testing::UrlCatcher catcher;
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.velmora.example/math"))});
    // Tab and clicks do not move the focus here, so the press action is how assistive technology
    // follows the link.
    QCOMPARE(logo->focusPolicy(), Qt::NoFocus);
}

void AccessibilityTest::tableOffersItsMenuAndItsItemsAsActions() {
    Program program;
    program.clickGo();
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(program.table())->actionInterface();
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->actionNames(),
             (QStringList{QAccessibleActionInterface::showMenuAction(), "Copy page", "Find side",
                          "Previous page", "Show triangle", "Plot", "Tree", "Check yourself",
                          "Save page", "Presentation", "Table view", "About Velmora"}));
    QCOMPARE(actions->localizedActionName(QStringLiteral("Copy page")),
             QStringLiteral("Copy page"));
    QCOMPARE(actions->keyBindingsForAction(QStringLiteral("Copy page")),
             QStringList{
                 QKeySequence(QStringLiteral("Ctrl+Shift+C")).toString(QKeySequence::NativeText)});

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    actions->doAction(QStringLiteral("Copy page"));
    QCOMPARE(QGuiApplication::clipboard()->text().count(u'\n'), 35);

    actions->doAction(QAccessibleActionInterface::showMenuAction());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->objectName(), QString(object_name::TableMenu));
    menu->close();
}

void AccessibilityTest::zoomedCellsSitWhereTheyAreDrawn() {
    Program program(200);
    // The window may settle on a smaller zoom than the one asked for, and the doubled positions
    // below hold at exactly 200 % only.
    if (program.form.zoom() != 200) {
        QSKIP("the screen is too small for 200 %");
    }
    QAccessibleTableInterface* grid =
        QAccessible::queryAccessibleInterface(program.table())->tableInterface();
    const QRect cell = grid->cellAt(1, 2)->rect();
    const CellBounds designed = cellBounds(1, 2);
    // Position and size both double, relative to the table's corner: a cell designed at (201, 21)
    // and 97 x 19 is expected at (402, 42) and 194 x 38.
    QCOMPARE(cell.topLeft(), program.table()->mapToGlobal(QPoint(designed.left, designed.top) * 2));
    QCOMPARE(cell.size(),
             QSize(designed.right - designed.left, designed.bottom - designed.top) * 2);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(program.table());
    // The lookup from a screen point has to undo the zoom as well, or the centre of this cell
    // would land on another one.
    QCOMPARE(table->childAt(cell.center().x(), cell.center().y()), grid->cellAt(1, 2));
}

// Makes the application object and runs the slots. The moc output is included below because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"

// The keyboard in the table of the real window: F6 puts it there, the arrows, Home and End walk
// the cells, Esc or F6 take it back, Tab goes on within the window's cycle, Enter and the Menu
// key act on the current row, and the current cell is framed while the keyboard came by a key.
// Every key goes to whatever has the focus, as a keyboard sends it.

#include "tests/support/running_program.h"
#include "tests/support/window_test_case.h"
#include "window/main/application_setup.h"
#include "window/triangle/triangle_window.h"

#include <QMenu>
#include <QTest>
#include <utility>
#include <vector>

using namespace velmora;
using velmora::testing::Program;

namespace {

using KeyPresses = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    QTest::keyClick(focused, key, modifiers);
}

// The blue of the current cell's frame: strongly blue, not the white, black or grey the table
// draws otherwise.
bool isFrameBlue(QRgb pixel) {
    return qBlue(pixel) > 120 && qRed(pixel) < 60 && qGreen(pixel) < 120;
}

} // namespace

Q_DECLARE_METATYPE(KeyPresses)

class TableKeysTest : public velmora::testing::WindowTestCase {
    Q_OBJECT

private slots:
    void keysWalkTheCells_data();
    void keysWalkTheCells();
    void escAndF6GoBackWhereTheKeyboardCameFrom_data();
    void escAndF6GoBackWhereTheKeyboardCameFrom();
    void tabFromTheTableStaysInTheWindowsCycle_data();
    void tabFromTheTableStaysInTheWindowsCycle();
    void escLeavesTheTableBeforeThePresentation();
    void enterShowsTheCurrentRowsTriangle();
    void menuKeyOpensTheMenuOnTheCurrentRow();
    void theCurrentCellIsFramedOnlyAfterAKey();
    void aFingersTapLeavesTheKeyboardWhereItWas();

private:
    QPointingDevice* touchScreen_ = QTest::createTouchDevice();
};

void TableKeysTest::keysWalkTheCells_data() {
    QTest::addColumn<KeyPresses>("keys");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // clang-format off
    QTest::newRow("F6 starts on the first cell") << KeyPresses{} << 0 << 0;
    QTest::newRow("down and right") << KeyPresses{{Qt::Key_Down, none}, {Qt::Key_Right, none}} << 1 << 1;
    QTest::newRow("up at the top stays") << KeyPresses{{Qt::Key_Up, none}} << 0 << 0;
    QTest::newRow("left at the left stays") << KeyPresses{{Qt::Key_Left, none}} << 0 << 0;
    QTest::newRow("end: the row's last cell") << KeyPresses{{Qt::Key_Down, none}, {Qt::Key_End, none}} << 1 << 5;
    QTest::newRow("right past the last stays") << KeyPresses{{Qt::Key_End, none}, {Qt::Key_Right, none}} << 0 << 5;
    QTest::newRow("home: the row's first cell") << KeyPresses{{Qt::Key_End, none}, {Qt::Key_Home, none}} << 0 << 0;
    QTest::newRow("ctrl+end: the column's last row") << KeyPresses{{Qt::Key_Right, none}, {Qt::Key_End, ctrl}} << 33 << 1;
    QTest::newRow("down past the last row stays") << KeyPresses{{Qt::Key_End, ctrl}, {Qt::Key_Down, none}} << 33 << 0;
    QTest::newRow("ctrl+home: the column's first row") << KeyPresses{{Qt::Key_End, ctrl}, {Qt::Key_Right, none}, {Qt::Key_Home, ctrl}} << 0 << 1;
    QTest::newRow("keypad arrows") << KeyPresses{{Qt::Key_Down, Qt::KeypadModifier}, {Qt::Key_Right, Qt::KeypadModifier}} << 1 << 1;
    QTest::newRow("shift+down moves nothing") << KeyPresses{{Qt::Key_Down, Qt::ShiftModifier}} << 0 << 0;
    QTest::newRow("ctrl+down moves nothing") << KeyPresses{{Qt::Key_Down, ctrl}} << 0 << 0;
    QTest::newRow("a digit moves nothing") << KeyPresses{{Qt::Key_5, none}} << 0 << 0;
    // clang-format on
}

void TableKeysTest::keysWalkTheCells() {
    QFETCH(KeyPresses, keys);
    QFETCH(int, row);
    QFETCH(int, column);
    Program program;
    program.clickGo();
    const QString x = program.xBox()->text();
    program.xBox()->setFocus();

    press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), program.table());
    for (const auto& [key, modifiers] : keys) {
        press(key, modifiers);
    }
    QCOMPARE(program.table()->currentCell(), (TableCell{row, column}));
    QCOMPARE(QApplication::focusWidget(), program.table());
    // The keys typed nothing and paged nothing.
    QCOMPARE(program.xBox()->text(), x);
    QCOMPARE(program.rows()[0], (RowTexts{"2", "1", "3", "4", "5", "36.87"}));
}

void TableKeysTest::escAndF6GoBackWhereTheKeyboardCameFrom_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    for (const char* name :
         {object_name::XBox, object_name::GoButton, object_name::ResetButton, object_name::YBox}) {
        QTest::addRow("%s, Esc", name) << QString(name) << int(Qt::Key_Escape);
        QTest::addRow("%s, F6", name) << QString(name) << int(Qt::Key_F6);
    }
}

void TableKeysTest::escAndF6GoBackWhereTheKeyboardCameFrom() {
    QFETCH(QString, from);
    QFETCH(int, key);
    Program program;
    auto* control = program.control<QWidget>(qPrintable(from));
    control->setFocus();

    press(Qt::Key_F6);
    press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), program.table());
    press(static_cast<Qt::Key>(key));
    QCOMPARE(QApplication::focusWidget(), control);
    // Back in the table, the keyboard is where it was.
    press(Qt::Key_F6);
    QCOMPARE(program.table()->currentCell(), (TableCell{1, 0}));
}

void TableKeysTest::tabFromTheTableStaysInTheWindowsCycle_data() {
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("reached");
    QTest::newRow("Tab: X") << false << QString(object_name::XBox);
    QTest::newRow("Shift+Tab: Y") << true << QString(object_name::YBox);
}

void TableKeysTest::tabFromTheTableStaysInTheWindowsCycle() {
    QFETCH(bool, backwards);
    QFETCH(QString, reached);
    Program program;
    program.resetButton()->setFocus();
    press(Qt::Key_F6);
    if (backwards) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        press(Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), reached);
    // Tab never goes into the table: from Y it goes on to X.
    program.yBox()->setFocus();
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), program.xBox());
}

void TableKeysTest::escLeavesTheTableBeforeThePresentation() {
    Program program;
    program.goButton()->setFocus();
    press(Qt::Key_F11);
    QTRY_VERIFY(program.form.isFullScreen());
    press(Qt::Key_F6);
    press(Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), program.goButton());
    QVERIFY(program.form.isFullScreen());
    press(Qt::Key_Escape);
    QTRY_VERIFY(!program.form.isFullScreen());
}

void TableKeysTest::enterShowsTheCurrentRowsTriangle() {
    Program program;
    program.clickGo();
    program.xBox()->setFocus();
    press(Qt::Key_F6);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    press(Qt::Key_Return);

    auto* triangle = program.form.findChild<TriangleWindow*>();
    QVERIFY(triangle != nullptr);
    QTRY_VERIFY(triangle->isVisible());
    // The third row of the first page: (4, 1).
    QCOMPARE(triangle->shownPair(), (GeneratorPair{4, 1}));
}

void TableKeysTest::menuKeyOpensTheMenuOnTheCurrentRow() {
    Program program;
    program.clickGo();
    program.yBox()->setFocus();
    press(Qt::Key_F6);
    for (int step = 0; step < 3; ++step) {
        press(Qt::Key_Down);
    }
    press(Qt::Key_F10, Qt::ShiftModifier);

    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->objectName(), QString(object_name::TableMenu));
    // It opens at the current cell.
    const QRect cell = program.table()->cellRect(program.table()->currentCell());
    QCOMPARE(program.table()->mapFromGlobal(menu->pos()), cell.topLeft());
    // Show triangle, the fourth item, shows the current row's: (4, 3).
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(menu, Qt::Key_Down);
    }
    QTest::keyClick(menu, Qt::Key_Return);
    auto* triangle = program.form.findChild<TriangleWindow*>();
    QVERIFY(triangle != nullptr);
    QTRY_VERIFY(triangle->isVisible());
    QCOMPARE(triangle->shownPair(), (GeneratorPair{4, 3}));
}

void TableKeysTest::theCurrentCellIsFramedOnlyAfterAKey() {
    Program program;
    program.clickGo();
    ResultsTable* table = program.table();
    const auto frameAt = [&](TableCell cell) {
        // The middle of the cell's left edge, where the frame lies and no text does.
        const QRect inside = table->cellRect(cell);
        return isFrameBlue(program.tablePicture().pixel(inside.left(), inside.center().y()));
    };
    const TableCell second{1, 2};
    const QPoint inSecond = table->cellRect(second).center();

    // A click puts the keyboard in the table without a frame.
    QTest::mouseClick(table, Qt::LeftButton, {}, inSecond);
    QCOMPARE(QApplication::focusWidget(), table);
    QCOMPARE(table->currentCell(), second);
    QVERIFY(!frameAt(second));
    // A key shows where it is.
    press(Qt::Key_Right);
    QVERIFY(frameAt({1, 3}));
    QVERIFY(!frameAt(second));
    // Leaving takes the frame away; F6 brings it with the keyboard.
    press(Qt::Key_Escape);
    QVERIFY(!frameAt({1, 3}));
    press(Qt::Key_F6);
    QVERIFY(frameAt({1, 3}));
    // A right-click opens the menu and leaves the keyboard where it was.
    program.xBox()->setFocus();
    QTest::mouseClick(table, Qt::RightButton, {}, inSecond);
    if (QWidget* menu = QApplication::activePopupWidget()) {
        menu->close();
    }
    QCOMPARE(program.form.focusWidget(), program.xBox());
}

void TableKeysTest::aFingersTapLeavesTheKeyboardWhereItWas() {
    // A finger on the table opens its menu or shows a triangle; the keyboard (and a tablet's
    // on-screen keyboard) stays in the box.
    Program program;
    program.xBox()->setFocus();
    const QPoint onTable = program.table()->mapTo(&program.form, QPoint(150, 50));
    QTest::touchEvent(&program.form, touchScreen_).press(0, onTable);
    QTest::touchEvent(&program.form, touchScreen_).release(0, onTable);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), program.xBox());
}

QTEST_MAIN(TableKeysTest)
#include "table_keys_test.moc"

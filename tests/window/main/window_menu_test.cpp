// The table's menu and the window's keys for its actions: Copy page, About, quit; the menu by a
// finger held on the table.

#include "presentation/table_layout.h"
#include "table/results_table.h"
#include "tests/support/expected_pages.h"
#include "tests/support/running_program.h"
#include "tests/support/url_catcher.h"
#include "tests/support/window_test_case.h"
#include "window/common/long_press.h"
#include "window/common/object_names.h"
#include "window/dialogs/about_names.h"
#include "window/help/help_window.h"
#include "window/main/application_setup.h"
#include "window/triangle/triangle_window.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace velmora;
using velmora::testing::Program;
namespace expected = velmora::testing::expected;

namespace {

// The window an action opened, by its key where it has one, once it has the keyboard; nothing
// when none did.
QWidget* windowOpenedBy(Program& program, WindowAction action) {
    QAction* const opening = program.form.action(action);
    if (opening->shortcut().isEmpty()) {
        opening->trigger();
    } else {
        QTest::keySequence(&program.form, opening->shortcut());
    }
    QWidget* opened = nullptr;
    const bool active = QTest::qWaitFor([&] {
        opened = QApplication::activeWindow();
        return opened != nullptr && opened != &program.form && opened->isVisible();
    });
    return active ? opened : nullptr;
}

// The middle of a row's third cell, in the table's coordinates at 100 %.
QPoint rowCentre(int row) {
    const CellBounds cell = cellBounds(row, 2);
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

} // namespace

Q_DECLARE_METATYPE(velmora::WindowAction)

class WindowMenuTest : public velmora::testing::WindowTestCase {
    Q_OBJECT

private slots:
    void copyPageFromTheTablesMenu_data();
    void copyPageFromTheTablesMenu();
    void tablesMenuOpensFromTheKeyboardOnAButton_data();
    void tablesMenuOpensFromTheKeyboardOnAButton();
    void copyPageKeyWorksFromEveryControl_data();
    void copyPageKeyWorksFromEveryControl();
    void quitKeyClosesTheWindow();
    void aboutBoxOpensFromHelpAndTheTablesMenu_data();
    void aboutBoxOpensFromHelpAndTheTablesMenu();
    void helpOpensOnF1AndNamesEachWindowsKey();
    void fingerHeldOnTheTableOpensItsMenu_data();
    void fingerHeldOnTheTableOpensItsMenu();
    void doubleTapOnARowShowsItsTriangle();
    void everyWindowOpensWhollyOnTheScreen_data();
    void everyWindowOpensWhollyOnTheScreen();

private:
    // A touch screen, as a tablet's; Qt keeps it for the whole run.
    QPointingDevice* touchScreen_ = QTest::createTouchDevice();
};

void WindowMenuTest::copyPageFromTheTablesMenu_data() {
    QTest::addColumn<QStringList>("steps"); // "GO", "reset", or "GO X Y" after typing X and Y
    QTest::addColumn<int>("linesCopied");
    QTest::addColumn<QString>("lastLine");

    const auto line = [](const RowTexts& cells) {
        QStringList texts;
        for (const std::string& text : cells) {
            texts.append(QString::fromStdString(text));
        }
        return texts.join(u'\t');
    };
    const QString heading = QStringLiteral("X\tY\ta\tb\tc\tangle");
    // clang-format off
    QTest::newRow("empty table: the heading only") << QStringList{} << 1 << heading;
    QTest::newRow("full page") << QStringList{"GO"} << 35 << line(expected::FirstPageRow34);
    QTest::newRow("after reset: the heading only") << QStringList{"GO", "reset"} << 1 << heading;
    QTest::newRow("short last page: its own rows only") << QStringList{"GO", "GO 9999 9990"} << 4 << line(expected::LastPairRow);
    QTest::newRow("corrected pair: the page shown before") << QStringList{"GO", "GO 5 5"} << 35 << line(expected::FirstPageRow34);
    // clang-format on
}

void WindowMenuTest::copyPageFromTheTablesMenu() {
    QFETCH(QStringList, steps);
    QFETCH(int, linesCopied);
    QFETCH(QString, lastLine);
    Program program;
    for (const QString& step : steps) {
        const QStringList words = step.split(u' ');
        if (words.size() == 3) {
            program.typeInto(program.xBox(), words[1]);
            program.typeInto(program.yBox(), words[2]);
        }
        if (words.front() == QStringLiteral("GO")) {
            program.clickGo();
        } else {
            program.clickReset();
        }
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QWidget* focusBefore = program.form.focusWidget();
    QVERIFY(focusBefore != nullptr);

    // The menu runs its own loop; its first item is picked at the loop's first turn, early.
    QStringList menuItems;
    QTimer poll;
    poll.setInterval(0);
    connect(&poll, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            poll.stop();
            // What the window system said when the menu went up (on some platforms, that the
            // menu is now the active window) arrives before a person can click in it. Left
            // until after the menu has closed, that notice would leave no window active.
            QCoreApplication::processEvents();
            for (const QAction* action : menu->actions()) {
                menuItems.append(action->text());
            }
            menu->actions().front()->trigger();
            menu->close();
        }
    });
    poll.start();
    // Through the window, as the window system delivers a click: Qt makes the context menu
    // event from it.
    QTest::mouseClick(program.form.windowHandle(), Qt::RightButton, {},
                      program.table()->mapTo(&program.form, QPoint(300, 300)));
    QTRY_VERIFY(!menuItems.isEmpty());

    QCOMPARE(menuItems, (QStringList{"Copy page", "Find side...", "Previous page", "Show triangle",
                                     "Plot...", "Tree...", "Check yourself...", "Save page...",
                                     "Presentation", "Table view", "", "About Velmora"}));
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied.count(u'\n'), linesCopied);
    QVERIFY(copied.startsWith(QStringLiteral("X\tY\ta\tb\tc\tangle\n")));
    QVERIFY(copied.endsWith(lastLine + u'\n'));
    // The menu took no focus from the window: the window's own focus widget never changed.
    // Which widget the application reports as focused follows once the window system has
    // made the window active again after the popup, which it does in its own time.
    QCOMPARE(program.form.focusWidget(), focusBefore);
    QTRY_COMPARE(QApplication::focusWidget(), focusBefore);
    QCOMPARE(program.table()->focusPolicy(), Qt::NoFocus);
}

void WindowMenuTest::tablesMenuOpensFromTheKeyboardOnAButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Menu key on GO")
        << QString(object_name::GoButton) << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+F10 on GO") << QString(object_name::GoButton) << int(Qt::Key_F10)
                                     << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Menu key on reset")
        << QString(object_name::ResetButton) << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+F10 on reset") << QString(object_name::ResetButton) << int(Qt::Key_F10)
                                        << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void WindowMenuTest::tablesMenuOpensFromTheKeyboardOnAButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Program program;
    program.clickGo();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    auto* focused = program.control<QPushButton>(qPrintable(button));
    focused->setFocus();

    QTest::keyClick(focused, static_cast<Qt::Key>(key), modifiers);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->objectName(), QString(object_name::TableMenu));
    // It opens at the table, for a keyboard user as for a mouse user.
    QVERIFY(program.table()->rect().contains(program.table()->mapFromGlobal(menu->pos())));
    // A desktop that also makes a menu request of the same key press opens no second menu.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(1, 1),
                              focused->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(focused, &request);
    QCOMPARE(QApplication::activePopupWidget(), menu);

    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text().count(u'\n'), 35);
    // The buttons kept their keys, and the focus its place.
    QCOMPARE(program.form.focusWidget(), focused);
    QCOMPARE(program.rows()[33], expected::FirstPageRow34);
}

void WindowMenuTest::copyPageKeyWorksFromEveryControl_data() {
    QTest::addColumn<QString>("focused");
    for (const char* name :
         {object_name::XBox, object_name::YBox, object_name::GoButton, object_name::ResetButton}) {
        QTest::newRow(name) << QString(name);
    }
}

void WindowMenuTest::copyPageKeyWorksFromEveryControl() {
    QFETCH(QString, focused);
    Program program;
    program.clickGo();
    const QString xBefore = program.xBox()->text();
    const QString yBefore = program.yBox()->text();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    auto* control = program.control<QWidget>(qPrintable(focused));
    control->setFocus();

    QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied.count(u'\n'), 35);
    QVERIFY(copied.startsWith(QStringLiteral("X\tY\ta\tb\tc\tangle\n")));
    // Nothing was typed or pressed.
    QCOMPARE(program.xBox()->text(), xBefore);
    QCOMPARE(program.yBox()->text(), yBefore);
    QCOMPARE(program.rows()[33], expected::FirstPageRow34);
    QCOMPARE(program.form.focusWidget(), control);
}

void WindowMenuTest::quitKeyClosesTheWindow() {
    Program program;
    program.xBox()->setFocus();
    QTest::keyClick(program.xBox(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!program.form.isVisible());
    QCOMPARE(program.xBox()->text(), QStringLiteral("2"));
}

void WindowMenuTest::aboutBoxOpensFromHelpAndTheTablesMenu_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("F1, then About in Help") << false;
    QTest::newRow("the table's menu, last item") << true;
}

void WindowMenuTest::aboutBoxOpensFromHelpAndTheTablesMenu() {
    QFETCH(bool, fromMenu);
    Program program;
    const QSize sizeBefore = program.form.size();
    if (fromMenu) {
        program.goButton()->setFocus();
        QTest::keyClick(program.goButton(), Qt::Key_Menu);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QTest::keyClick(menu, Qt::Key_Up); // round to the last item
        QTest::keyClick(menu, Qt::Key_Return);
    } else {
        program.yBox()->setFocus();
        QTest::keyClick(program.yBox(), Qt::Key_F1);
        auto* help = program.form.findChild<HelpWindow*>(QLatin1String(help_name::Window));
        QVERIFY(help != nullptr);
        // Active once the application has taken the window system's word for it.
        QTRY_COMPARE(QApplication::activeWindow(), help);
        // Shift+Tab from Close, where the keyboard starts, to About, and Space on it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        auto* aboutButton = help->findChild<QPushButton*>(QLatin1String(help_name::AboutButton));
        QCOMPARE(QApplication::focusWidget(), aboutButton);
        QTest::keyClick(aboutButton, Qt::Key_Space);
    }

    auto* about = program.form.findChild<QDialog*>(object_name::AboutDialog);
    QVERIFY(about != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->windowTitle(), QStringLiteral("About Velmora"));
    QStringList texts;
    int largestText = 0;
    for (const QLabel* label : about->findChildren<QLabel*>()) {
        texts.append(label->text());
        if (!label->text().startsWith(QLatin1String("Velmora"))) {
            largestText = std::max(largestText, QFontInfo(label->font()).pixelSize());
        }
    }
    // The name stands out above the other lines.
    auto* name = about->findChildren<QLabel*>().front();
    QCOMPARE(name->text(), QStringLiteral("Velmora"));
    QVERIFY(QFontInfo(name->font()).pixelSize() > largestText);
    const QString shown = texts.join(u'\n');
    for (const char* part : {"Velmora", "Version ", "Pythagorean triples", "MIT licence",
                             "https://www.velmora.example/math"}) {
        QVERIFY2(shown.contains(QLatin1String(part)), part);
    }
    // The keyboard starts on Close; Tab reaches the link, one stop, which screen readers hear
    // as a link named by its address and which Enter opens.
    QVERIFY(QTest::qWaitForWindowActive(about));
    auto* close = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QVERIFY(close != nullptr && close->window() == about);
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QTest::keyClick(close, Qt::Key_Tab);
    QWidget* link = QApplication::focusWidget();
    QVERIFY(link != nullptr && link != close && link->window() == about);
    const QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(link);
    QVERIFY(heard != nullptr);
    QCOMPARE(heard->role(), QAccessible::Link);
    QCOMPARE(heard->text(QAccessible::Name), QStringLiteral("https://www.velmora.example/math"));
    velmora::testing::UrlCatcher catcher;
    QTest::keyClick(link, Qt::Key_Return);
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.velmora.example/math"))});
    QTest::keyClick(link, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), close);
    // A window of its own: the main window is unchanged, and Escape closes the box.
    QCOMPARE(program.form.size(), sizeBefore);
    QVERIFY(!about->isModal());
    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(!about->isVisible());
    QVERIFY(program.form.isVisible());
}

void WindowMenuTest::fingerHeldOnTheTableOpensItsMenu_data() {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("opensMenu");
    // Each row presses a row of its own: Qt takes two touches at one place, however far apart
    // in time a test's rows are, for a double tap.
    QTest::addColumn<int>("tableRow");
    QTest::newRow("finger held still") << "hold" << true << 10;
    QTest::newRow("finger lifted at once: a tap") << "tap" << false << 12;
    QTest::newRow("finger moved away: a drag") << "drag" << false << 14;
    QTest::newRow("mouse button held: a click") << "mouse" << false << 16;
}

void WindowMenuTest::fingerHeldOnTheTableOpensItsMenu() {
    QFETCH(QString, gesture);
    QFETCH(bool, opensMenu);
    QFETCH(int, tableRow);
    Program program;
    program.clickGo();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QWindow* window = program.form.windowHandle();
    const QPoint at = program.table()->mapTo(&program.form, rowCentre(tableRow));
    const QPoint away = at + QPoint(0, 40);

    if (gesture == QLatin1String("mouse")) {
        QTest::mousePress(window, Qt::LeftButton, {}, at);
    } else {
        QTest::touchEvent(window, touchScreen_).press(0, at, window);
        if (gesture == QLatin1String("tap")) {
            QTest::touchEvent(window, touchScreen_).release(0, at, window);
        } else if (gesture == QLatin1String("drag")) {
            QTest::touchEvent(window, touchScreen_).move(0, away, window);
        }
    }
    if (opensMenu) {
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    } else {
        QTest::qWait(static_cast<int>(2 * LongPress::HoldTime.count()));
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QCOMPARE(menu != nullptr, opensMenu);
    if (menu != nullptr) {
        QCOMPARE(menu->objectName(), QString(object_name::TableMenu));
        // It opens where the finger is, and lifting the finger there picks nothing.
        QCOMPARE(menu->pos(), program.form.mapToGlobal(at));
        QTest::touchEvent(window, touchScreen_).release(0, at, window);
        QVERIFY(menu->isVisible());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        menu->close();
    } else if (gesture == QLatin1String("mouse")) {
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    } else if (gesture == QLatin1String("drag")) {
        QTest::touchEvent(window, touchScreen_).release(0, away, window);
    }
    QCOMPARE(program.rows()[33], expected::FirstPageRow34);
}

// A double tap on a row is a double click: its triangle is shown, and no menu opens.
void WindowMenuTest::doubleTapOnARowShowsItsTriangle() {
    Program program;
    program.clickGo();
    QWindow* window = program.form.windowHandle();
    const QPoint at = program.table()->mapTo(&program.form, rowCentre(20));
    for (int tap = 0; tap < 2; ++tap) {
        QTest::touchEvent(window, touchScreen_).press(0, at, window);
        QTest::touchEvent(window, touchScreen_).release(0, at, window);
    }
    auto* triangle = program.form.findChild<TriangleWindow*>();
    QVERIFY(triangle != nullptr);
    QTRY_VERIFY(triangle->isVisible());
    QTest::qWait(static_cast<int>(2 * LongPress::HoldTime.count()));
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

// F1 from any control opens Help: a line a window, each with the key its action has, the
// keyboard on Close, which Escape closes too.
void WindowMenuTest::helpOpensOnF1AndNamesEachWindowsKey() {
    Program program;
    program.xBox()->setFocus();
    QTest::keyClick(program.xBox(), Qt::Key_F1);
    auto* help = program.form.findChild<HelpWindow*>(QLatin1String(help_name::Window));
    QVERIFY(help != nullptr);
    // Active once the application has taken the window system's word for it.
    QTRY_COMPARE(QApplication::activeWindow(), help);
    QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
    const QStringList lines = help->lines().split(u'\n');
    QCOMPARE(lines.size(), 9);
    for (const char* named :
         {"PgDown pages on, PgUp back", "Triangle (Ctrl+T)", "Find side (Ctrl+F)", "Plot (Ctrl+G)",
          "Tree (Ctrl+E)", "Check yourself (Ctrl+K)", "Save page (Ctrl+S)", "Presentation (F11)",
          "Ctrl++ and Ctrl+- zoom", "F6 goes to the table"}) {
        QVERIFY2(help->lines().contains(QLatin1String(named)), named);
    }
    auto* close = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QVERIFY(close != nullptr && close->window() == help);
    QTest::keyClick(close, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
}

void WindowMenuTest::everyWindowOpensWhollyOnTheScreen_data() {
    QTest::addColumn<WindowAction>("action");
    QTest::newRow("Find side") << WindowAction::FindSide;
    QTest::newRow("Triangle") << WindowAction::ShowTriangle;
    QTest::newRow("Plot") << WindowAction::Plot;
    QTest::newRow("Tree") << WindowAction::Tree;
    QTest::newRow("Check yourself") << WindowAction::Check;
    QTest::newRow("Save page") << WindowAction::SavePage;
    QTest::newRow("About") << WindowAction::About;
    QTest::newRow("Help") << WindowAction::Help;
}

void WindowMenuTest::everyWindowOpensWhollyOnTheScreen() {
    QFETCH(WindowAction, action);
    Program program;
    program.clickGo();
    const QRect available = program.form.screen()->availableGeometry();
    // The main window in the screen's lower right corner: a window centred over it would reach
    // beyond the screen.
    program.form.move(
        available.bottomRight() -
        QPoint(program.form.frameGeometry().width(), program.form.frameGeometry().height()) +
        QPoint(1, 1));
    QWidget* window = windowOpenedBy(program, action);
    QVERIFY(window != nullptr);
    QVERIFY2(available.contains(window->frameGeometry()), qPrintable(window->objectName()));
    // Left reaching beyond the screen's corner and closed, it opens again wholly on it.
    window->close();
    window->move(available.bottomRight() - QPoint(20, 20));
    program.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.form));
    window = windowOpenedBy(program, action);
    QVERIFY(window != nullptr);
    QVERIFY2(available.contains(window->frameGeometry()), qPrintable(window->objectName()));
}

QTEST_MAIN(WindowMenuTest)
#include "window_menu_test.moc"

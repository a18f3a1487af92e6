// Where the window opens on screens of every size; needs no window.

#include "window/common/window_layout.h"
#include "window/common/window_position.h"

#include <QTest>

// Checks the opening position as plain arithmetic: Qt Test runs the comparison once for each row
// of the _data slot, passing a screen's free area and the expected top-left corner.
class WindowPositionTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheWholeFrameOnTheScreen_data();
    void keepsTheWholeFrameOnTheScreen();
};

void WindowPositionTest::keepsTheWholeFrameOnTheScreen_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");
    // clang-format off
    QTest::newRow("fits where designed") << QRect(0, 0, 1920, 1040) << QPoint(858, 107);
    // Pushed left from 858 until the right edges meet: 1280 - 413 leaves 867 pixels for the
    // frame's width.
    QTest::newRow("narrow screen") << QRect(0, 0, 1280, 1000) << QPoint(413, 107);
    // Likewise pushed up from 107: 800 - 50 leaves 750 for its height.
    QTest::newRow("short screen") << QRect(0, 0, 1920, 800) << QPoint(858, 50);
    // Neither side fits, so the area's top-left corner wins over the far edges.
    QTest::newRow("screen smaller than the window") << QRect(0, 0, 800, 600) << QPoint(0, 0);
    // The area starts at x = 900, so 858 is raised to it; 107 is already below its top, 30.
    QTest::newRow("panel on the left") << QRect(900, 30, 1020, 1000) << QPoint(900, 107);
    // clang-format on
}

void WindowPositionTest::keepsTheWholeFrameOnTheScreen() {
    QFETCH(QRect, available);
    QFETCH(QPoint, position);
    QCOMPARE(velmora::windowPosition(available, velmora::layout::PreferredFrameSize), position);
}

QTEST_APPLESS_MAIN(WindowPositionTest)
#include "window_position_test.moc"

// Presentation: F11 (or the table's menu) shows the window full screen, its content at the
// largest zoom that fits, in the middle, sharp; Esc brings back the window as it was. Run on a
// desktop's screen and on a projector's.

#include "presentation/table_layout.h"
#include "presentation/zoom.h"
#include "tests/support/running_program.h"
#include "tests/support/table_picture.h"
#include "tests/support/window_test_case.h"
#include "window/common/object_names.h"
#include "window/common/window_layout.h"
#include "window/main/main_window.h"
#include "window/triangle/triangle_window.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace velmora;
using velmora::testing::Program;

namespace {

// The smallest rectangle that holds every control of the window.
QRect contentOf(const QWidget& window) {
    QRect content;
    for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) {
            content |= child->geometry();
        }
    }
    return content;
}

} // namespace

class PresentationTest : public velmora::testing::WindowTestCase {
    Q_OBJECT

private slots:
    void fillsTheScreenAndEndsAsItBegan_data();
    void fillsTheScreenAndEndsAsItBegan();
    void zoomKeysWaitAndNothingIsKept();
    void otherWindowsFollowIt();
};

void PresentationTest::fillsTheScreenAndEndsAsItBegan_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("F11, then Esc") << false;
    QTest::newRow("the table's menu, twice") << true;
}

void PresentationTest::fillsTheScreenAndEndsAsItBegan() {
    QFETCH(bool, fromMenu);
    Program program(90);
    program.clickGo();
    // Where a pupil left it, not where it first opened.
    const QPoint placed = program.form.screen()->availableGeometry().topLeft() + QPoint(40, 30);
    program.form.move(placed);
    QTRY_COMPARE(program.form.pos(), placed);
    const int zoomBefore = program.form.zoom();
    const QSize sizeBefore = program.form.size();
    const QRect contentBefore = contentOf(program.form);
    const QSize screen = program.form.screen()->size();
    const auto toggle = [&] {
        if (fromMenu) {
            program.form.action(WindowAction::Presentation)->trigger();
        } else {
            QTest::keyClick(program.xBox(), Qt::Key_F11);
        }
    };

    toggle();
    QTRY_VERIFY(program.form.isFullScreen());
    QTRY_COMPARE(program.form.size(), screen);
    // The largest zoom at which the designed 851 x 713 fits, to the percent.
    const int expected = std::min(100 * screen.width() / 851, 100 * screen.height() / 713);
    QTRY_VERIFY(program.form.zoom() >= expected && program.form.zoom() <= expected + 1);
    const QRect content = contentOf(program.form);
    QVERIFY2(content.height() >= 0.95 * screen.height(),
             qPrintable(QStringLiteral("%1 of %2").arg(content.height()).arg(screen.height())));
    QVERIFY(QRect(QPoint(0, 0), screen).contains(content));
    // In the middle: the designed window's place, found from the table's, has as much room on
    // the left as on the right, above as below.
    const int zoomed = program.form.zoom();
    const QPoint origin =
        program.table()->pos() - QPoint(zoom::scaled(layout::TableOrigin.x(), zoomed),
                                        zoom::scaled(layout::TableOrigin.y(), zoomed));
    const QSize designed(zoom::scaled(layout::ClientSize.width(), zoomed),
                         zoom::scaled(layout::ClientSize.height(), zoomed));
    QVERIFY(std::abs(2 * origin.x() - (screen.width() - designed.width())) <= 1);
    QVERIFY(std::abs(2 * origin.y() - (screen.height() - designed.height())) <= 1);
    // Drawn at that size, not stretched: the table at the window's zoom.
    QCOMPARE(program.table()->zoom(), program.form.zoom());
    QVERIFY(program.table()->height() >= zoom::scaled(TableHeight, program.form.zoom()) - 1);
    // Every row line as thick as every other at that zoom (at 151 % they were 1 and 2 pixels
    // by turns), the last but one: the table's edge may cut the last.
    QList<int> thicknesses =
        testing::rowLineThicknesses(program.tablePicture(), (ColumnX[1] - 1) * zoomed / 100);
    QCOMPARE(thicknesses.size(), RowCount + 1);
    thicknesses.removeLast();
    QVERIFY2(std::all_of(thicknesses.begin(), thicknesses.end(),
                         [&](int each) { return each == thicknesses.first(); }),
             qPrintable(QStringLiteral("at %1 %: %2").arg(zoomed).arg([&] {
                 QStringList each;
                 for (const int thickness : thicknesses) {
                     each.append(QString::number(thickness));
                 }
                 return each.join(u' ');
             }())));

    if (fromMenu) {
        toggle();
    } else {
        QTest::keyClick(program.xBox(), Qt::Key_Escape);
    }
    QTRY_VERIFY(!program.form.isFullScreen());
    QCOMPARE(program.form.zoom(), zoomBefore);
    QTRY_COMPARE(program.form.size(), sizeBefore);
    QCOMPARE(contentOf(program.form), contentBefore);
    // Back where it was, its frame on the screen.
    QTRY_COMPARE(program.form.pos(), placed);
}

void PresentationTest::zoomKeysWaitAndNothingIsKept() {
    Program program;
    const int zoomBefore = program.form.zoom();
    QSignalSpy chosen(&program.form, &MainWindow::zoomChosen);
    QTest::keyClick(program.xBox(), Qt::Key_F11);
    QTRY_VERIFY(program.form.isFullScreen());
    const int presented = program.form.zoom();
    QTest::keyClick(program.xBox(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(program.xBox(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(program.form.zoom(), presented);
    QTest::keyClick(program.xBox(), Qt::Key_F11);
    QTRY_VERIFY(!program.form.isFullScreen());
    QCOMPARE(program.form.zoom(), zoomBefore);
    QCOMPARE(chosen.count(), 0);
    // Esc outside presentation changes nothing.
    QTest::keyClick(program.xBox(), Qt::Key_Escape);
    QCOMPARE(program.form.zoom(), zoomBefore);
    QVERIFY(!program.form.isFullScreen());
}

void PresentationTest::otherWindowsFollowIt() {
    Program program;
    program.clickGo();
    QTest::keyClick(program.xBox(), Qt::Key_T, Qt::ControlModifier);
    auto* triangle = program.form.findChild<TriangleWindow*>();
    QVERIFY(triangle != nullptr);
    const QSize before = triangle->size();
    program.form.activateWindow();
    QTest::keyClick(program.xBox(), Qt::Key_F11);
    QTRY_VERIFY(program.form.isFullScreen());
    QTRY_VERIFY(program.form.zoom() > 100);
    QTRY_VERIFY(triangle->width() > before.width());
}

QTEST_MAIN(PresentationTest)
#include "presentation_test.moc"

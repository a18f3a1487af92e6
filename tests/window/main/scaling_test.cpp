// The window on a scaled screen: run once as it is and once with QT_SCALE_FACTOR=2.

#include "tests/support/running_program.h"
#include "tests/support/table_picture.h"
#include "window/common/artwork.h"
#include "window/common/window_layout.h"
#include "window/main/application_setup.h"

#include <QLabel>
#include <QTest>

using namespace velmora;
using velmora::testing::Program;

namespace {

int expectedRatio() {
    return qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2 : 1;
}

} // namespace

class ScalingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void windowKeepsItsLogicalLayout();
    void tableScalesAsOne();
    void logoAndIconAreDrawnForTheScreen();
};

void ScalingTest::windowKeepsItsLogicalLayout() {
    Program program;
    QCOMPARE(qRound(program.form.devicePixelRatio()), expectedRatio());
    QCOMPARE(program.form.size(), QSize(851, 713));
    QCOMPARE(program.table()->geometry(), QRect(250, 32, 600, 681));
}

void ScalingTest::tableScalesAsOne() {
    const int ratio = expectedRatio();
    Program program;
    program.clickGo();
    const QImage picture = program.tablePicture();

    QCOMPARE(picture.size(), QSize(600, 681) * ratio);
    // Every grid line covers exactly its scaled pixels, and the text is drawn at the scaled size.
    QCOMPARE(velmora::testing::firstDifference(
                 picture,
                 velmora::testing::expectedTable(program.rows(), program.table()->font(), ratio)),
             velmora::testing::NoDifference);
}

void ScalingTest::logoAndIconAreDrawnForTheScreen() {
    const int ratio = expectedRatio();
    Program program;
    const QPixmap logo = program.control<QLabel>(velmora::object_name::Logo)->pixmap();
    QCOMPARE(qRound(logo.devicePixelRatio()), ratio);
    QCOMPARE(logo.size(), QSize(79, 19) * ratio);

    const QPixmap icon = program.form.windowIcon().pixmap(QSize(IconSize, IconSize), ratio);
    QCOMPARE(icon.size(), QSize(IconSize, IconSize) * ratio);
    // Drawn at that size, not blown up from a smaller picture: the 2x icon has detail the 1x
    // icon cannot hold, so it differs from the 1x icon scaled up.
    if (ratio == 2) {
        const QImage small =
            program.form.windowIcon().pixmap(QSize(IconSize, IconSize), 1).toImage();
        const QImage blownUp = small.scaled(icon.size()).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(icon.toImage().convertToFormat(QImage::Format_ARGB32) != blownUp);
    }
}

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"

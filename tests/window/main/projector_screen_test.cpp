// The window on a projector's 1280 x 720 screen, which the designed window does not fit: it opens
// at the largest zoom below 100 % that fits, and says so on standard error.

#include "tests/support/running_program.h"
#include "tests/support/standard_error.h"
#include "window/main/application_setup.h"
#include "window/main/main_window.h"

#include <QScreen>
#include <QTest>

using namespace velmora;
using velmora::testing::Program;
using velmora::testing::standardErrorOf;

class ProjectorScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opensAtTheLargestZoomThatFitsAndSaysSo_data();
    void opensAtTheLargestZoomThatFitsAndSaysSo();
    void insideAPageItHasNoFrameToAllowFor();
};

void ProjectorScreenTest::initTestCase() {
    setUpApplication();
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1280, 720));
}

void ProjectorScreenTest::opensAtTheLargestZoomThatFitsAndSaysSo_data() {
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("opened");
    QTest::addColumn<QString>("said"); // on standard error
    const QString why =
        QStringLiteral(", the largest zoom at which it fits the screen's free area");
    QTest::newRow("the designed size")
        << 100 << 90 << "velmora: the window opens at 90 % instead of 100 %" + why;
    QTest::newRow("asked for 200 %")
        << 200 << 90 << "velmora: the window opens at 90 % instead of 200 %" + why;
    QTest::newRow("a size that fits") << 75 << 75 << QString();
}

void ProjectorScreenTest::opensAtTheLargestZoomThatFitsAndSaysSo() {
    QFETCH(int, wanted);
    QFETCH(int, opened);
    QFETCH(QString, said);
    std::optional<Program> program;
    const QString errors = standardErrorOf([&] { program.emplace(wanted); });
    QCOMPARE(program->form.zoom(), opened);
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(
        program->form.frameGeometry()));
    if (said.isEmpty()) {
        QCOMPARE(errors, QString());
    } else {
        QVERIFY2(errors.startsWith(said), qPrintable(errors));
        QCOMPARE(errors.count(u'\n'), 1);
    }
}

// In a browser the window is a child of the page, with no title bar or frame: the designed size
// fits 1280 x 720 there, where a desktop's window with its frame does not.
void ProjectorScreenTest::insideAPageItHasNoFrameToAllowFor() {
    QWidget page;
    std::optional<MainWindow> window;
    const QString errors = standardErrorOf([&] { window.emplace(100, &page); });
    QCOMPARE(window->zoom(), 100);
    QCOMPARE(errors, QString());
}

QTEST_MAIN(ProjectorScreenTest)
#include "projector_screen_test.moc"

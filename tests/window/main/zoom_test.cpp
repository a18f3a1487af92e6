// The window zoomed for a projector, on an offscreen screen of 3840 x 2100 pixels: the keys, the
// steps, the screen's limit, and the picture at every step.

#include "presentation/table_layout.h"
#include "storage/zoom_setting.h"
#include "tests/support/running_program.h"
#include "tests/support/table_picture.h"
#include "window/common/artwork.h"
#include "window/common/object_names.h"
#include "window/common/window_layout.h"
#include "window/dialogs/about_names.h"
#include "window/dialogs/find_side_names.h"
#include "window/help/help_window.h"
#include "window/main/application_setup.h"
#include "window/triangle/triangle_names.h"

#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <sys/stat.h>

using namespace velmora;
using velmora::testing::Program;

namespace {

// Puts what a row names where the settings file is read from: a file of these bytes (none when
// there are none), a FIFO or a folder.
bool putSettingsFile(const QString& kind, const QByteArray& bytes, const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).path())) {
        return false;
    }
    if (kind == QLatin1String("fifo")) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    }
    if (kind == QLatin1String("folder")) {
        return QDir().mkpath(path);
    }
    if (bytes.isEmpty()) {
        return true;
    }
    QFile written(path);
    return written.open(QIODevice::WriteOnly) && written.write(bytes) == bytes.size();
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void keysStepThroughTheZooms_data();
    void keysStepThroughTheZooms();
    void neverLargerThanTheScreen();
    void everythingScalesTogether_data();
    void everythingScalesTogether();
    void tableAtTwiceIsTheTablePictureAtScaleTwo();
    void gridStaysCrispAtEveryStep_data();
    void gridStaysCrispAtEveryStep();
    void savedZoomIsReadBackAndADamagedOneIsIgnored_data();
    void savedZoomIsReadBackAndADamagedOneIsIgnored();
    void zoomThatCannotBeKeptSaysSo();
    void otherWindowsFollowTheZoom();
    void theLogoShowsItsWholeNameAtEveryZoom_data();
    void theLogoShowsItsWholeNameAtEveryZoom();

private:
    QTemporaryDir settingsFolder_;
};

void ZoomTest::initTestCase() {
    setUpApplication();
    QVERIFY(settingsFolder_.isValid());
    // The tests' settings stay out of the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder_.path()));
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(3840, 2100));
}

void ZoomTest::init() {
    velmora::testing::failOnAnyWarning();
}

void ZoomTest::keysStepThroughTheZooms_data() {
    QTest::addColumn<int>("start");
    // With Ctrl: + - 0, = (Plus without Shift), k and m (the keypad's plus and minus)
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QList<int>>("chosen");

    QTest::newRow("plus steps up") << 100 << "++" << 150 << QList<int>{125, 150};
    QTest::newRow("minus steps down") << 200 << "-" << 175 << QList<int>{175};
    QTest::newRow("zero goes back to 100 %") << 250 << "0" << 100 << QList<int>{100};
    QTest::newRow("equals, where Plus needs Shift") << 100 << "=" << 125 << QList<int>{125};
    QTest::newRow("keypad plus and minus") << 150 << "kkm" << 175 << QList<int>{175, 200, 175};
    QTest::newRow("minus goes below 100 % for a projector")
        << 100 << "--" << 75 << QList<int>{90, 75};
    QTest::newRow("minus goes below 75 % for a phone") << 75 << "--" << 50 << QList<int>{67, 50};
    QTest::newRow("minus stops at 33 %") << 33 << "-" << 33 << QList<int>{};
    QTest::newRow("zero from below goes back to 100 %") << 75 << "0" << 100 << QList<int>{100};
    QTest::newRow("a zoom between steps goes to the next step")
        << 160 << "+" << 175 << QList<int>{175};
}

void ZoomTest::keysStepThroughTheZooms() {
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(int, expected);
    QFETCH(QList<int>, chosen);
    Program program(start);
    QSignalSpy choices(&program.form, &MainWindow::zoomChosen);
    program.xBox()->setFocus();
    for (const QChar key : keys) {
        const bool keypad = key == u'k' || key == u'm';
        const Qt::Key pressed = key == u'+' || key == u'k'   ? Qt::Key_Plus
                                : key == u'-' || key == u'm' ? Qt::Key_Minus
                                : key == u'='                ? Qt::Key_Equal
                                                             : Qt::Key_0;
        QTest::keyClick(program.xBox(), pressed,
                        keypad ? Qt::ControlModifier | Qt::KeypadModifier : Qt::ControlModifier);
    }
    QCOMPARE(program.form.zoom(), expected);
    QList<int> told;
    for (const QList<QVariant>& signal : choices) {
        told.append(signal.front().toInt());
    }
    QCOMPARE(told, chosen);
    // The keys typed nothing into the box.
    QCOMPARE(program.xBox()->text(), QStringLiteral("2"));
}

void ZoomTest::neverLargerThanTheScreen() {
    // 713 x 300 % would not fit into 2100 pixels; 250 % does, with any frame.
    Program program(300);
    QCOMPARE(program.form.zoom(), 250);
    QVERIFY(program.form.screen()->availableGeometry().contains(program.form.frameGeometry()));
    QSignalSpy choices(&program.form, &MainWindow::zoomChosen);
    program.goButton()->setFocus();
    QTest::keyClick(program.goButton(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(program.form.zoom(), 250);
    QCOMPARE(choices.count(), 0);
}

// Every step that fits the test screen, with the window's and the table's sizes there (halves
// round up).
void ZoomTest::everythingScalesTogether_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QSize>("tableSize");
    QTest::newRow("33 %") << 33 << QSize(281, 235) << QSize(198, 225);
    QTest::newRow("50 %") << 50 << QSize(426, 357) << QSize(300, 341);
    QTest::newRow("67 %") << 67 << QSize(570, 478) << QSize(402, 456);
    QTest::newRow("75 %") << 75 << QSize(638, 535) << QSize(450, 511);
    QTest::newRow("90 %") << 90 << QSize(766, 642) << QSize(540, 613);
    QTest::newRow("100 %") << 100 << QSize(851, 713) << QSize(600, 681);
    QTest::newRow("125 %") << 125 << QSize(1064, 891) << QSize(750, 851);
    QTest::newRow("150 %") << 150 << QSize(1277, 1070) << QSize(900, 1022);
    QTest::newRow("175 %") << 175 << QSize(1489, 1248) << QSize(1050, 1192);
    QTest::newRow("200 %") << 200 << QSize(1702, 1426) << QSize(1200, 1362);
    QTest::newRow("250 %") << 250 << QSize(2128, 1783) << QSize(1500, 1703);
}

void ZoomTest::everythingScalesTogether() {
    QFETCH(int, percent);
    QFETCH(QSize, windowSize);
    Program program(100);
    Program zoomed(percent);
    const auto scaled = [percent](int length) { return qRound(length * percent / 100.0); };

    QCOMPARE(zoomed.form.size(), windowSize);
    for (const char* name :
         {object_name::XBox, object_name::YBox, object_name::GoButton, object_name::ResetButton,
          object_name::MessageLine, object_name::Table, object_name::Logo}) {
        const QRect designed = program.control<QWidget>(name)->geometry();
        const QRect actual = zoomed.control<QWidget>(name)->geometry();
        QVERIFY2(std::abs(actual.left() - scaled(designed.left())) <= 1 &&
                     std::abs(actual.top() - scaled(designed.top())) <= 1 &&
                     std::abs(actual.width() - scaled(designed.width())) <= 1 &&
                     std::abs(actual.height() - scaled(designed.height())) <= 1,
                 name);
        if (std::string_view(name) != object_name::Table) {
            QCOMPARE(zoomed.control<QWidget>(name)->font().pixelSize(),
                     scaled(program.control<QWidget>(name)->font().pixelSize()));
        }
    }
    // Labels grow with their text and stay where they were drawn.
    for (const char* name : object_name::FormulaLines) {
        const auto* designed = program.control<QLabel>(name);
        const auto* label = zoomed.control<QLabel>(name);
        QCOMPARE(label->pos(), QPoint(scaled(designed->x()), scaled(designed->y())));
        QCOMPARE(label->font().pixelSize(), scaled(designed->font().pixelSize()));
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    }
    // The logo is drawn for its zoomed size, not stretched.
    const QPixmap logo = zoomed.control<QLabel>(object_name::Logo)->pixmap();
    QCOMPARE(logo.deviceIndependentSize().toSize(), QSize(scaled(79), scaled(19)));
}

void ZoomTest::tableAtTwiceIsTheTablePictureAtScaleTwo() {
    Program program(200);
    program.clickGo();
    QCOMPARE(program.form.zoom(), 200);
    QCOMPARE(velmora::testing::firstDifference(
                 program.tablePicture(),
                 velmora::testing::expectedTable(program.rows(), program.table()->font(), 2)),
             velmora::testing::NoDifference);
}

void ZoomTest::gridStaysCrispAtEveryStep_data() {
    everythingScalesTogether_data();
}

void ZoomTest::gridStaysCrispAtEveryStep() {
    QFETCH(int, percent);
    QFETCH(QSize, tableSize);
    Program program(percent);
    program.clickGo();
    const QImage picture = program.tablePicture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), tableSize);
    // Down the white gap left of the second column's line, each horizontal line is whole black
    // pixels between white ones, at its zoomed place and at least one pixel thick.
    const int gapX = (ColumnX[1] - 1) * percent / 100;
    int lines = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb pixel = picture.pixel(gapX, y);
        QVERIFY2(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255),
                 qPrintable(QStringLiteral("grey at y = %1").arg(y)));
        if (pixel == qRgb(0, 0, 0) && (y == 0 || picture.pixel(gapX, y - 1) != pixel)) {
            QVERIFY(std::abs(y - lines * RowHeight * percent / 100) <= 1);
            ++lines;
        }
    }
    QCOMPARE(lines, RowCount + 1);
}

void ZoomTest::savedZoomIsReadBackAndADamagedOneIsIgnored_data() {
    QTest::addColumn<QString>("kind"); // what stands at the settings path: "file", "fifo", "folder"
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("complaint"); // a part of the one line said, or empty for none
    QTest::addColumn<bool>("saves");        // whether a zoom chosen then is kept

    const QString notAPercentage = QStringLiteral("' is not a percentage from 33 to 300");
    // clang-format off
    QTest::newRow("none saved") << "file" << QByteArray() << 100 << QString() << true;
    QTest::newRow("saved by the keys") << "file" << QByteArray("[window]\nzoom=175\n") << 175 << QString() << true;
    QTest::newRow("beyond 300") << "file" << QByteArray("[window]\nzoom=400\n") << 100 << "'400" + notAPercentage << true;
    QTest::newRow("not a number") << "file" << QByteArray("[window]\nzoom=big\n") << 100 << "'big" + notAPercentage << true;
    QTest::newRow("control characters") << "file" << QByteArray("[window]\nzoom=\"\\x1b[31m\"\n") << 100 << "'\"\\x1b[31m\"" + notAPercentage << true;
    QTest::newRow("a list") << "file" << QByteArray("[window]\nzoom=1, 2\n") << 100 << "'1, 2" + notAPercentage << true;
    QTest::newRow("a rectangle") << "file" << QByteArray("[window]\nzoom=@Rect(1 2 3 4)\n") << 100 << "'@Rect(1 2 3 4)" + notAPercentage << true;
    QTest::newRow("a type Qt does not know") << "file" << QByteArray("[window]\nzoom=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x12QString)\n") << 100 << "'@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x12QString)" + notAPercentage << true;
    QTest::newRow("named twice, the last counts") << "file" << QByteArray("[window]\nzoom=150\nzoom=abc\n") << 100 << "'abc" + notAPercentage << true;
    QTest::newRow("in two headings of the group") << "file" << QByteArray("[window]\nzoom=abc\n[other]\nkey=1\n[window]\nzoom=125\n") << 125 << QString() << true;
    QTest::newRow("no end of line") << "file" << QByteArray("[other]\nkey=1") << 100 << QString() << true;
    QTest::newRow("a type Qt does not know in another group") << "file" << QByteArray("[window]\nzoom=125\n[other]\nkey=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x12QString)\n") << 125 << QString() << true;
    QTest::newRow("larger than a settings file can be") << "file" << "[window]\nzoom=150\n" + QByteArray(70 * 1024, '#') << 100 << QStringLiteral("larger than 64 KiB") << false;
    QTest::newRow("a FIFO, which would block") << "fifo" << QByteArray() << 100 << QStringLiteral("not in a regular file") << false;
    QTest::newRow("a folder") << "folder" << QByteArray() << 100 << QStringLiteral("not in a regular file") << false;
    // clang-format on
}

void ZoomTest::savedZoomIsReadBackAndADamagedOneIsIgnored() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, file);
    QFETCH(int, expected);
    QFETCH(QString, complaint);
    QFETCH(bool, saves);
    // A folder of its own for each row: Qt keeps a settings file it has read and reads it again
    // only when its size or time changed, which two rows written within a second need not do.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    const QString path = folder.filePath(QStringLiteral("velmora/velmora.conf"));
    QVERIFY(putSettingsFile(kind, file, path));
    const QFileInfo before(path);

    const Expected<int> read = savedZoom();

    QCOMPARE(ZoomSetting().startZoom(std::nullopt), expected);
    QCOMPARE(ZoomSetting().startZoom(250), 250);
    QCOMPARE(!read, !complaint.isEmpty());
    if (!read) {
        const QString said = QString::fromStdString(read.error());
        QVERIFY2(said.startsWith(QStringLiteral("velmora: ")), qPrintable(said));
        QVERIFY2(said.contains(path), qPrintable(said));
        QVERIFY2(said.contains(complaint), qPrintable(said));
        // One inert line, whatever the file held.
        QVERIFY2(std::none_of(said.begin(), said.end(), [](QChar ch) { return ch < u' '; }),
                 qPrintable(said));
    } else {
        QCOMPARE(*read, expected);
    }

    // A choice made with the keys is what the next start reads; what is not a settings file of
    // ours is never written to.
    const Expected<int> saved = saveZoom(150);
    QCOMPARE(bool(saved), saves);
    if (saves) {
        QCOMPARE(ZoomSetting().startZoom(std::nullopt), 150);
        // Every other line of the file is kept as it was.
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QList<QByteArray> keptLines = kept.readAll().split('\n');
        for (const QByteArray& line : file.split('\n')) {
            QVERIFY2(line.startsWith("zoom=") || keptLines.contains(line), line.constData());
        }
    } else {
        QVERIFY2(QString::fromStdString(saved.error()).contains(path), saved.error().c_str());
        const QFileInfo after(path);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.isFile(), before.isFile());
    }
}

// A zoom that cannot be kept (the settings folder cannot be made: a file stands in its place)
// says so, naming the file.
void ZoomTest::zoomThatCannotBeKeptSaysSo() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    QFile inTheWay(folder.filePath(QStringLiteral("velmora")));
    QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    const Expected<int> saved = saveZoom(125);
    QVERIFY(!saved);
    QVERIFY2(QString::fromStdString(saved.error()).contains(QStringLiteral("cannot be kept")),
             saved.error().c_str());
}

// Find side, About, the Triangle window and Help draw their text at the main window's zoom, when
// they open and when the zoom changes while they are open.
void ZoomTest::otherWindowsFollowTheZoom() {
    Program program(200);
    program.clickGo();
    program.xBox()->setFocus();
    QTest::keyClick(program.xBox(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(program.xBox(), Qt::Key_T, Qt::ControlModifier);
    program.xBox()->activateWindow();
    QTest::keyClick(program.xBox(), Qt::Key_F1);
    program.form.action(WindowAction::About)->trigger();
    const std::array<QWidget*, 4> windows{
        program.form.findChild<QWidget*>(QLatin1String(object_name::FindSideDialog)),
        program.form.findChild<QWidget*>(QLatin1String(object_name::AboutDialog)),
        program.form.findChild<QWidget*>(QLatin1String(object_name::TriangleWindow)),
        program.form.findChild<QWidget*>(QLatin1String(help_name::Window))};
    for (QWidget* window : windows) {
        QVERIFY(window != nullptr);
        QCOMPARE(window->font().pixelSize(), layout::fontOf(layout::WindowFont, 200).pixelSize());
    }
    program.xBox()->activateWindow();
    QTest::keyClick(program.xBox(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(program.form.zoom(), 100);
    for (QWidget* window : windows) {
        QCOMPARE(window->font().pixelSize(), layout::fontOf(layout::WindowFont, 100).pixelSize());
    }
}

// The name on the logo is not cut at its right edge ("Velmor" at 75 %): in the rows above the
// swoosh, the last column of pixels holds no ink.
void ZoomTest::theLogoShowsItsWholeNameAtEveryZoom_data() {
    QTest::addColumn<int>("percent");
    for (const int percent : {75, 90, 100, 125, 150, 175, 200, 250, 300}) {
        QTest::addRow("%d %%", percent) << percent;
    }
}

void ZoomTest::theLogoShowsItsWholeNameAtEveryZoom() {
    QFETCH(int, percent);
    const QImage logo = makerLogo(percent / 100.0).toImage();
    const int aboveTheSwoosh = 14 * percent / 100;
    for (const int x : {0, logo.width() - 1}) {
        for (int y = 0; y < aboveTheSwoosh; ++y) {
            QVERIFY2(qAlpha(logo.pixel(x, y)) < 64,
                     qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"

// The main window as it first stands: its controls, texts, fonts and colours, and the logo.

#include "search/messages.h"
#include "table/results_table.h"
#include "tests/support/running_program.h"
#include "tests/support/table_picture.h"
#include "tests/support/url_catcher.h"
#include "tests/support/window_test_case.h"
#include "window/common/object_names.h"
#include "window/common/window_texts.h"
#include "window/main/application_setup.h"

#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <cmath>

using namespace velmora;
using velmora::testing::expectedTable;
using velmora::testing::firstDifference;
using velmora::testing::Program;

namespace {

// Relative luminance of an sRGB colour, as accessibility guidelines define it.
double luminance(QRgb pixel) {
    // Turns a channel from 0 to 255 into linear light from 0 to 1, undoing the sRGB curve, which
    // is a straight line near black and a power above it.
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

// The order of the two colours does not matter. The result runs from 1 for equal luminance to 21
// for black and white: (1 + 0.05) / (0 + 0.05). The 0.05 also keeps black from dividing by zero.
double contrast(QRgb first, QRgb second) {
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

// Measures a control's text without knowing its colours: it grabs the control's area with and
// without the text or picture, and takes the strongest contrast among the pixels that changed.
// Smoothed edges are paler than the strokes, hence the strongest and not the average. The control
// must be a direct child of the window, because its geometry is used as an area of the window. If
// no pixel changes, the result is 0.
double textContrast(QWidget& window, QWidget* control) {
    // Taken once, before the text is cleared, so both grabs cover the same area and can be
    // compared pixel by pixel.
    const QRect area = control->geometry();
    auto* label = qobject_cast<QLabel*>(control);
    const QPixmap picture = label != nullptr ? label->pixmap() : QPixmap();
    const QVariant text = control->property("text");
    const QImage withText = window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    if (!picture.isNull()) {
        label->setPixmap(QPixmap());
    } else {
        // The property reaches labels, boxes and buttons alike, with no need to know the control's
        // class.
        control->setProperty("text", QString());
    }
    const QImage without = window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    // Asks the saved copy, as the label's own picture has been cleared by now. Putting the content
    // back leaves the window as it was for the next control.
    if (!picture.isNull()) {
        label->setPixmap(picture);
    } else {
        control->setProperty("text", text);
    }
    double strongest = 0.0;
    for (int y = 0; y < withText.height(); ++y) {
        for (int x = 0; x < withText.width(); ++x) {
            if (withText.pixel(x, y) != without.pixel(x, y)) {
                strongest =
                    std::max(strongest, contrast(withText.pixel(x, y), without.pixel(x, y)));
            }
        }
    }
    return strongest;
}

// A dark desktop: pale text on dark backgrounds. It exposes a control that fixes only one of its
// two colours: this pale text on a fixed white background would have a contrast of only about
// 1.2:1.
QPalette darkPalette() {
    // The first colour is for buttons, the second for the window's background; QPalette derives
    // the other roles from them.
    QPalette dark(QColor(53, 53, 53), QColor(40, 40, 40));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::ToolTipText}) {
        dark.setColor(role, QColor(235, 235, 235));
    }
    // Base is the background of entry fields, so the boxes turn dark as well.
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    return dark;
}

} // namespace

class WindowLayoutTest : public velmora::testing::WindowTestCase {
    Q_OBJECT

private slots:
    void startsWithDefaultPairMessageFormulasAndEmptyGrid();
    void fixedControlGeometry_data();
    void fixedControlGeometry();
    void labelsStandAtTheirPlacesShowingAllTheirText_data();
    void labelsStandAtTheirPlacesShowingAllTheirText();
    void fontsResolveToTheirMetricTwins();
    void darkDesktopSchemeKeepsEveryTextReadable();
    void logoOpensTheMakersAddress();
};

void WindowLayoutTest::startsWithDefaultPairMessageFormulasAndEmptyGrid() {
    Program program;
    QCOMPARE(program.form.windowTitle(), QStringLiteral("Velmora"));
    QCOMPARE(program.xBox()->text(), QStringLiteral("2"));
    QCOMPARE(program.yBox()->text(), QStringLiteral("1"));
    QCOMPARE(program.messageLine()->text(), QStringLiteral("press GO   to start"));
    QCOMPARE(program.goButton()->text(), QStringLiteral("GO"));
    QCOMPARE(program.resetButton()->text(), QStringLiteral("reset"));
    QCOMPARE(program.xBox()->maxLength(), 4);
    QCOMPARE(program.yBox()->maxLength(), 4);
    // In the order of object_name::FormulaLines, since the loop below pairs the two by index; a
    // line added there needs its text here.
    const QStringList formulas{QStringLiteral("a² + b² = c²"), QStringLiteral("a = x² - y²"),
                               QStringLiteral("b = 2xy"), QStringLiteral("c = x² + y²")};
    for (std::size_t line = 0; line < object_name::FormulaLines.size(); ++line) {
        QCOMPARE(program.control<QLabel>(object_name::FormulaLines[line])->text(),
                 formulas[static_cast<qsizetype>(line)]);
    }
    // Without rows, the expected picture is the bare grid, so the comparison also shows that no
    // cell holds text yet.
    QCOMPARE(firstDifference(program.tablePicture(), expectedTable({}, program.table()->font())),
             velmora::testing::NoDifference);
    QVERIFY(program.xBox()->hasFocus());
}

void WindowLayoutTest::fixedControlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    // clang-format off
    QTest::newRow("table") << QString(object_name::Table) << QRect(250, 32, 600, 681);
    QTest::newRow("X box") << QString(object_name::XBox) << QRect(16, 32, 73, 27);
    QTest::newRow("Y box") << QString(object_name::YBox) << QRect(104, 32, 73, 27);
    QTest::newRow("reset") << QString(object_name::ResetButton) << QRect(16, 72, 75, 25);
    QTest::newRow("GO") << QString(object_name::GoButton) << QRect(16, 128, 75, 25);
    QTest::newRow("message line") << QString(object_name::MessageLine) << QRect(8, 176, 217, 25);
    QTest::newRow("logo") << QString(object_name::Logo) << QRect(8, 672, 79, 19);
    // clang-format on
}

void WindowLayoutTest::fixedControlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);

    Program program;
    // The table fits this size: it ends at 250 + 600 = 850 across, one pixel short of the right
    // edge, and at 32 + 681 = 713 down, exactly the bottom.
    QCOMPARE(program.form.size(), QSize(851, 713));
    auto* control = program.form.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QVERIFY(control->isVisible());
    QCOMPARE(control->geometry(), geometry);
}

// Only the top left corner is given, because a label's width and height follow from its text and
// font.
void WindowLayoutTest::labelsStandAtTheirPlacesShowingAllTheirText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("X over box") << QString(object_name::XCaption) << QPoint(24, 16) << "X";
    // Each caption stands 8 pixels in from its box's left edge: 104 + 8 = 112 here, 16 + 8 = 24
    // for X.
    QTest::newRow("Y over box") << QString(object_name::YCaption) << QPoint(112, 16) << "Y";
    QTest::newRow("formula 1") << QString(object_name::FormulaLines[0]) << QPoint(8, 256) << "a² + b² = c²";
    QTest::newRow("formula 2") << QString(object_name::FormulaLines[1]) << QPoint(8, 296) << "a = x² - y²";
    QTest::newRow("formula 3") << QString(object_name::FormulaLines[2]) << QPoint(8, 328) << "b = 2xy";
    QTest::newRow("formula 4") << QString(object_name::FormulaLines[3]) << QPoint(8, 360) << "c = x² + y²";
    // The headings start at the table's left edge, 250, and follow every 100 pixels, so six of
    // them span its width of 600.
    QTest::newRow("heading X") << QString(object_name::ColumnHeadings[0]) << QPoint(250, 15) << "X";
    QTest::newRow("heading Y") << QString(object_name::ColumnHeadings[1]) << QPoint(350, 15) << "Y";
    QTest::newRow("heading a") << QString(object_name::ColumnHeadings[2]) << QPoint(450, 15) << "a";
    QTest::newRow("heading b") << QString(object_name::ColumnHeadings[3]) << QPoint(550, 15) << "b";
    QTest::newRow("heading c") << QString(object_name::ColumnHeadings[4]) << QPoint(650, 15) << "c";
    QTest::newRow("heading angle") << QString(object_name::ColumnHeadings[5]) << QPoint(750, 15) << "angle";
    QTest::newRow("software") << QString(object_name::LogoCaption) << QPoint(96, 672) << "software";
    // clang-format on
}

void WindowLayoutTest::labelsStandAtTheirPlacesShowingAllTheirText() {
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);
    QFETCH(QString, text);

    Program program;
    auto* label = program.form.findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    QVERIFY(label->isVisible());
    QCOMPARE(label->pos(), topLeft);
    QCOMPARE(label->text(), text);
    // Sized to its text, it shows all of it, inside the window.
    QVERIFY(label->width() >= label->sizeHint().width());
    QVERIFY(label->height() >= label->sizeHint().height());
    // The last heading is the tightest: from 750 it has 101 pixels before the window's right edge
    // at 851.
    QVERIFY(program.form.rect().contains(label->geometry()));
}

void WindowLayoutTest::fontsResolveToTheirMetricTwins() {
#ifdef Q_OS_WIN
    // Windows' own faces (under Wine, stand-ins with their metrics answer to their names).
    const QString monospace = QStringLiteral("Courier New");
    const QString proportional = QStringLiteral("Arial");
#else
    const QString monospace = QStringLiteral("Liberation Mono");
    const QString proportional = QStringLiteral("Liberation Sans");
#endif
    Program program;
    // QFontInfo tells which font is really used, while QFont would only repeat what was asked for.
    // The check therefore fails where the expected family is not installed.
    QCOMPARE(QFontInfo(program.table()->font()).family(), monospace);
    QCOMPARE(QFontInfo(program.table()->font()).pixelSize(), 16);
    QCOMPARE(QFontInfo(program.xBox()->font()).family(), proportional);
    QVERIFY(program.xBox()->font().bold());
    QCOMPARE(QFontInfo(program.goButton()->font()).pixelSize(), 15);
    QCOMPARE(program.resetButton()->palette().color(QPalette::ButtonText), QColor(Qt::red));
    QCOMPARE(program.messageLine()->frameShadow(), QFrame::Sunken);
}

void WindowLayoutTest::darkDesktopSchemeKeepsEveryTextReadable() {
    // The desktop's palette comes back however the checks end.
    const auto restorePalette = qScopeGuard(
        [desktopPalette = QApplication::palette()] { QApplication::setPalette(desktopPalette); });
    QApplication::setPalette(darkPalette());
    {
        // Built after the palette is set, so the window comes up under the dark scheme, and
        // destroyed at the end of this block, before the guard restores the desktop's palette.
        Program program;
        program.clickGo();

        // The table's text is black on its white cells.
        QCOMPARE(firstDifference(program.tablePicture(),
                                 expectedTable(program.rows(), program.table()->font())),
                 velmora::testing::NoDifference);

        // Counted so that the loop cannot pass by skipping controls: 2 boxes, 2 buttons, the
        // message line, 2 captions, 6 headings, 4 formulas, the logo and its caption make 19.
        int checked = 0;
        for (QWidget* control : program.form.findChildren<QWidget*>()) {
            auto* label = qobject_cast<QLabel*>(control);
            const bool hasPicture = label != nullptr && !label->pixmap().isNull();
            // The table has been compared pixel by pixel above. Widgets with neither text nor
            // picture have nothing to measure.
            if (control == program.table() ||
                (control->property("text").toString().isEmpty() && !hasPicture)) {
                continue;
            }
            const double measured = textContrast(program.form, control);
            // A control whose text does not show at all measures 0 and fails here too; the message
            // names the control and its contrast.
            QVERIFY2(measured >= 3.0, qPrintable(QStringLiteral("%1: contrast %2:1")
                                                     .arg(control->objectName())
                                                     .arg(measured, 0, 'f', 2)));
            ++checked;
        }
        // Boxes, buttons, message line, captions, headings, formulas and the logo.
        QCOMPARE(checked, 19);
    }
}

void WindowLayoutTest::logoOpensTheMakersAddress() {
    Program program;
    // In place before the click, so that the address can be read from its list afterwards.
    velmora::testing::UrlCatcher catcher;
    auto* logo = program.control<QLabel>(object_name::Logo);
    QCOMPARE(logo->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!logo->pixmap().isNull());

    // About the middle of the 79 x 19 logo.
    QTest::mouseClick(logo, Qt::LeftButton, {}, QPoint(40, 9));
    // Exactly one address for one click; this also guards the calls to front() below, which need a
    // list that is not empty.
    QCOMPARE(catcher.opened.size(), 1);
    QCOMPARE(catcher.opened.front().scheme(), QStringLiteral("https"));
    QCOMPARE(catcher.opened.front().path(), QStringLiteral("/math"));
    QCOMPARE(catcher.opened.front().toString(), QStringLiteral("https://www.velmora.example/math"));
}

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"

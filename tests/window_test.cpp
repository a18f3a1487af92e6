// The real main window on the offscreen platform, driven with clicks and keys.

#include "search/messages.h"
#include "table/results_table.h"
#include "tests/expected_pages.h"
#include "tests/running_program.h"
#include "tests/table_picture.h"
#include "tests/url_catcher.h"
#include "window/application_setup.h"
#include "window/object_names.h"
#include "window/program_info.h"
#include "window/window_texts.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QtTest>
#include <cmath>
#include <numeric>
#include <vector>

using namespace velmora;
using velmora::testing::closeMessageBoxDuring;
using velmora::testing::expectedTable;
using velmora::testing::firstDifference;
using velmora::testing::Program;
using velmora::testing::TableRows;
namespace expected = velmora::testing::expected;

namespace {

// Records which table rows were painted, in order.
class PaintRecorder : public QObject {
public:
    // Row numbers counted from 1, in the order their paint events arrived. A row painted twice
    // appears twice, so a comparison with the full list also catches repeats.
    std::vector<int> paintedRows;

protected:
    // Only watches. It returns false for every event, so the watched widget still gets its paint
    // event and draws as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const QRect area = static_cast<QPaintEvent*>(event)->rect();
            // Counts only paints that are exactly one row high, the extra pixel taking in a grid
            // line. A repaint of the whole table or of several rows has another height and is
            // passed over, so it can't be mistaken for a row painted by itself.
            if (area.height() == RowHeight + 1) {
                // Turns the top edge into a row number by whole division: a top of 0 gives row 1,
                // a top of RowHeight gives row 2.
                paintedRows.push_back(area.top() / RowHeight + 1);
            }
        }
        return false;
    }
};

// One key press as a keyboard layout delivers it: the key code, the modifiers and the text it
// would insert.
struct KeyStroke {
    // A plain int rather than Qt::Key, because a stroke may carry 0: text that arrives with no key
    // code at all.
    int key;
    Qt::KeyboardModifiers modifiers;
    // Kept apart from the key code because the two may disagree, as when the 3 key delivers an
    // Arabic-Indic digit. The key filter cases depend on that difference.
    QString text;
};
using KeyStrokes = QList<KeyStroke>;

// Relative luminance of an sRGB colour, as accessibility guidelines define it.
double luminance(QRgb pixel) {
    // Undoes the sRGB curve for one channel of 0 to 255. Channel 10 is 0.039 and takes the
    // straight part near black, giving about 0.003; channel 11 is 0.043 and already takes the
    // power part. 255 comes out as 1.
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

// The order of the two colours doesn't matter, since the lighter one always goes on top. The
// result runs from 1 for equal colours to 21 for black on white: 1.05 / 0.05.
double contrast(QRgb first, QRgb second) {
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

// The contrast between a control's text (or picture) and what lies right behind it: the window
// is grabbed where the control stands with and without its text, and the strongest contrast
// between a changed pixel and the pixel it covers is the text's full ink against its background.
double textContrast(QWidget& window, QWidget* control) {
    // geometry() is in the parent's coordinates while grab() wants the window's own, so the two
    // agree only for a control that is a direct child of the window.
    const QRect area = control->geometry();
    auto* label = qobject_cast<QLabel*>(control);
    // Null for anything but a label with a picture. This decides below whether the picture or the
    // text is taken away and put back.
    const QPixmap picture = label != nullptr ? label->pixmap() : QPixmap();
    // Reading the text as a property works alike for labels, buttons and edit boxes, so no cast to
    // each type is needed.
    const QVariant text = control->property("text");
    // This grab has to come before the control is emptied. Both grabs are brought to the same
    // format so that their pixels can be compared directly.
    const QImage withText = window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    if (!picture.isNull()) {
        label->setPixmap(QPixmap());
    } else {
        control->setProperty("text", QString());
    }
    const QImage without = window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    if (!picture.isNull()) {
        // The control gets its content back before anything is measured, so the next control is
        // measured in an unchanged window.
        label->setPixmap(picture);
    } else {
        control->setProperty("text", text);
    }
    // Stays 0 if emptying the control changes no pixel, so text that can't be seen at all falls
    // below any sensible minimum.
    double strongest = 0.0;
    for (int y = 0; y < withText.height(); ++y) {
        for (int x = 0; x < withText.width(); ++x) {
            if (withText.pixel(x, y) != without.pixel(x, y)) {
                // Pixels at the smoothed edge of a letter mix ink and ground and give a weaker
                // contrast. Taking the maximum leaves the pixels that are fully inked.
                strongest =
                    std::max(strongest, contrast(withText.pixel(x, y), without.pixel(x, y)));
            }
        }
    }
    return strongest;
}

// A dark desktop scheme: light text on dark grounds.
QPalette darkPalette() {
    // The two colours are the button and the window ground. Qt derives the other roles from them,
    // and the lines below then fix the ones that matter for text.
    QPalette dark(QColor(53, 53, 53), QColor(40, 40, 40));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::ToolTipText}) {
        // Without a colour group, setColor sets the role for active, inactive and disabled alike,
        // so the scheme doesn't depend on which window is active.
        dark.setColor(role, QColor(235, 235, 235));
    }
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    return dark;
}

// What the error box says about a box text, worded here rather than by the program.
QString errorBoxText(const QString& shownText) {
    // Takes the text as the box displays it. A caller whose text holds a character that is shown
    // by name must pass the name already written out, such as <U+202E>12.
    return u'\'' + shownText + QStringLiteral("' is not a valid integer value.");
}

} // namespace

// Test data travels in QVariant, so the type must be known to Qt's meta-type system; a QList of it
// is then covered too. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(KeyStroke)

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the tests, then runs the other slots in the order declared
    // here. A slot ending in _data fills a table, and the slot of the same name without the ending
    // runs once for each row of it.
    void initTestCase();

    // Each test builds its own Program and so starts from a fresh window. The clipboard and the
    // application's palette outlive a Program, which is why tests that use them set them first.
    void startsWithDefaultPairMessageFormulasAndEmptyGrid();
    void fixedControlGeometry_data();
    void fixedControlGeometry();
    void labelsStandAtTheirPlacesShowingAllTheirText_data();
    void labelsStandAtTheirPlacesShowingAllTheirText();
    void fontsResolveToTheirMetricTwins();

    void goWritesTheFirstPageIntoTheRightCells();
    void goPutsEachRowOnScreenAsItIsWritten();
    void goPagesOnFromTheBoxes();
    void goWithACorrectedPairLeavesTheTableAlone();
    void runEndingAtTheLimitKeepsTheRowsBelow();
    void resetBlanksEveryRowAndKeepsTheGrid();
    void rowsSurviveHidingAndShowingTheWindow();
    void copyPageFromTheTablesMenu_data();
    void copyPageFromTheTablesMenu();
    void tablesMenuOpensFromTheKeyboardOnAButton_data();
    void tablesMenuOpensFromTheKeyboardOnAButton();
    void copyPageKeyWorksFromEveryControl_data();
    void copyPageKeyWorksFromEveryControl();
    void quitKeyClosesTheWindow();
    void aboutBoxOpensFromF1AndTheTablesMenu_data();
    void aboutBoxOpensFromF1AndTheTablesMenu();
    void darkDesktopSchemeKeepsEveryTextReadable();
    void findSideShowsThePageOfTheChosenTriple();

    void keyFilter_data();
    void keyFilter();
    void shiftDeleteCutsTheSelection();
    void spaceAndEnterPressAFocusedButton_data();
    void spaceAndEnterPressAFocusedButton();
    void inputMethodCommitsOnlyDigits();
    void boxesRefuseDropsAndLongPastes();
    void tabOrderCyclesThroughBoxesAndButtons();

    void pastedTextShowsTheConversionError_data();
    void pastedTextShowsTheConversionError();

    void logoOpensTheMakersAddress();
};

void WindowTest::initTestCase() {
    // Done once for the whole run, before the first Program is built, because it concerns the
    // application and not a single window.
    setUpApplication();
}

void WindowTest::startsWithDefaultPairMessageFormulasAndEmptyGrid() {
    Program program;
    QCOMPARE(program.form.windowTitle(), QStringLiteral("Velmora"));
    QCOMPARE(program.xedit()->text(), QStringLiteral("2"));
    QCOMPARE(program.yedit()->text(), QStringLiteral("1"));
    // The exact wording, with its three blanks, is pinned here. Later tests compare with the
    // StartMessage constant instead.
    QCOMPARE(program.msglabel()->text(), QStringLiteral("press GO   to start"));
    QCOMPARE(program.goBtn()->text(), QStringLiteral("GO"));
    QCOMPARE(program.resetBtn()->text(), QStringLiteral("reset"));
    // Four characters hold a typed number to 9999 at most.
    QCOMPARE(program.xedit()->maxLength(), 4);
    QCOMPARE(program.yedit()->maxLength(), 4);
    const QStringList formulas{QStringLiteral("a² + b² = c²"), QStringLiteral("a = x² - y²"),
                               QStringLiteral("b = 2xy"), QStringLiteral("c = x² + y²")};
    // FormulaLines holds object names, and the list above holds the texts in the same order, so
    // one index serves both.
    for (std::size_t line = 0; line < object_name::FormulaLines.size(); ++line) {
        QCOMPARE(program.control<QLabel>(object_name::FormulaLines[line])->text(),
                 formulas[static_cast<qsizetype>(line)]);
    }
    // QPoint(-1, -1) means that no pixel differs. For a mismatch the failure report gives the
    // position of the first differing pixel. An empty set of rows stands for the bare grid.
    QCOMPARE(firstDifference(program.tablePicture(), expectedTable({}, program.table()->font())),
             QPoint(-1, -1));
    // The user can type an X at once, without clicking into the box.
    QVERIFY(program.xedit()->hasFocus());
}

void WindowTest::fixedControlGeometry_data() {
    QTest::addColumn<QString>("name");
    // Left, top, width and height in pixels, relative to the window.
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

void WindowTest::fixedControlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);

    Program program;
    // The window is as large as the table needs: from y 32, its 681 pixels end at 713, and from x
    // 250, its 600 pixels end at 850, leaving one column on the right.
    QCOMPARE(program.form.size(), QSize(851, 713));
    auto* control = program.form.findChild<QWidget*>(name);
    // A failed QVERIFY returns from the test function, so the lines below never use a null
    // pointer.
    QVERIFY(control != nullptr);
    QVERIFY(control->isVisible());
    QCOMPARE(control->geometry(), geometry);
}

void WindowTest::labelsStandAtTheirPlacesShowingAllTheirText_data() {
    QTest::addColumn<QString>("name");
    // Only the corner is fixed. The size depends on the font, so the test checks it against the
    // label's size hint instead.
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("X over box") << QString(object_name::XCaption) << QPoint(24, 16) << "X";
    QTest::newRow("Y over box") << QString(object_name::YCaption) << QPoint(112, 16) << "Y";
    QTest::newRow("formula 1") << QString(object_name::FormulaLines[0]) << QPoint(8, 256) << "a² + b² = c²";
    QTest::newRow("formula 2") << QString(object_name::FormulaLines[1]) << QPoint(8, 296) << "a = x² - y²";
    QTest::newRow("formula 3") << QString(object_name::FormulaLines[2]) << QPoint(8, 328) << "b = 2xy";
    QTest::newRow("formula 4") << QString(object_name::FormulaLines[3]) << QPoint(8, 360) << "c = x² + y²";
    // The headings start at the table's left edge and stand 100 pixels apart, so the six of them
    // span its width of 600.
    QTest::newRow("heading X") << QString(object_name::ColumnHeadings[0]) << QPoint(250, 15) << "X";
    QTest::newRow("heading Y") << QString(object_name::ColumnHeadings[1]) << QPoint(350, 15) << "Y";
    QTest::newRow("heading a") << QString(object_name::ColumnHeadings[2]) << QPoint(450, 15) << "a";
    QTest::newRow("heading b") << QString(object_name::ColumnHeadings[3]) << QPoint(550, 15) << "b";
    QTest::newRow("heading c") << QString(object_name::ColumnHeadings[4]) << QPoint(650, 15) << "c";
    QTest::newRow("heading angle") << QString(object_name::ColumnHeadings[5]) << QPoint(750, 15) << "angle";
    QTest::newRow("software") << QString(object_name::LogoCaption) << QPoint(96, 672) << "software";
    // clang-format on
}

void WindowTest::labelsStandAtTheirPlacesShowingAllTheirText() {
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
    // Both rectangles are in the window's coordinates: rect() starts at 0, 0, and the label's
    // geometry is relative to its parent.
    QVERIFY(program.form.rect().contains(label->geometry()));
}

void WindowTest::fontsResolveToTheirMetricTwins() {
#ifdef Q_OS_WIN
    // Windows' own faces (under Wine, stand-ins with their metrics answer to their names).
    const QString monospace = QStringLiteral("Courier New");
    const QString proportional = QStringLiteral("Arial");
#else
    const QString monospace = QStringLiteral("Liberation Mono");
    const QString proportional = QStringLiteral("Liberation Sans");
#endif
    Program program;
    // QFontInfo tells which font was really found, while QFont only repeats what was asked for. A
    // machine without the expected family therefore fails here by name and not just in the picture
    // comparisons.
    QCOMPARE(QFontInfo(program.table()->font()).family(), monospace);
    QCOMPARE(QFontInfo(program.table()->font()).pixelSize(), 16);
    QCOMPARE(QFontInfo(program.xedit()->font()).family(), proportional);
    // This asks the requested font, not the one found, so it checks that the box asks for bold.
    QVERIFY(program.xedit()->font().bold());
    QCOMPARE(QFontInfo(program.goBtn()->font()).pixelSize(), 15);
    QCOMPARE(program.resetBtn()->palette().color(QPalette::ButtonText), QColor(Qt::red));
    QCOMPARE(program.msglabel()->frameShadow(), QFrame::Sunken);
}

void WindowTest::goWritesTheFirstPageIntoTheRightCells() {
    Program program;
    program.clickGo();

    QCOMPARE(program.msglabel()->text(), QString::fromUtf8(PageFullMessage));
    // The boxes move to where the next run goes on. Counting pairs of unlike parity with no common
    // factor from 2, 1, the 34th is 13, 6, so the boxes then hold 13, 7.
    QCOMPARE(program.xedit()->text(), QStringLiteral("13"));
    QCOMPARE(program.yedit()->text(), QStringLiteral("7"));
    // Indices count from 0, so rows[33] is the last of the 34 rows.
    const auto rows = program.rows();
    QCOMPARE(rows[0], expected::FirstPageRow1);
    QCOMPARE(rows[3], expected::FirstPageRow4);
    QCOMPARE(rows[33], expected::FirstPageRow34);
    // The expected picture is drawn from the rows just read, so this proves only that the table
    // shows what it holds. The fixed rows compared above prove that it holds the right values.
    QCOMPARE(firstDifference(program.tablePicture(), expectedTable(rows, program.table()->font())),
             QPoint(-1, -1));
}

void WindowTest::goPutsEachRowOnScreenAsItIsWritten() {
    Program program;
    PaintRecorder recorder;
    // Installed before the click so that the first row is seen too. The recorder is declared after
    // the program and goes first at the end of the test; Qt drops a destroyed filter by itself.
    program.table()->installEventFilter(&recorder);
    program.clickGo();

    // Every row was painted by itself during the click, in the order the search found them;
    // the event loop did not run in between, so nothing else could have painted them.
    std::vector<int> expected(RowCount);
    // Fills in 1, 2, 3 and so on up to RowCount, matching the recorder's count from 1.
    std::iota(expected.begin(), expected.end(), 1);
    // The lists must match exactly, so a row left out, painted twice or painted out of order fails
    // alike.
    QCOMPARE(recorder.paintedRows, expected);
}

void WindowTest::goPagesOnFromTheBoxes() {
    Program program;
    program.clickGo();
    // The second click starts from the 13 and 7 that the first one left in the boxes; nothing is
    // typed in between.
    program.clickGo();
    QCOMPARE(program.rows()[0], expected::SecondPageRow1);
    QCOMPARE(program.xedit()->text(), QStringLiteral("18"));
    QCOMPARE(program.yedit()->text(), QStringLiteral("14"));
}

void WindowTest::goWithACorrectedPairLeavesTheTableAlone() {
    Program program;
    program.clickGo();
    // Taken while a full page is showing, so that a row wrongly written or blanked later would
    // change the picture.
    const QImage before = program.tablePicture();
    // With X equal to Y, side a would be 25 - 25 = 0, which is no triangle. The program lowers Y
    // to 4, reports the correction and writes no rows; the corrected pair waits in the boxes.
    program.typeInto(program.xedit(), QStringLiteral("5"));
    program.typeInto(program.yedit(), QStringLiteral("5"));
    program.clickGo();

    QCOMPARE(program.msglabel()->text(), QString::fromUtf8(PairCorrectedMessage));
    QCOMPARE(program.xedit()->text(), QStringLiteral("5"));
    QCOMPARE(program.yedit()->text(), QStringLiteral("4"));
    QCOMPARE(firstDifference(program.tablePicture(), before), QPoint(-1, -1));
}

void WindowTest::runEndingAtTheLimitKeepsTheRowsBelow() {
    Program program;
    program.clickGo();
    // A copy that can be changed: the rows of the short last page are laid over it below to build
    // the expected table.
    auto expectedRows = program.rows();

    // Close enough to the limit that the search runs out of pairs long before the page is full.
    program.typeInto(program.xedit(), QStringLiteral("9999"));
    program.typeInto(program.yedit(), QStringLiteral("9990"));
    program.clickGo();

    QCOMPARE(program.msglabel()->text(), QString::fromUtf8(LimitReachedMessage));
    QCOMPARE(program.xedit()->text(), QStringLiteral("9999"));
    // 9998 is the highest Y below an X of 9999, so the boxes stay on the last pair there is.
    QCOMPARE(program.yedit()->text(), QStringLiteral("9998"));
    // Three rows are replaced at the top, and the other 31 must still be those of the first page.
    std::copy(expected::RowsFrom9999And9990.begin(), expected::RowsFrom9999And9990.end(),
              expectedRows.begin());
    QCOMPARE(program.rows(), expectedRows);
    QCOMPARE(firstDifference(program.tablePicture(),
                             expectedTable(expectedRows, program.table()->font())),
             QPoint(-1, -1));
}

void WindowTest::resetBlanksEveryRowAndKeepsTheGrid() {
    Program program;
    program.clickGo();
    // The second page moves the boxes on to 18 and 14, well away from the starting pair, so reset
    // has something to undo.
    program.clickGo();
    program.clickReset();

    QCOMPARE(program.xedit()->text(), QStringLiteral("2"));
    QCOMPARE(program.yedit()->text(), QStringLiteral("1"));
    QCOMPARE(program.msglabel()->text(), QString::fromUtf8(StartMessage));
    QCOMPARE(firstDifference(program.tablePicture(), expectedTable({}, program.table()->font())),
             QPoint(-1, -1));

    // Running again proves that the search starts over from the default pair, and not just that
    // the boxes show it.
    program.clickGo();
    QCOMPARE(program.rows()[0], expected::FirstPageRow1);
}

void WindowTest::rowsSurviveHidingAndShowingTheWindow() {
    Program program;
    program.clickGo();
    const QImage before = program.tablePicture();

    program.form.hide();
    program.form.showMinimized();
    program.form.showNormal();
    // Showing a window takes effect in the window system's own time, so the picture must wait
    // until the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&program.form));
    // repaint() paints at once, where update() would only queue the painting. The comparison then
    // sees a table drawn afresh from its stored rows.
    program.table()->repaint();
    QCOMPARE(firstDifference(program.tablePicture(), before), QPoint(-1, -1));
    QCOMPARE(program.rows()[33], expected::FirstPageRow34);
}

void WindowTest::copyPageFromTheTablesMenu_data() {
    QTest::addColumn<QStringList>("steps"); // "GO", "reset", or "GO X Y" after typing X and Y
    QTest::addColumn<int>("linesCopied");
    QTest::addColumn<QString>("lastLine");

    // Joins one row's cells with tabs and adds no line end, because the test adds it when it
    // compares the end of the copied text.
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
    // 35 lines are the heading and a full page of 34 rows.
    QTest::newRow("full page") << QStringList{"GO"} << 35 << line(expected::FirstPageRow34);
    QTest::newRow("after reset: the heading only") << QStringList{"GO", "reset"} << 1 << heading;
    // The table still shows 31 older rows below the three new ones, but only the heading and the
    // rows of the last run are copied, which makes 4 lines.
    QTest::newRow("short last page: its own rows only") << QStringList{"GO", "GO 9999 9990"} << 4 << line(expected::LastPairRow);
    // The corrected run writes no rows, so the page copied is the one before it, still complete.
    QTest::newRow("corrected pair: the page shown before") << QStringList{"GO", "GO 5 5"} << 35 << line(expected::FirstPageRow34);
    // clang-format on
}

void WindowTest::copyPageFromTheTablesMenu() {
    QFETCH(QStringList, steps);
    QFETCH(int, linesCopied);
    QFETCH(QString, lastLine);
    Program program;
    for (const QString& step : steps) {
        // "GO 9999 9990" splits into three words, and the two numbers are typed before the click.
        // "GO" or "reset" alone is one word and leaves the boxes as they are.
        const QStringList words = step.split(u' ');
        if (words.size() == 3) {
            program.typeInto(program.xedit(), words[1]);
            program.typeInto(program.yedit(), words[2]);
        }
        if (words.front() == QStringLiteral("GO")) {
            program.clickGo();
        } else {
            program.clickReset();
        }
    }
    // A marker that replaces whatever an earlier test left on the clipboard. If the menu copied
    // nothing, the checks below would find this text.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QWidget* focusBefore = program.form.focusWidget();
    QVERIFY(focusBefore != nullptr);

    // The menu runs its own loop; pick its first item once it is up.
    QStringList menuItems;
    // The click may not return until the menu is closed, so a timer that fires inside the menu's
    // own loop has to do the picking.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // Stopped first, so that no later tick can trigger the item a second time.
            poll.stop();
            for (const QAction* action : menu->actions()) {
                // The texts are collected here and compared after the click. A failed check inside
                // this lambda would only leave the lambda and not the test.
                menuItems.append(action->text());
            }
            // trigger() runs the action without a click on the menu, so the menu stays open and
            // needs the close() that follows.
            menu->actions().front()->trigger();
            menu->close();
        }
    });
    poll.start();
    // Through the window, as the window system delivers a click: Qt makes the context menu
    // event from it.
    QTest::mouseClick(program.form.windowHandle(), Qt::RightButton, {},
                      program.table()->mapTo(&program.form, QPoint(300, 300)));
    // Allows for a menu that opens only after the click has returned: the list stays empty until
    // the timer has seen the menu.
    QTRY_VERIFY(!menuItems.isEmpty());

    // The empty text is the separator. The order matters, since other tests reach the first and
    // the last item with the arrow keys.
    QCOMPARE(menuItems, (QStringList{"Copy page", "Find side...", "", "About Velmora"}));
    const QString copied = QGuiApplication::clipboard()->text();
    // Every copied line ends in a line feed, the last one included, so counting line feeds counts
    // lines.
    QCOMPARE(copied.count(u'\n'), linesCopied);
    QVERIFY(copied.startsWith(QStringLiteral("X\tY\ta\tb\tc\tangle\n")));
    QVERIFY(copied.endsWith(lastLine + u'\n'));
    // The menu took no focus from the window: the window's own focus widget never changed.
    // Which widget the application reports as focused follows once the window system has
    // made the window active again after the popup, which it does in its own time.
    QCOMPARE(program.form.focusWidget(), focusBefore);
    QTRY_COMPARE(QApplication::focusWidget(), focusBefore);
    // Clicking the table can't take the focus from the boxes and buttons.
    QCOMPARE(program.table()->focusPolicy(), Qt::NoFocus);
}

void WindowTest::tablesMenuOpensFromTheKeyboardOnAButton_data() {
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

void WindowTest::tablesMenuOpensFromTheKeyboardOnAButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Program program;
    program.clickGo();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The lookup takes a plain C string. qPrintable makes a temporary one that lives just to the
    // end of this statement.
    auto* focused = program.control<QPushButton>(qPrintable(button));
    focused->setFocus();

    QTest::keyClick(focused, static_cast<Qt::Key>(key), modifiers);
    // Asked for straight after the key press, so the menu must be up by then and must not hold up
    // the key event while it is open.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->objectName(), QString(object_name::TableMenu));
    // It opens at the table, for a keyboard user as for a mouse user.
    QVERIFY(program.table()->rect().contains(program.table()->mapFromGlobal(menu->pos())));
    // A desktop that also makes a menu request of the same key press opens no second menu.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(1, 1),
                              focused->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(focused, &request);
    // Comparing the pointers shows that the same menu is still on top and has not been replaced by
    // another.
    QCOMPARE(QApplication::activePopupWidget(), menu);

    // Nothing is marked when the menu opens, so one Down reaches the first item, the one that
    // copies the page, and Return picks it.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    // The heading and 34 rows, so the marker text has been replaced by the whole page.
    QCOMPARE(QGuiApplication::clipboard()->text().count(u'\n'), 35);
    // The buttons kept their keys, and the focus its place.
    QCOMPARE(program.form.focusWidget(), focused);
    // The last row is still that of the first page: Return went to the menu and did not also press
    // the button behind it.
    QCOMPARE(program.rows()[33], expected::FirstPageRow34);
}

void WindowTest::copyPageKeyWorksFromEveryControl_data() {
    QTest::addColumn<QString>("focused");
    // These are the four controls that the Tab key reaches, so the shortcut is tried from every
    // place the keyboard focus normally rests in the window.
    for (const char* name :
         {object_name::XBox, object_name::YBox, object_name::GoButton, object_name::ResetButton}) {
        QTest::newRow(name) << QString(name);
    }
}

void WindowTest::copyPageKeyWorksFromEveryControl() {
    QFETCH(QString, focused);
    Program program;
    program.clickGo();
    const QString xBefore = program.xedit()->text();
    const QString yBefore = program.yedit()->text();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    auto* control = program.control<QWidget>(qPrintable(focused));
    control->setFocus();

    QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied.count(u'\n'), 35);
    QVERIFY(copied.startsWith(QStringLiteral("X\tY\ta\tb\tc\tangle\n")));
    // Nothing was typed or pressed.
    QCOMPARE(program.xedit()->text(), xBefore);
    QCOMPARE(program.yedit()->text(), yBefore);
    QCOMPARE(program.rows()[33], expected::FirstPageRow34);
    QCOMPARE(program.form.focusWidget(), control);
}

void WindowTest::quitKeyClosesTheWindow() {
    Program program;
    program.xedit()->setFocus();
    QTest::keyClick(program.xedit(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!program.form.isVisible());
    // The box still holds its starting value, so the shortcut was not typed into it as a letter.
    QCOMPARE(program.xedit()->text(), QStringLiteral("2"));
}

void WindowTest::aboutBoxOpensFromF1AndTheTablesMenu_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("F1") << false;
    QTest::newRow("the table's menu, last item") << true;
}

void WindowTest::aboutBoxOpensFromF1AndTheTablesMenu() {
    QFETCH(bool, fromMenu);
    Program program;
    const QSize sizeBefore = program.form.size();
    if (fromMenu) {
        // A button has the focus here, so this way in also depends on the Menu key opening the
        // table's menu from a button.
        program.goBtn()->setFocus();
        QTest::keyClick(program.goBtn(), Qt::Key_Menu);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QTest::keyClick(menu, Qt::Key_Up); // round to the last item
        QTest::keyClick(menu, Qt::Key_Return);
    } else {
        program.yedit()->setFocus();
        QTest::keyClick(program.yedit(), Qt::Key_F1);
    }

    // The dialog is looked for among the window's children, so it must be created with the window
    // as its parent and carry this object name.
    auto* about = program.form.findChild<QDialog*>(object_name::AboutDialog);
    QVERIFY(about != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->windowTitle(), QStringLiteral("About Velmora"));
    QStringList texts;
    // The texts of all labels are pooled, so the dialog may spread its wording over any number of
    // labels.
    for (const QLabel* label : about->findChildren<QLabel*>()) {
        texts.append(label->text());
    }
    const QString shown = texts.join(u'\n');
    // "Version " is checked without a number, so a new release doesn't break the test.
    for (const char* part : {"Velmora", "Version ", "Pythagorean triples", "MIT licence",
                             "https://www.velmora.example/math"}) {
        QVERIFY2(shown.contains(QLatin1String(part)), part);
    }
    // A window of its own: the main window is unchanged, and Escape closes the box.
    QCOMPARE(program.form.size(), sizeBefore);
    // Not modal, so the main window can still be used while the box is open.
    QVERIFY(!about->isModal());
    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(!about->isVisible());
    QVERIFY(program.form.isVisible());
}

void WindowTest::findSideShowsThePageOfTheChosenTriple() {
    Program program;
    program.xedit()->setFocus();
    QTest::keyClick(program.xedit(), Qt::Key_F, Qt::ControlModifier);
    auto* dialog = program.form.findChild<QDialog*>(object_name::FindSideDialog);
    QVERIFY(dialog != nullptr);
    // Waits until the dialog is active, because the steps below depend on where its keyboard focus
    // goes.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto* sideBox = dialog->findChild<QLineEdit*>(object_name::SideBox);
    auto* matches = dialog->findChild<QTableWidget*>(object_name::SideMatches);
    auto* summary = dialog->findChild<QLabel*>(object_name::SideSummary);
    auto* showPage = dialog->findChild<QPushButton*>(object_name::ShowPageButton);
    QVERIFY(sideBox && matches && summary && showPage);
    // The upper end is the largest side the program can reach: for X 9999 and Y 9998, c = 99980001
    // + 99960004 = 199940005.
    QCOMPARE(summary->text(), QStringLiteral("Type a side from 1 to 199940005."));

    sideBox->setFocus();
    // The letter, the minus and the point are dropped key by key, so the 6 and the 5 end up side
    // by side as 65.
    QTest::keyClicks(sideBox, QStringLiteral("6a-5."));
    QCOMPARE(sideBox->text(), QStringLiteral("65"));
    // Pairs 7, 4 and 8, 1 give c = 65, while pairs 9, 4 and 33, 32 give a = 65. A side of 65 is
    // odd, so it can't be b, which is 2xy.
    QCOMPARE(summary->text(), QStringLiteral("4 triples with a side of 65"));
    QCOMPARE(matches->rowCount(), 4);
    // Column 5 is the angle. The first match is the pair 7, 4 with sides 33, 56 and 65, and the
    // arc tangent of 33 / 56 is 30.51 degrees.
    QCOMPARE(matches->item(0, 5)->text(), QStringLiteral("30.51"));

    // By keyboard: Tab to the list, down to the last triple, Enter shows its page.
    QTest::keyClick(sideBox, Qt::Key_Tab);
    QCOMPARE(dialog->focusWidget(), matches);
    // Ctrl+End goes to the last row, the pair 33, 32, which the page checked below must start
    // with.
    QTest::keyClick(matches, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(matches, Qt::Key_Return);
    const RowTexts first = program.rows()[0];
    QCOMPARE(first[0], std::string("33"));
    QCOMPARE(first[1], std::string("32"));
    QCOMPARE(first[2], std::string("65"));
    QCOMPARE(program.msglabel()->text(), QStringLiteral("pause...."));
    // The page goes on from the chosen pair: one row for X 33, then 16 for X 34, 12 for X 35 and
    // the last 5 for X 36, 34 in all. The X box is left at 36.
    QCOMPARE(program.xedit()->text(), QStringLiteral("36"));
    QTest::keyClick(matches, Qt::Key_Tab);
    QCOMPARE(dialog->focusWidget(), showPage);

    // With the 65 selected, the next key replaces it instead of adding to it.
    sideBox->selectAll();
    QTest::keyClicks(sideBox, QStringLiteral("0"));
    // 0 lies below the range, so the dialog goes back to its prompt, empties the list and disables
    // the button that shows a page.
    QCOMPARE(summary->text(), QStringLiteral("Type a side from 1 to 199940005."));
    QCOMPARE(matches->rowCount(), 0);
    QVERIFY(!showPage->isEnabled());
    dialog->close();
}

void WindowTest::darkDesktopSchemeKeepsEveryTextReadable() {
    const QPalette desktopPalette = QApplication::palette();
    // Set before the window is built, so the window meets the dark scheme from the start. The
    // inner block destroys the window before the old palette comes back.
    QApplication::setPalette(darkPalette());
    {
        Program program;
        program.clickGo();

        // The table's text is black on its white cells.
        QCOMPARE(firstDifference(program.tablePicture(),
                                 expectedTable(program.rows(), program.table()->font())),
                 QPoint(-1, -1));

        // Counts the controls measured, so that one left out by mistake shows. The 19 are 2 boxes,
        // 2 buttons, the message line, 2 captions, 6 headings, 4 formulas, the logo and its
        // caption.
        int checked = 0;
        for (QWidget* control : program.form.findChildren<QWidget*>()) {
            auto* label = qobject_cast<QLabel*>(control);
            const bool hasPicture = label != nullptr && !label->pixmap().isNull();
            // The table was already compared pixel by pixel above. A control with neither text nor
            // picture has nothing to measure.
            if (control == program.table() ||
                (control->property("text").toString().isEmpty() && !hasPicture)) {
                continue;
            }
            const double measured = textContrast(program.form, control);
            // The failure message names the control and the contrast measured, since one loop
            // covers them all.
            QVERIFY2(measured >= 3.0, qPrintable(QStringLiteral("%1: contrast %2:1")
                                                     .arg(control->objectName())
                                                     .arg(measured, 0, 'f', 2)));
            ++checked;
        }
        // Boxes, buttons, message line, captions, headings, formulas and the logo.
        QCOMPARE(checked, 19);
    }
    // The palette belongs to the application and would otherwise stay dark for the tests that
    // follow.
    QApplication::setPalette(desktopPalette);
}

void WindowTest::keyFilter_data() {
    QTest::addColumn<QString>("before"); // the X box's text, with the cursor at its end
    QTest::addColumn<KeyStrokes>("keys");
    QTest::addColumn<QString>("after");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    // clang-format off
    QTest::newRow("digit") << "12" << KeyStrokes{{Qt::Key_7, none, "7"}} << "127";
    QTest::newRow("keypad digit") << "12" << KeyStrokes{{Qt::Key_5, keypad, "5"}} << "125";
    // Backspace arrives with a control character as its text, so a filter that let through nothing
    // but digits would block it.
    QTest::newRow("backspace") << "12" << KeyStrokes{{Qt::Key_Backspace, none, "\b"}} << "1";
    QTest::newRow("letter") << "12" << KeyStrokes{{Qt::Key_A, none, "a"}} << "12";
    QTest::newRow("capital letter") << "12" << KeyStrokes{{Qt::Key_Z, shift, "Z"}} << "12";
    QTest::newRow("minus") << "12" << KeyStrokes{{Qt::Key_Minus, none, "-"}} << "12";
    QTest::newRow("plus") << "12" << KeyStrokes{{Qt::Key_Plus, shift, "+"}} << "12";
    QTest::newRow("point") << "12" << KeyStrokes{{Qt::Key_Period, none, "."}} << "12";
    QTest::newRow("blank") << "12" << KeyStrokes{{Qt::Key_Space, none, " "}} << "12";
    // Enter in a box does not start a run either; the test checks afterwards that the message and
    // the rows are unchanged.
    QTest::newRow("enter") << "12" << KeyStrokes{{Qt::Key_Return, none, "\r"}} << "12";
    QTest::newRow("keypad enter") << "12" << KeyStrokes{{Qt::Key_Enter, keypad, "\r"}} << "12";
    QTest::newRow("non-ASCII letter") << "12" << KeyStrokes{{Qt::Key_Eacute, none, "é"}} << "12";
    QTest::newRow("text without a key code") << "12" << KeyStrokes{{0, none, "٣"}} << "12";
    // The key code says 3 but the text is no ASCII digit. In this and the next four cases the
    // filter has to judge the text, not the key, and a test for digits of any script would let
    // several of them in.
    QTest::newRow("Arabic-Indic digit on a digit key") << "12" << KeyStrokes{{Qt::Key_3, none, "٣"}} << "12";
    QTest::newRow("Eastern Arabic digit on a digit key") << "12" << KeyStrokes{{Qt::Key_4, none, "۴"}} << "12";
    QTest::newRow("fullwidth digit on a digit key") << "12" << KeyStrokes{{Qt::Key_3, none, "３"}} << "12";
    QTest::newRow("Devanagari digit on a keypad key") << "12" << KeyStrokes{{Qt::Key_5, keypad, "५"}} << "12";
    QTest::newRow("superscript two on a digit key") << "12" << KeyStrokes{{Qt::Key_2, shift, "²"}} << "12";
    QTest::newRow("ctrl+v pastes nothing") << "12" << KeyStrokes{{Qt::Key_V, ctrl, "\x16"}} << "12";
    // The test library sends the plain letter with Ctrl, where a keyboard sends a control
    // character as in the case before. Both forms must be refused.
    QTest::newRow("ctrl+v as the test library types it") << "12" << KeyStrokes{{Qt::Key_V, ctrl, "v"}} << "12";
    QTest::newRow("ctrl+x cuts nothing") << "12" << KeyStrokes{{Qt::Key_X, ctrl, "\x18"}} << "12";
    QTest::newRow("ctrl+z undoes nothing") << "12" << KeyStrokes{{Qt::Key_Z, ctrl, "\x1a"}} << "12";
    QTest::newRow("ctrl+digit") << "12" << KeyStrokes{{Qt::Key_3, ctrl, ""}} << "12";
    QTest::newRow("ctrl+backspace") << "12" << KeyStrokes{{Qt::Key_Backspace, ctrl, "\x7f"}} << "12";
    // Pasting by Shift+Insert is let through. The test has put 99 on the clipboard, so 12 becomes
    // 1299.
    QTest::newRow("shift+insert pastes") << "12" << KeyStrokes{{Qt::Key_Insert, shift, ""}} << "1299";
    QTest::newRow("delete at the end") << "12" << KeyStrokes{{Qt::Key_Delete, none, ""}} << "12";
    // Left moves the cursor between the 1 and the 2, so Backspace removes the 1 and leaves 2.
    QTest::newRow("left then backspace") << "12" << KeyStrokes{{Qt::Key_Left, none, ""}, {Qt::Key_Backspace, none, "\b"}} << "2";
    QTest::newRow("home then digit") << "12" << KeyStrokes{{Qt::Key_Home, none, ""}, {Qt::Key_9, none, "9"}} << "912";
    // A digit passes the filter, but the box is already at its limit of four characters.
    QTest::newRow("fifth digit") << "1234" << KeyStrokes{{Qt::Key_5, none, "5"}} << "1234";
    // clang-format on
}

void WindowTest::keyFilter() {
    QFETCH(QString, before);
    QFETCH(KeyStrokes, keys);
    QFETCH(QString, after);

    Program program;
    QLineEdit* box = program.xedit();
    program.typeInto(box, before);
    // A known text of two digits, so that any paste, wanted or not, shows in the box.
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));

    for (const KeyStroke& stroke : keys) {
        // Sends the text given in the row, where keyClick would derive one from the key. Click
        // means a press and a release.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(stroke.key), stroke.text, stroke.modifiers);
    }
    QCOMPARE(box->text(), after);
    // Whatever the keys did to the box, none of them may have started a run: the message is still
    // the first one and all rows are blank.
    QCOMPARE(program.msglabel()->text(), QString::fromUtf8(StartMessage));
    QCOMPARE(program.rows(), TableRows{});
}

void WindowTest::shiftDeleteCutsTheSelection() {
    Program program;
    QLineEdit* box = program.xedit();
    program.typeInto(box, QStringLiteral("12"));
    // The cursor stands after the 2, so Shift+Home selects both digits.
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Delete, QString(), Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    QCOMPARE(box->text(), QString());
}

void WindowTest::spaceAndEnterPressAFocusedButton_data() {
    QTest::addColumn<int>("key");
    // clang-format off
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
    // clang-format on
}

void WindowTest::spaceAndEnterPressAFocusedButton() {
    QFETCH(int, key);
    Program program;
    program.goBtn()->setFocus();
    // The same key serves both buttons, so each data row tests a run and then the reset that
    // clears it.
    QTest::keyClick(program.goBtn(), Qt::Key(key));
    QCOMPARE(program.msglabel()->text(), QString::fromUtf8(PageFullMessage));

    program.resetBtn()->setFocus();
    QTest::keyClick(program.resetBtn(), Qt::Key(key));
    QCOMPARE(program.msglabel()->text(), QString::fromUtf8(StartMessage));
    QCOMPARE(program.rows(), TableRows{});
}

void WindowTest::inputMethodCommitsOnlyDigits() {
    Program program;
    QLineEdit* box = program.yedit();
    // Empties the box, so that only committed text can be in it below.
    program.typeInto(box, QString());
    box->setFocus();

    QInputMethodEvent commit;
    // Only ASCII digits are kept: the letters and the Arabic-Indic digit drop out, and 1 and 3
    // remain in their order.
    commit.setCommitString(QStringLiteral("a1é٢3"));
    QCoreApplication::sendEvent(box, &commit);
    QCOMPARE(box->text(), QStringLiteral("13"));

    // A commit made up of digits alone goes in whole after the 13, which shows that the filter
    // does not block input methods altogether.
    QInputMethodEvent digitsOnly;
    digitsOnly.setCommitString(QStringLiteral("4"));
    QCoreApplication::sendEvent(box, &digitsOnly);
    QCOMPARE(box->text(), QStringLiteral("134"));
}

void WindowTest::boxesRefuseDropsAndLongPastes() {
    Program program;
    for (QLineEdit* box : {program.xedit(), program.yedit()}) {
        // Dropped text would reach the box without passing through the key filter.
        QVERIFY(!box->acceptDrops());
        // A paste is cut to the box's four characters, not refused as a whole.
        program.pasteInto(box, QStringLiteral("1234567"));
        QCOMPARE(box->text(), QStringLiteral("1234"));
    }
}

void WindowTest::tabOrderCyclesThroughBoxesAndButtons() {
    Program program;
    // The X box stands at both ends, so the last step checks that Tab wraps round. The Y box comes
    // after the two buttons, not after the X box.
    const std::vector<QWidget*> order{program.xedit(), program.goBtn(), program.resetBtn(),
                                      program.yedit(), program.xedit()};
    program.xedit()->setFocus();
    for (std::size_t step = 1; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[step]);
    }
    // Walks the same list backwards. It starts on the X box at the end, so the first Shift+Tab
    // must wrap round to the Y box.
    for (std::size_t step = order.size() - 1; step > 0; --step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), order[step - 1]);
    }
    QCOMPARE(program.msglabel()->focusPolicy(), Qt::NoFocus);
}

void WindowTest::pastedTextShowsTheConversionError_data() {
    QTest::addColumn<QString>("x");     // pasted into the X box
    QTest::addColumn<QString>("y");     // pasted into the Y box
    QTest::addColumn<QString>("xKept"); // what the X box holds after the paste
    QTest::addColumn<QString>("message");

    // Put together from pieces because, in one literal, the backslash, the 0 and the 2 would be
    // read as a single octal escape.
    const QString nulInside = QStringLiteral("1") + QChar(u'\0') + QStringLiteral("2");
    // clang-format off
    QTest::newRow("letters in X") << "abc" << "1" << "abc" << errorBoxText("abc");
    // The X of 7 is valid, so the error comes from the Y box.
    QTest::newRow("letters in Y") << "7" << "x1" << "7" << errorBoxText("x1");
    // Both boxes are bad, yet only one message is expected, the one for X.
    QTest::newRow("X reported first") << "a" << "b" << "a" << errorBoxText("a");
    QTest::newRow("markup stays text") << "<b>1" << "2" << "<b>1" << errorBoxText("<b>1");
    QTest::newRow("blank inside") << "1 2" << "1" << "1 2" << errorBoxText("1 2");
    QTest::newRow("non-ASCII digits") << "١٢" << "1" << "١٢" << errorBoxText("١٢");
    QTest::newRow("NUL inside, shown as a symbol") << nulInside << "1" << nulInside << errorBoxText("1␀2");
    // The box keeps the invisible character itself, while the message spells out its code point,
    // since it would otherwise not be seen or would turn the text around.
    QTest::newRow("right-to-left override named") << "\u202e12" << "1" << "\u202e12" << errorBoxText("<U+202E>12");
    QTest::newRow("zero-width space named") << "1\u200b2" << "1" << "1\u200b2" << errorBoxText("1<U+200B>2");
    QTest::newRow("paragraph separator named") << "1\u20292" << "1" << "1\u20292" << errorBoxText("1<U+2029>2");
    // The box counts UTF-16 units, and each emoji takes two. The letter and two emojis make 5
    // units; a cut at 4 would split the second emoji, so it is dropped whole and 3 units stay.
    QTest::newRow("emoji cut at a whole character") << "a😀😀" << "1" << "a😀" << errorBoxText("a😀");
    // Three letters leave room for one unit and the emoji needs two, so nothing of it is kept.
    QTest::newRow("emoji that does not fit at all") << "abc😀" << "1" << "abc" << errorBoxText("abc");
    // clang-format on
}

void WindowTest::pastedTextShowsTheConversionError() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, xKept);
    QFETCH(QString, message);

    Program program;
    // Fills the table first, so that there is a page the failed run could damage.
    program.clickGo();
    const QImage tableBefore = program.tablePicture();
    program.pasteInto(program.xedit(), x);
    program.pasteInto(program.yedit(), y);
    QCOMPARE(program.xedit()->text(), xKept);

    // The error box holds up the click until it is closed, so the helper closes it while the click
    // is still running and hands back what it showed.
    const auto seen = closeMessageBoxDuring([&] { program.clickGo(); });
    // Empty if no box appeared. The test stops here then, before the fields are read.
    QVERIFY(seen.has_value());
    QCOMPARE(seen->title, QStringLiteral("Velmora"));
    QCOMPARE(seen->text, message);
    QCOMPARE(seen->icon, QMessageBox::Critical);
    // As plain text, the <b> of the markup case appears as typed and is not taken as formatting.
    QCOMPARE(seen->format, Qt::PlainText);

    // The window carries on unchanged, and a good pair runs again.
    QCOMPARE(program.xedit()->text(), xKept);
    QCOMPARE(program.yedit()->text(), y);
    // Still the message from the first, successful run: the error is reported in the box alone.
    QCOMPARE(program.msglabel()->text(), QString::fromUtf8(PageFullMessage));
    QCOMPARE(firstDifference(program.tablePicture(), tableBefore), QPoint(-1, -1));
    // Typing replaces the bad texts, and the pair 2, 1 must bring back the first page.
    program.typeInto(program.xedit(), QStringLiteral("2"));
    program.typeInto(program.yedit(), QStringLiteral("1"));
    program.clickGo();
    QCOMPARE(program.rows()[0], expected::FirstPageRow1);
}

void WindowTest::logoOpensTheMakersAddress() {
    Program program;
    // Has to be in place before the click, so that the address is recorded here when the logo asks
    // for it to be opened.
    velmora::testing::UrlCatcher catcher;
    auto* logo = program.control<QLabel>("Image1");
    QCOMPARE(logo->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!logo->pixmap().isNull());

    // About the middle of the logo, which is 79 by 19 pixels.
    QTest::mouseClick(logo, Qt::LeftButton, {}, QPoint(40, 9));
    // One click opens exactly one address.
    QCOMPARE(catcher.opened.size(), 1);
    // Scheme and path are also pinned as literals, so a wrong MakerUrl constant can't pass just by
    // agreeing with itself.
    QCOMPARE(catcher.opened.front().scheme(), QStringLiteral("https"));
    QCOMPARE(catcher.opened.front().path(), QStringLiteral("/math"));
    QCOMPARE(catcher.opened.front().toString(), QString::fromUtf8(MakerUrl));
}

// Supplies main(), which creates the application object and runs the slots. The moc file has to be
// included below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"

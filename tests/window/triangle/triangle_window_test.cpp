// The Triangle window, opened from the real main window: which triangle it shows, its keys, the
// drawing to scale, labels that never overlap or leave it at any zoom, Copy and Save picture.

#include "presentation/pair_views.h"
#include "presentation/row_text.h"
#include "presentation/table_layout.h"
#include "presentation/triangle_working.h"
#include "presentation/zoom.h"
#include "search/page_run.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/running_program.h"
#include "tests/support/window_test_case.h"
#include "window/common/line_by_line_text.h"
#include "window/common/screen_reader_notice.h"
#include "window/main/application_setup.h"
#include "window/triangle/triangle_figure.h"
#include "window/triangle/triangle_names.h"
#include "window/triangle/triangle_view.h"
#include "window/triangle/triangle_window.h"

#include <QAccessible>
#include <QApplication>
#include <QMimeData>
#include <QPointingDevice>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <tuple>

using namespace velmora;
using velmora::testing::activeShownWindow;
using velmora::testing::Program;

namespace {

// Puts a line break between lines and none after the last, so one line comes back as it is and no
// lines give an empty string. Callers add the breaks they expect after it themselves.
QString joined(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) {
        texts.append(QString::fromStdString(line));
    }
    return texts.join(u'\n');
}

// Double-clicks a row of the table, as a person would.
// The PDF is a page to hand out: the working is there as text, and the drawing starts at the
// page's top and fills its width. Where poppler-utils is not (under Wine), that is checked on
// Linux.
void pdfIsAPageToHandOut(const QString& pdf, const QString& working) {
    // An empty answer means the tool was not found. Both are needed, so without either one the
    // function returns before any check and the calling test goes on. A QVERIFY that fails further
    // down also leaves only this function, not the test that called it.
    const QString text = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString picture = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (text.isEmpty() || picture.isEmpty()) {
        return;
    }
    QProcess reader;
    // The "-" makes pdftotext write to standard output, so there is no text file to find and read.
    reader.start(text, {pdf, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(30'000));
    // Runs of spaces and line breaks become single spaces here, and in each expected line below. A
    // line of the working that the PDF wraps onto two is therefore still found whole.
    const QString written = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    for (const QString& line : working.split(u'\n', Qt::SkipEmptyParts)) {
        QVERIFY2(written.contains(line.simplified()), qPrintable(line));
    }
    // The picture goes beside the PDF, so it is deleted with the caller's temporary folder. With
    // -singlefile, pdftoppm adds no page number to the name, which is why prefix + ".png" can be
    // opened below.
    const QString prefix = QFileInfo(pdf).absolutePath() + QStringLiteral("/page");
    QProcess drawer;
    drawer.start(picture, {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), pdf, prefix});
    QVERIFY(drawer.waitForFinished(30'000));
    const QImage page(prefix + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    // The edges start turned inside out, so the first dark pixel sets them. On a blank page top
    // stays at the page's height, and the check that the drawing starts near the top fails as it
    // should.
    int top = page.height();
    int bottom = 0;
    int left = page.width();
    int right = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // Only clearly dark pixels count as ink. White paper is 255, and the pale pixels that
            // smoothing leaves beside a line stay out, so they cannot widen the edges.
            if (qGray(page.pixel(x, y)) < 160) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // From the top of the page, across most of its width.
    QVERIFY2(top < page.height() / 6, qPrintable(QString::number(top)));
    // Measured as a share of the page, so the result hardly depends on the 50 dots per inch chosen
    // above: on a page 400 pixels wide the ink must span more than 240.
    QVERIFY2(right - left > page.width() * 6 / 10, qPrintable(QString::number(right - left)));
}

// Rows count from 0. The point is given in the table's unzoomed measure, 150 across and 10 below
// the row's top, and then taken through the table's own zoomed(), so that the click lands in the
// same row whatever the zoom.
void doubleClickRow(Program& program, int row) {
    const QPoint inRow = program.table()->zoomed(QRect(150, row * RowHeight + 10, 1, 1)).topLeft();
    QTest::mouseDClick(program.table(), Qt::LeftButton, {}, inRow);
}

} // namespace

class TriangleWindowTest : public velmora::testing::WindowTestCase {
    Q_OBJECT

private slots:
    void cleanup();
    void doubleClickShowsThatRowsTriangle();
    void keysMoveThroughThePageAndGoIsFollowed();
    void theWorkingIsReadLineByLine();
    void aRowMovedToIsSaidWithItsTriangle_data();
    void aRowMovedToIsSaidWithItsTriangle();
    void fingerSwipesMoveThroughThePage_data();
    void fingerSwipesMoveThroughThePage();
    void controlTShowsTheFirstRow();
    void textsGrowWithTheWindow();
    void aTypedPairTheTableSkipsIsExplained();
    void drawingIsToScaleWithTheArcAtItsVertex_data();
    void drawingIsToScaleWithTheArcAtItsVertex();
    void labelsStayApartAndInsideAtEveryZoom_data();
    void labelsStayApartAndInsideAtEveryZoom();
    void copyPutsTheWorkingAndThePictureOnTheClipboard();
    void savePictureWritesPngAndPdf();
    void tabsShowThePairSquaredAndTheUnitCircle();

private:
    // A touch screen, as a tablet's; Qt keeps it for the whole run.
    QPointingDevice* touchScreen_ = QTest::createTouchDevice();
};

// Runs also after a test that a failed check left early, so a Triangle window still open is closed
// and cannot be taken by activeShownWindow for the next test's own.
void TriangleWindowTest::cleanup() {
    if (TriangleWindow* window = activeShownWindow<TriangleWindow>()) {
        window->close();
    }
}

void TriangleWindowTest::doubleClickShowsThatRowsTriangle() {
    Program program;
    program.clickGo();
    doubleClickRow(program, 3);
    TriangleWindow* window = activeShownWindow<TriangleWindow>();
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("Triangle"));
    // The fourth triple of the first page is (4, 3).
    QCOMPARE(window->shownPair(), (GeneratorPair{4, 3}));
    // The text is compared with what triangleWorking gives for the pair, so a change of wording
    // there needs no change here. What is tested is that the window shows all of it, for the right
    // pair.
    QCOMPARE(window->workingText(), joined(englishTexts(triangleWorking({4, 3}))));
    // A screen reader reads the working as its text, named "Working".
    auto* working = window->findChild<QLabel*>(QLatin1String(object_name::TriangleWorking));
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(working);
    QVERIFY(readable != nullptr);
    QCOMPARE(readable->text(QAccessible::Name), QStringLiteral("Working"));
    QAccessibleTextInterface* text = readable->textInterface();
    QVERIFY(text != nullptr);
    // Read from 0 to characterCount(), the whole text, so a screen reader that can reach only part
    // of the working fails here.
    QCOMPARE(text->text(0, text->characterCount()), window->workingText());
}

// Follows two things that must agree: the line at the caret, which a screen reader asks for, and
// the selected text, which marks that line on the screen. Row 2 is the pair (4, 1), and it must
// stay shown while the keys move only among the lines.
void TriangleWindowTest::theWorkingIsReadLineByLine() {
    Program program;
    program.clickGo();
    doubleClickRow(program, 2);
    TriangleWindow* window = activeShownWindow<TriangleWindow>();
    QVERIFY(window != nullptr);
    auto* working = window->findChild<LineByLineText*>(QLatin1String(object_name::TriangleWorking));
    QVERIFY(working != nullptr);
    const QStringList lines = window->workingText().split(u'\n');
    QVERIFY(lines.size() > 3);
    QAccessibleTextInterface* readable =
        QAccessible::queryAccessibleInterface(working)->textInterface();
    // Keys go to whichever widget has the keyboard at that moment, as real ones do, so the test
    // also notices when the focus is not where it should be.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    // The line the caret is on, as a screen reader asks for it.
    const auto lineAtCaret = [&] {
        int start = 0;
        int end = 0;
        // The line may come with its line break, which is removed because the lines it is compared
        // with were split at theirs. The call has to be given start and end, though only the text
        // is of use here.
        return readable
            ->textAtOffset(readable->cursorPosition(), QAccessible::LineBoundary, &start, &end)
            .remove(u'\n');
    };

    // Tab reaches it from the drawing, which has the keyboard when the window opens.
    QTRY_VERIFY(window->findChild<TriangleView*>()->hasFocus());
    // Counts no Tab presses, so controls may be added between the drawing and the working. The
    // check inside fails the test as soon as Tab takes the keyboard out of the window.
    while (QApplication::focusWidget() != working) {
        press(Qt::Key_Tab);
        QVERIFY(window->isAncestorOf(QApplication::focusWidget()));
    }
    // Coming in by Tab is enough to put the caret on the first line and mark it; no arrow key has
    // been pressed yet.
    QCOMPARE(lineAtCaret(), lines[0]);
    QCOMPARE(working->selectedText(), lines[0]);
    // Down and Up go from line to line and stay within them; the row stays.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QCOMPARE(lineAtCaret(), lines[2]);
    QCOMPARE(working->selectedText(), lines[2]);
    press(Qt::Key_Up);
    QCOMPARE(lineAtCaret(), lines[1]);
    press(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(lineAtCaret(), lines.back());
    press(Qt::Key_Down);
    QCOMPARE(lineAtCaret(), lines.back());
    press(Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(lineAtCaret(), lines[0]);
    press(Qt::Key_Up);
    QCOMPARE(lineAtCaret(), lines[0]);
    QCOMPARE(window->shownPair(), (GeneratorPair{4, 1}));
    // Page Down still goes to the page's last row; the working starts again at its first line.
    press(Qt::Key_Down);
    // The Down just before puts the caret on the second line. Otherwise the check that
    // currentLine() is 0 would pass even if Page Down left the caret where it was.
    press(Qt::Key_PageDown);
    QCOMPARE(window->shownPair(), (GeneratorPair{13, 6}));
    QCOMPARE(working->currentLine(), 0);
    // Leaving it, the line is no longer marked.
    press(Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != working);
    // The selection is what marks the line, so it has to be empty once the keyboard is elsewhere.
    QCOMPARE(working->selectedText(), QString());
}

void TriangleWindowTest::aRowMovedToIsSaidWithItsTriangle_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("said");
    // The spoken row number counts from 1: one Down from row 0 is "row 2". Its pair is (3, 2), so
    // a = 9 - 4 = 5, b = 2 x 3 x 2 = 12, c = 9 + 4 = 13, and the angle whose tangent is 5/12 is
    // 22.62 degrees.
    QTest::newRow("Down") << int(Qt::Key_Down)
                          << QStringLiteral("row 2 of 34: Right triangle with legs a = 5 and b = "
                                            "12, hypotenuse c = 13, angle 22.62 degrees opposite "
                                            "a.");
    // The last row's pair is (13, 6): a = 169 - 36 = 133, b = 2 x 13 x 6 = 156, c = 169 + 36 =
    // 205.
    QTest::newRow("Page Down") << int(Qt::Key_PageDown)
                               << QStringLiteral("row 34 of 34: Right triangle with legs a = 133 "
                                                 "and b = 156, hypotenuse c = 205, angle 40.45 "
                                                 "degrees opposite a.");
}

void TriangleWindowTest::aRowMovedToIsSaidWithItsTriangle() {
    QFETCH(int, key);
    QFETCH(QString, said);
    Program program;
    program.clickGo();
    doubleClickRow(program, 0);
    TriangleWindow* window = activeShownWindow<TriangleWindow>();
    QVERIFY(window != nullptr);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    auto* notice = window->findChild<ScreenReaderNotice*>();
    QVERIFY(notice != nullptr);
    QCOMPARE(notice->accessibleName(), said);
    // At the first row, Up moves nowhere and says nothing new.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    // The keys before have left their own text in the notice. Once it is emptied, any text found
    // after Up must have been put there by Up itself.
    notice->setAccessibleName(QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(notice->accessibleName(), QString());
}

void TriangleWindowTest::keysMoveThroughThePageAndGoIsFollowed() {
    Program program;
    program.clickGo();
    // The page is worked out apart from the program, from the same starting pair, so the window is
    // compared with the rows themselves and not with what the table says it shows.
    const Page firstPage = runPage(DefaultPair);
    doubleClickRow(program, 0);
    TriangleWindow* window = activeShownWindow<TriangleWindow>();
    QVERIFY(window != nullptr);
    const auto pairOf = [&firstPage](int row) {
        const TripleRow& shown = firstPage.rows()[static_cast<std::size_t>(row)];
        return GeneratorPair{shown.x, shown.y};
    };
    QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(window->shownPair(), pairOf(1));
    QTest::keyClick(window, Qt::Key_PageDown);
    // RowCount - 1 is the last row, as rows count from 0. The Down that follows must stay there
    // and not wrap round to the first.
    QCOMPARE(window->shownPair(), pairOf(RowCount - 1));
    QTest::keyClick(window, Qt::Key_Down); // stays on the last row
    QCOMPARE(window->shownPair(), pairOf(RowCount - 1));
    QTest::keyClick(window, Qt::Key_Up);
    QCOMPARE(window->shownPair(), pairOf(RowCount - 2));
    QTest::keyClick(window, Qt::Key_PageUp);
    QCOMPARE(window->shownPair(), pairOf(0));

    program.clickGo();
    // Go moves the table on from firstPage.next. The window, still open, has to follow to the new
    // page's first row without being opened again.
    const Page secondPage = runPage(firstPage.next);
    QCOMPARE(window->shownPair(), (GeneratorPair{secondPage.rows()[0].x, secondPage.rows()[0].y}));
}

void TriangleWindowTest::fingerSwipesMoveThroughThePage_data() {
    // How far the finger goes from its start, in pixels; y grows downwards, so a negative y is a
    // stroke up.
    QTest::addColumn<QPoint>("stroke");
    QTest::addColumn<bool>("byFinger");
    QTest::addColumn<int>("shownRow"); // from the fourth, row 3
    // Each row starts at a place of its own: Qt takes two touches at one place, however far
    // apart in time a test's rows are, for a double tap.
    QTest::addColumn<int>("startRight");
    QTest::newRow("finger up: the next row") << QPoint(0, -80) << true << 4 << 0;
    QTest::newRow("finger down: the row before") << QPoint(10, 80) << true << 2 << 20;
    // This row and the next hold the least length between them: 40 pixels up move a row, 30 do
    // not. A changed limit must stay within that gap or these rows change with it.
    QTest::newRow("finger up, only just far enough") << QPoint(0, -40) << true << 4 << 40;
    QTest::newRow("finger up too short a way") << QPoint(0, -30) << true << 3 << 60;
    // The 60 pixels up would be enough by themselves, as the row of 40 shows, but 100 sideways
    // outweigh them and the row stays.
    QTest::newRow("finger more sideways than up") << QPoint(100, -60) << true << 3 << 80;
    QTest::newRow("mouse dragged up: no swipe") << QPoint(0, -80) << false << 3 << 100;
}

void TriangleWindowTest::fingerSwipesMoveThroughThePage() {
    QFETCH(QPoint, stroke);
    QFETCH(bool, byFinger);
    QFETCH(int, shownRow);
    QFETCH(int, startRight);
    Program program;
    program.clickGo();
    const Page page = runPage(DefaultPair);
    doubleClickRow(program, 3);
    TriangleWindow* window = activeShownWindow<TriangleWindow>();
    QVERIFY(window != nullptr);
    auto* view = window->findChild<TriangleView*>();
    QVERIFY(view != nullptr);
    // startRight runs from 0 to 100, so the starts lie from 50 pixels left of the drawing's centre
    // to 50 right of it. The point is mapped to the window because the events below are sent to
    // the window.
    const QPoint start = view->mapTo(window, view->rect().center() + QPoint(startRight - 50, 0));
    if (byFinger) {
        // Each of these statements sends its event as it ends, when the temporary sequence is
        // destroyed, so the window gets four events in order. The move to the halfway point makes
        // it a stroke and not one jump.
        QTest::touchEvent(window, touchScreen_).press(0, start, window);
        QTest::touchEvent(window, touchScreen_).move(0, start + stroke / 2, window);
        QTest::touchEvent(window, touchScreen_).move(0, start + stroke, window);
        QTest::touchEvent(window, touchScreen_).release(0, start + stroke, window);
    } else {
        // Through the window system, as a mouse's events come, to the drawing under the pointer.
        QWindow* handle = window->windowHandle();
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        QTest::mouseMove(handle, start + stroke);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, start + stroke);
    }
    // shownRow is 3, the row double-clicked, for strokes that must not move it, so those rows of
    // data check that nothing happened.
    const TripleRow& expected = page.rows()[static_cast<std::size_t>(shownRow)];
    QCOMPARE(window->shownPair(), (GeneratorPair{expected.x, expected.y}));
}

void TriangleWindowTest::controlTShowsTheFirstRow() {
    Program program;
    // 100 and 1 have no common factor and one of them is even, so the pair is primitive and the
    // page starts with it, not with a later one.
    program.typeInto(program.xBox(), QStringLiteral("100"));
    program.typeInto(program.yBox(), QStringLiteral("1"));
    program.clickGo();
    QTest::keyClick(program.xBox(), Qt::Key_T, Qt::ControlModifier);
    TriangleWindow* window = activeShownWindow<TriangleWindow>();
    QVERIFY(window != nullptr);
    QCOMPARE(window->shownPair(), (GeneratorPair{100, 1}));
}

void TriangleWindowTest::textsGrowWithTheWindow() {
    Program program;
    QTest::keyClick(program.xBox(), Qt::Key_T, Qt::ControlModifier);
    TriangleWindow* window = activeShownWindow<TriangleWindow>();
    QVERIFY(window != nullptr);
    auto* working = window->findChild<QLabel*>(QLatin1String(object_name::TriangleWorking));
    auto* view = window->findChild<TriangleView*>();
    // Taken before the window is resized; these sizes are what the growth below is measured
    // against.
    const int designedPixels = working->font().pixelSize();
    const QSize designed = window->size();
    const qreal designedLabel = view->figure().labels.front().rect.height();

    // Made as large as a projector's screen: the working's and the drawing's texts grow, the
    // working's lines all still in sight.
    window->resize(1900, 1050);
    QTRY_COMPARE(window->size(), QSize(1900, 1050));
    // Tried again until it holds, since the new size reaches the texts through events. Half as
    // large again is asked for: a font of 16 pixels must reach at least 24.
    QTRY_VERIFY2(working->font().pixelSize() >= designedPixels * 3 / 2,
                 qPrintable(QString::number(working->font().pixelSize())));
    // Lays the text out at the label's width with practically no limit on height, which gives the
    // height it needs with every wrapped line. The label has to offer at least that much.
    const QRect needed = working->fontMetrics().boundingRect(
        QRect(0, 0, working->contentsRect().width(), QWIDGETSIZE_MAX),
        Qt::AlignLeft | Qt::TextWordWrap, working->text());
    QVERIFY(needed.height() <= working->contentsRect().height());
    QVERIFY(view->figure().labels.front().rect.height() >= designedLabel * 1.5);

    // It may be made small again: its least size is no larger than its size at the zoom.
    QVERIFY(window->minimumSize().width() <= designed.width() &&
            window->minimumSize().height() <= designed.height());
}

void TriangleWindowTest::aTypedPairTheTableSkipsIsExplained() {
    Program program;
    QTest::keyClick(program.xBox(), Qt::Key_T, Qt::ControlModifier);
    TriangleWindow* window = activeShownWindow<TriangleWindow>();
    QVERIFY(window != nullptr);
    auto* xBox = window->findChild<QLineEdit*>(QLatin1String(object_name::TriangleXBox));
    auto* yBox = window->findChild<QLineEdit*>(QLatin1String(object_name::TriangleYBox));
    // Selecting first makes the typed digits replace the number already in the box instead of
    // being added to it.
    xBox->selectAll();
    QTest::keyClicks(xBox, QStringLiteral("7"));
    yBox->selectAll();
    QTest::keyClicks(yBox, QStringLiteral("3"));
    QTest::keyClick(yBox, Qt::Key_Return);
    // 7 and 3 are both odd, so the triple is not primitive: (40, 42, 58) is 2 x (20, 21, 29). The
    // window keeps the pair as typed and explains it. The (5, 2) it names is half the sum and half
    // the difference of 7 and 3, and gives (21, 20, 29).
    QCOMPARE(window->shownPair(), (GeneratorPair{7, 3}));
    QVERIFY2(window->workingText().endsWith(
                 QStringLiteral("(a, b, c) = 2 \u00d7 (20, 21, 29), the primitive triple (21, 20, "
                                "29) of (5, 2) with its legs the other way round")),
             qPrintable(window->workingText()));
}

void TriangleWindowTest::drawingIsToScaleWithTheArcAtItsVertex_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("smallest") << 2 << 1;
    // a = 144 - 25 = 119 and b = 2 x 12 x 5 = 120.
    QTest::newRow("legs nearly equal") << 12 << 5;
    // a = 99960003 and b = 19996, about 4999 to 1, so the drawing is almost an upright line. The
    // next row is the opposite extreme: a = 19997 and b = 199940004, almost a flat line.
    QTest::newRow("a far longer than b") << 9998 << 1;
    QTest::newRow("a far shorter than b") << 9999 << 9998;
    QTest::newRow("a longer than b") << 13 << 4;
}

void TriangleWindowTest::drawingIsToScaleWithTheArcAtItsVertex() {
    QFETCH(int, x);
    QFETCH(int, y);
    // A bare view at a fixed size, never shown: figure() gives the geometry and picture() the
    // pixels, so neither the window's layout nor the zoom has a part in the result.
    TriangleView view;
    view.resize(600, 450);
    const TripleRow row = tripleOf({std::uint32_t(x), std::uint32_t(y)});
    view.showTriple(row);
    const TriangleFigure figure = view.figure();

    // Legs in the ratio a : b within a pixel, the right angle between them.
    const double legB = figure.rightVertex.x() - figure.angleVertex.x();
    const double legA = figure.rightVertex.y() - figure.topVertex.y();
    QCOMPARE(figure.angleVertex.y(), figure.rightVertex.y());
    QCOMPARE(figure.rightVertex.x(), figure.topVertex.x());
    // For the pair (12, 5), a leg b of 240 pixels calls for a leg a of 240 x 119 / 120 = 238, give
    // or take one pixel.
    QVERIFY2(std::abs(legA - legB * row.a / row.b) <= 1.0,
             qPrintable(QStringLiteral("%1 x %2").arg(legA).arg(legB)));
    // As large as the room allows: one of the legs fills its direction.
    QVERIFY(legB > 100 || legA > 100);

    // Every pixel of the arc's colour lies within the arc's radius of the angle's vertex.
    const QImage picture = view.picture().convertToFormat(QImage::Format_RGB32);
    // The 2 pixels leave room for the width of the line and its smoothed edge, which reach a
    // little beyond the radius.
    const double reach = figure.arcRadius + 2;
    int arcPixels = 0;
    for (int py = 0; py < picture.height(); ++py) {
        for (int px = 0; px < picture.width(); ++px) {
            const QColor colour = picture.pixelColor(px, py);
            // Picks out dark blue and its darker blends. Black has too little blue, while white
            // and the pale edges of the arc have too much red and green.
            if (colour.blue() > 100 && colour.red() < 60 && colour.green() < 60) {
                ++arcPixels;
                QVERIFY2(std::hypot(px - figure.angleVertex.x(), py - figure.angleVertex.y()) <=
                             reach,
                         qPrintable(QStringLiteral("arc pixel at %1, %2").arg(px).arg(py)));
            }
        }
    }
    // An arc this small may leave no pixel of full enough colour, so none is asked for. For (9999,
    // 9998) the angle is under a hundredth of a degree, and only the check on where arc pixels lie
    // applies.
    if (figure.arcRadius >= 3 && figure.angleDegrees >= 1) {
        QVERIFY(arcPixels > 0);
    }
}

void TriangleWindowTest::labelsStayApartAndInsideAtEveryZoom_data() {
    QTest::addColumn<int>("percent");
    // Goes through the program's own list of zoom steps, so a step added there is tested without a
    // change here.
    for (const int percent : zoom::Steps) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(percent))) << percent;
    }
}

void TriangleWindowTest::labelsStayApartAndInsideAtEveryZoom() {
    QFETCH(int, percent);
    Program program;
    QTest::keyClick(program.xBox(), Qt::Key_T, Qt::ControlModifier);
    TriangleWindow* window = activeShownWindow<TriangleWindow>();
    QVERIFY(window != nullptr);
    window->setZoom(percent);
    auto* view = window->findChild<TriangleView*>();
    auto* working = window->findChild<QLabel*>(QLatin1String(object_name::TriangleWorking));
    auto* xBox = window->findChild<QLineEdit*>(QLatin1String(object_name::TriangleXBox));
    auto* yBox = window->findChild<QLineEdit*>(QLatin1String(object_name::TriangleYBox));
    // The pairs take in an almost upright and an almost flat triangle, where labels crowd
    // together, and long numbers: (9999, 5000) has c = 124980001. The same window shows them one
    // after another, so the layout must also adapt from one pair to the next.
    for (const GeneratorPair pair :
         {GeneratorPair{2, 1}, GeneratorPair{9998, 1}, GeneratorPair{9999, 9998},
          GeneratorPair{12, 5}, GeneratorPair{9999, 5000}}) {
        xBox->setText(QString::number(pair.x));
        yBox->setText(QString::number(pair.y));
        QTest::keyClick(yBox, Qt::Key_Return);
        QCOMPARE(window->shownPair(), pair);
        const TriangleFigure figure = view->figure();
        const QRectF inside = QRectF(view->rect());
        // Starting the inner loop at one + 1 compares each two labels once and no label with
        // itself.
        for (std::size_t one = 0; one < figure.labels.size(); ++one) {
            QVERIFY2(inside.contains(figure.labels[one].rect), qPrintable(figure.labels[one].text));
            for (std::size_t other = one + 1; other < figure.labels.size(); ++other) {
                QVERIFY2(!figure.labels[one].rect.intersects(figure.labels[other].rect),
                         qPrintable(figure.labels[one].text + " / " + figure.labels[other].text));
            }
        }
        // The working is never cut off: its lines wrap to the label's width and fit its height.
        QVERIFY2(working->heightForWidth(working->width()) <= working->height(),
                 qPrintable(QStringLiteral("%1 needed, %2 shown")
                                .arg(working->heightForWidth(working->width()))
                                .arg(working->height())));
    }
}

void TriangleWindowTest::copyPutsTheWorkingAndThePictureOnTheClipboard() {
    Program program;
    program.clickGo();
    doubleClickRow(program, 0);
    TriangleWindow* window = activeShownWindow<TriangleWindow>();
    QVERIFY(window != nullptr);
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    // The three workings, each after a blank line, and the three drawings side by side.
    QCOMPARE(copied->text(),
             joined(englishTexts(triangleWorking({2, 1}))) + QStringLiteral("\n\n") +
                 joined(englishTexts(gaussianSquareWorking({2, 1}))) + QStringLiteral("\n\n") +
                 joined(englishTexts(unitCircleWorking({2, 1}))) + u'\n');
    QVERIFY(copied->hasImage());
    const QImage image = qvariant_cast<QImage>(copied->imageData());
    const QSize triangleSize = window->findChild<TriangleView*>()->size();
    // The image holds the screen's real pixels, the widget's size does not. At a ratio of 2, three
    // drawings 600 wide make an image 3600 wide, which divided by 2 is the 1800 expected. Each of
    // the three takes as much room as the triangle's.
    QCOMPARE(image.size() / image.devicePixelRatio(),
             QSize(triangleSize.width() * 3, triangleSize.height()));
}

void TriangleWindowTest::savePictureWritesPngAndPdf() {
    Program program;
    program.clickGo();
    doubleClickRow(program, 1);
    TriangleWindow* window = activeShownWindow<TriangleWindow>();
    QVERIFY(window != nullptr);
    // The folder and all that is written in it are deleted when this object goes out of scope,
    // also when a check fails.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    const QString png = folder.filePath(QStringLiteral("triangle.png"));
    QVERIFY(window->savePicture(png));
    const QImage saved(png);
    QVERIFY(!saved.isNull());
    const QSize triangleSize = window->findChild<TriangleView*>()->size();
    // Compared without dividing by a pixel ratio, unlike the copied image: the saved file has one
    // pixel for each unit of the widget's size, on any screen.
    QCOMPARE(saved.size(), QSize(triangleSize.width() * 3, triangleSize.height()));

    const QString pdf = folder.filePath(QStringLiteral("triangle.pdf"));
    // The same call as for the PNG; only the ending of the file's name tells savePicture which
    // kind to write.
    QVERIFY(window->savePicture(pdf));
    QCOMPARE(testing::pdfPageCount(pdf), 1);
    pdfIsAPageToHandOut(pdf, window->allWorkingText());

    // A folder that does not exist has to be reported as false, which is how a caller learns that
    // nothing was saved.
    QVERIFY(!window->savePicture(folder.filePath(QStringLiteral("no/such/folder/t.png"))));
}

// Alt+Q and Alt+U show the pair squared as x + yi and its point on the unit circle, each drawn
// (its accent colour on the page) with its working for the pair typed in beside it.
void TriangleWindowTest::tabsShowThePairSquaredAndTheUnitCircle() {
    Program program;
    QTest::keyClick(&program.form, Qt::Key_T, Qt::ControlModifier);
    TriangleWindow* window = activeShownWindow<TriangleWindow>();
    QVERIFY(window != nullptr);
    auto* xBox = window->findChild<QLineEdit*>(QLatin1String(object_name::TriangleXBox));
    auto* yBox = window->findChild<QLineEdit*>(QLatin1String(object_name::TriangleYBox));
    xBox->selectAll();
    QTest::keyClicks(xBox, QStringLiteral("4"));
    yBox->selectAll();
    QTest::keyClicks(yBox, QStringLiteral("1"));
    QTest::keyClick(yBox, Qt::Key_Return);
    auto* tabs = window->findChild<QTabWidget*>(QLatin1String(object_name::TriangleViews));
    for (const auto& [key, drawingName, workingName, lines] :
         {std::tuple{Qt::Key_Q, object_name::GaussianSquareDrawing,
                     object_name::GaussianSquareWorking,
                     englishTexts(gaussianSquareWorking({4, 1}))},
          std::tuple{Qt::Key_U, object_name::UnitCircleDrawing, object_name::UnitCircleWorking,
                     englishTexts(unitCircleWorking({4, 1}))}}) {
        QTest::keyClick(window, key, Qt::AltModifier);
        auto* drawing = window->findChild<QWidget*>(QLatin1String(drawingName));
        QVERIFY(drawing->isVisible());
        QCOMPARE(tabs->currentWidget(), drawing->parentWidget());
        auto* working = window->findChild<QLabel*>(QLatin1String(workingName));
        QCOMPARE(working->text(), joined(lines));
        // Its working beside the drawing, where the triangle's was, and the triangle's gone.
        QVERIFY(working->isVisible());
        QVERIFY(working->mapTo(window, QPoint(0, 0)).x() >=
                drawing->mapTo(window, QPoint(drawing->width(), 0)).x());
        QVERIFY(
            !window->findChild<QLabel*>(QLatin1String(object_name::TriangleWorking))->isVisible());
        const QImage picture = drawing->grab().toImage();
        int accent = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                accent += QColor(picture.pixel(x, y)) == QColor(Qt::darkBlue) ? 1 : 0;
            }
        }
        QVERIFY2(accent > 20, qPrintable(QString::number(accent)));
    }
    QTest::keyClick(window, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(tabs->currentWidget(), window->findChild<TriangleView*>());
    QVERIFY(window->findChild<QLabel*>(QLatin1String(object_name::TriangleWorking))->isVisible());
}

// Makes the main function, with a QApplication for the widgets. The moc file is included after it
// because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TriangleWindowTest)
#include "triangle_window_test.moc"

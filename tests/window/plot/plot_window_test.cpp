// The Plot window, opened from the real main window: points drawn where the axes say, the point
// under the pointer named, a click or Enter showing its page (which then stands out), zoom about
// the pointer, the keys that move and show all, fingers' taps, drags and pinches, and Save
// picture.

#include "presentation/plot_frame.h"
#include "presentation/plot_markers.h"
#include "presentation/plot_walk.h"
#include "presentation/tones.h"
#include "search/leg_bound.h"
#include "tests/support/heard_pitch.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/running_program.h"
#include "tests/support/window_test_case.h"
#include "translations/program_language.h"
#include "window/common/screen_reader_notice.h"
#include "window/common/tone_player.h"
#include "window/main/application_setup.h"
#include "window/plot/plot_names.h"
#include "window/plot/plot_view.h"
#include "window/plot/plot_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using namespace velmora;
using velmora::testing::pitchIn;
using velmora::testing::Program;

Q_DECLARE_METATYPE(velmora::GeneratorPair)
Q_DECLARE_METATYPE(std::vector<velmora::GeneratorPair>)

namespace {

// Every tone the Plot's walk hands to the sound, in turn.
struct HeardTones {
    explicit HeardTones(PlotView* view) {
        QObject::connect(&view->tones(), &TonePlayer::played,
                         [this](const tones::Samples& samples) { played.push_back(samples); });
    }
    std::vector<tones::Samples> played;
};

// A key pressed as a keyboard presses it: to whatever has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Whether a pixel has the colour of a family's dots (any family for value 0).
bool hasFamilyColour(const QImage& picture, QPoint at, std::uint32_t value, bool multiple = false) {
    const QRgb pixel = picture.pixel(at) | 0xff000000u;
    if (value > 0) {
        return pixel == familyRgb(value, multiple);
    }
    for (std::uint32_t any = 1; any <= plot::FamilyColours.size(); ++any) {
        if (pixel == familyRgb(any, multiple)) {
            return true;
        }
    }
    return false;
}

PlotWindow* openPlot(Program& program, int bound) {
    PlotWindow* window = program.open<PlotWindow>(WindowAction::Plot);
    if (window == nullptr) {
        return nullptr;
    }
    auto* boundBox = window->findChild<QSpinBox*>(QLatin1String(object_name::PlotBoundBox));
    boundBox->selectAll();
    QTest::keyClicks(boundBox, QString::number(bound));
    QTest::keyClick(boundBox, Qt::Key_Return);
    window->view()->setFocus();
    return window;
}

// How far the colour nearest a point (within a pixel, for the antialiasing's blending) is from
// expected: the sum of the channels' differences.
int colourDistanceNear(const QImage& picture, QPoint at, const QColor& expected) {
    int nearest = 1000;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const QColor there = picture.pixelColor(at + QPoint(dx, dy));
            nearest = std::min(nearest, std::abs(there.red() - expected.red()) +
                                            std::abs(there.green() - expected.green()) +
                                            std::abs(there.blue() - expected.blue()));
        }
    }
    return nearest;
}

// Chooses what colours the points by keyboard: the choice's row, y then x.
void colourByKeys(PlotWindow* window, int row) {
    auto* choice = window->findChild<QComboBox*>(QLatin1String(object_name::PlotFamilyChoice));
    choice->setFocus();
    for (int press = 0; press < row; ++press) {
        QTest::keyClick(choice, Qt::Key_Down);
    }
}

QString statusOf(PlotWindow* window) {
    return window->findChild<QLabel*>(QLatin1String(object_name::PlotStatus))->text();
}

// What the window last said to screen readers at once.
QString noticeOf(PlotWindow* window) {
    const auto* notice = window->findChild<ScreenReaderNotice*>();
    return notice != nullptr ? notice->accessibleName() : QStringLiteral("(no notice)");
}

// Where the whole square from (0, 0) to (bound, bound) lies when all is shown: as large as the
// shorter side of the area allows with a margin of 2 % each way, in the middle of the area.
QPointF whereAllShownPuts(const PlotView& view, double a, double b) {
    const QRectF area = view.plotArea();
    const double bound = view.bound();
    const double pixelsPerUnit = std::min(area.width(), area.height()) / (bound * 1.04);
    // (-2 % of the bound, -2 %) at the area's bottom-left corner.
    const double margin = bound * 0.02;
    return {area.left() + 0.5 + (a + margin) * pixelsPerUnit,
            area.top() + area.height() + 0.5 - (b + margin) * pixelsPerUnit};
}

// Moves the pointer over the view as the window system does: through the window, since moving
// the cursor itself sends the offscreen window nothing.
// Qt drops a move to where the pointer already is (a row before may have left it there), so it
// comes from a pixel away.
void movePointer(PlotView* view, QPoint at) {
    QWidget* window = view->window();
    QTest::mouseMove(window->windowHandle(), view->mapTo(window, at + QPoint(1, 1)));
    QTest::mouseMove(window->windowHandle(), view->mapTo(window, at));
}

void sendWheel(QWidget* widget, QPointF at, int notches) {
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// Whether the picture, in grey with every pixel darker than white as ink, holds the marker's
// pixels and nothing else in the marker's square about at, give or take a pixel each way.
bool inkIsMarkerNear(const QImage& grey, QPoint at, const std::vector<plot::PixelOffset>& marker,
                     int size) {
    const int reach = size / 2;
    for (int nearX = -1; nearX <= 1; ++nearX) {
        for (int nearY = -1; nearY <= 1; ++nearY) {
            const QPoint middle = at + QPoint(nearX, nearY);
            bool same = true;
            for (int dy = -reach; dy <= reach && same; ++dy) {
                for (int dx = -reach; dx <= reach && same; ++dx) {
                    const bool inMarker =
                        std::any_of(marker.begin(), marker.end(), [&](plot::PixelOffset offset) {
                            return offset.dx == dx && offset.dy == dy;
                        });
                    same = (qGray(grey.pixel(middle + QPoint(dx, dy))) < 250) == inMarker;
                }
            }
            if (same) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class PlotWindowTest : public velmora::testing::WindowTestCase {
    Q_OBJECT

private slots:
    void cleanup();
    void pointsAreDrawnWhereTheAxesSay_data();
    void pointsAreDrawnWhereTheAxesSay();
    void thePointerNamesAPointAndAClickShowsItsPage();
    void enterShowsThePageOfTheNamedPoint();
    void theWheelZoomsAboutThePointerAndTheKeysMoveAndShowAll();
    void aNewBoundIsCountedInWords_data();
    void aNewBoundIsCountedInWords();
    void savePictureWritesPngAndPdf();
    void aBoundOutOfRangeIsSaidAndTheBoundStays_data();
    void aBoundOutOfRangeIsSaidAndTheBoundStays();
    void aHeldArrowKeyEndsAtItsLastBound();
    void fingersNameMoveZoomAndShowAPage();
    void textsGrowWithTheWindow();
    void theNamedPointsParabolaIsDrawnAndNamed_data();
    void theNamedPointsParabolaIsDrawnAndNamed();
    void multiplesAreDrawnHollowOrLighterWhenAskedFor_data();
    void multiplesAreDrawnHollowOrLighterWhenAskedFor();
    void theFamiliesAreToldApartInGreyByShapeAlone_data();
    void theFamiliesAreToldApartInGreyByShapeAlone();
    void fiveParabolasShowTheFamiliesAtOnce_data();
    void thePictureStaysSquare_data();
    void thePictureStaysSquare();
    void fiveParabolasShowTheFamiliesAtOnce();
    void theArrowsWalkAFamilyHeardRisingWithItsB_data();
    void theArrowsWalkAFamilyHeardRisingWithItsB();
    void upAndDownGoToTheNextFamilyAndNCountsIt();
    void aWalkOutOfViewBringsThePictureAlong();
    void theSoundSwitchSilencesTheWalkAndIsKept();

private:
    QPointingDevice* touchScreen_ = QTest::createTouchDevice();
};

void PlotWindowTest::cleanup() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<PlotWindow*>(widget) != nullptr) {
            widget->close();
        }
    }
}

void PlotWindowTest::pointsAreDrawnWhereTheAxesSay_data() {
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<int>("y"); // of the pair, whose colour the dot has
    QTest::newRow("3, 4 of 100") << 100 << 3 << 4 << true << 1;
    QTest::newRow("its mirror 4, 3") << 100 << 4 << 3 << true << 1;
    QTest::newRow("21, 20 of 100") << 100 << 21 << 20 << true << 2;
    QTest::newRow("99, 20 of 100") << 100 << 99 << 20 << true << 1;
    QTest::newRow("no triple at 50, 50") << 100 << 50 << 50 << false << 0;
    QTest::newRow("no triple at 5, 5") << 100 << 5 << 5 << false << 0;
    QTest::newRow("119, 120 of 1000") << 1000 << 119 << 120 << true << 5;
    QTest::newRow("beyond the bound") << 98 << 99 << 20 << false << 0;
}

void PlotWindowTest::pointsAreDrawnWhereTheAxesSay() {
    QFETCH(int, bound);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, drawn);
    QFETCH(int, y);
    Program program;
    PlotWindow* window = openPlot(program, bound);
    QVERIFY(window != nullptr);
    PlotView* view = window->view();
    QCOMPARE(view->bound(), std::uint32_t(bound));
    const QImage picture = view->picture();
    // A dot of two pixels centred there covers the pixel or a neighbour.
    const QPoint expected = whereAllShownPuts(*view, a, b).toPoint();
    bool found = false;
    for (const QPoint step : {QPoint(0, 0), QPoint(-1, 0), QPoint(0, -1), QPoint(-1, -1)}) {
        found = found || hasFamilyColour(picture, expected + step, std::uint32_t(y));
    }
    QCOMPARE(found, drawn);
}

void PlotWindowTest::thePointerNamesAPointAndAClickShowsItsPage() {
    Program program;
    PlotWindow* window = openPlot(program, 100);
    QVERIFY(window != nullptr);
    PlotView* view = window->view();
    // Near (20, 21), the mirror of the triple 21, 20, 29 of the pair (5, 2), on the mirrored
    // parabola.
    const QPoint near = (view->widgetPoint({20.2, 21.3})).toPoint();
    movePointer(view, near);
    QTRY_COMPARE(statusOf(window), QStringLiteral("a = 21, b = 20, c = 29 from X = 5, Y = 2: "
                                                  "click or press Enter to show its page. On the "
                                                  "parabola y = 2: a\u00b2 = 16(b + 4)."));
    // Said as it is named, to a screen reader.
    QCOMPARE(noticeOf(window), statusOf(window));
    QTest::mouseClick(view, Qt::LeftButton, {}, near);
    QCOMPARE(program.table()->rowTexts(0)[0], std::string("5"));
    QCOMPARE(program.table()->rowTexts(0)[1], std::string("2"));

    // Away from every point, the window says what it shows.
    movePointer(view, view->widgetPoint({60, 60}).toPoint());
    QTRY_VERIFY(statusOf(window).startsWith(QStringLiteral("%1 triples with both legs up to 100")
                                                .arg(triplesWithLegsUpTo(100).size())));
    // The page's triples stand out in the picture, at (a, b) and at (b, a).
    for (const auto& [a, b] : {std::pair(21.0, 20.0), std::pair(20.0, 21.0)}) {
        const QColor there = view->picture().pixelColor(view->widgetPoint({a, b}).toPoint());
        QVERIFY2(there.red() > 150 && there.green() < 100 && there.blue() < 100,
                 qPrintable(there.name()));
    }
}

void PlotWindowTest::enterShowsThePageOfTheNamedPoint() {
    Program program;
    PlotWindow* window = openPlot(program, 100);
    QVERIFY(window != nullptr);
    PlotView* view = window->view();
    movePointer(view, view->widgetPoint({12, 5}).toPoint());
    QTRY_VERIFY(view->currentTriple().has_value());
    QCOMPARE(view->currentTriple()->pair.x, 3U);
    QCOMPARE(view->currentTriple()->pair.y, 2U);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(program.table()->rowTexts(0)[0], std::string("3"));
    QCOMPARE(program.table()->rowTexts(0)[1], std::string("2"));
}

void PlotWindowTest::theWheelZoomsAboutThePointerAndTheKeysMoveAndShowAll() {
    Program program;
    PlotWindow* window = openPlot(program, 1000);
    QVERIFY(window != nullptr);
    PlotView* view = window->view();
    const plot::Frame all = view->frame();
    const QPointF pointer = view->plotArea().topLeft() + QPointF(40, 60);
    const plot::AreaSize area{double(view->plotArea().width()), double(view->plotArea().height())};
    const plot::AreaPoint inArea{40, 60};
    const plot::PlanePoint held = all.planePoint(inArea, area);

    sendWheel(view, pointer, 3);
    const plot::Frame closer = view->frame();
    QVERIFY(std::abs(closer.unitsPerPixel * std::pow(1.25, 3) - all.unitsPerPixel) < 1e-9);
    const plot::PlanePoint stillHeld = closer.planePoint(inArea, area);
    QVERIFY(std::abs(stillHeld.a - held.a) < 1e-6 && std::abs(stillHeld.b - held.b) < 1e-6);

    // Ctrl+Right moves the picture on by a tenth of its width (Right alone walks).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ControlModifier);
    QVERIFY(std::abs(view->frame().centre.a -
                     (closer.centre.a + area.width * 0.1 * closer.unitsPerPixel)) < 1e-6);
    QTest::keyClick(view, Qt::Key_Minus);
    QVERIFY(view->frame().unitsPerPixel > closer.unitsPerPixel);
    // Never closer than a unit to 40 pixels.
    sendWheel(view, pointer, 200);
    QVERIFY(std::abs(view->frame().unitsPerPixel - 1 / plot::LargestPixelsPerUnit) < 1e-12);
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(view->frame().unitsPerPixel, all.unitsPerPixel);
    QCOMPARE(view->frame().centre.a, all.centre.a);
    QCOMPARE(view->frame().centre.b, all.centre.b);
}

void PlotWindowTest::fingersNameMoveZoomAndShowAPage() {
    Program program;
    PlotWindow* window = openPlot(program, 100);
    QVERIFY(window != nullptr);
    PlotView* view = window->view();
    QWidget* top = view->window();
    const auto tap = [&](QPoint at) {
        QTest::touchEvent(top, touchScreen_).press(0, at, view);
        QTest::touchEvent(top, touchScreen_).release(0, at, view);
    };

    // A tap names the nearest point and shows no page; a second tap there at once shows it.
    const QPoint near = view->widgetPoint({20.2, 21.3}).toPoint();
    tap(near);
    QVERIFY2(
        statusOf(window).startsWith(QStringLiteral("a = 21, b = 20, c = 29 from X = 5, Y = 2")),
        qPrintable(statusOf(window)));
    QCOMPARE(program.table()->rowTexts(0)[0], std::string());
    tap(near);
    QCOMPARE(program.table()->rowTexts(0)[0], std::string("5"));
    QCOMPARE(program.table()->rowTexts(0)[1], std::string("2"));

    // Two fingers spread to twice their distance: the plane twice as close, the point between
    // them held there.
    const plot::Frame before = view->frame();
    const QPoint middle = view->plotArea().center();
    const QPoint apart(20, 0);
    const plot::AreaSize area{double(view->plotArea().width()), double(view->plotArea().height())};
    const QPointF inArea = QPointF(middle) - view->plotArea().topLeft();
    const plot::PlanePoint held = before.planePoint({inArea.x(), inArea.y()}, area);
    QTest::touchEvent(top, touchScreen_)
        .press(0, middle - apart, view)
        .press(1, middle + apart, view);
    QTest::touchEvent(top, touchScreen_)
        .move(0, middle - 2 * apart, view)
        .move(1, middle + 2 * apart, view);
    QTest::touchEvent(top, touchScreen_)
        .release(0, middle - 2 * apart, view)
        .release(1, middle + 2 * apart, view);
    QVERIFY(std::abs(view->frame().unitsPerPixel * 2 - before.unitsPerPixel) < 1e-9);
    QVERIFY((view->widgetPoint(held) - QPointF(middle)).manhattanLength() < 1);

    // One finger drags the plane along: the point under it follows it.
    const QPoint from = middle + QPoint(-50, 30);
    const QPointF fromInArea = QPointF(from) - view->plotArea().topLeft();
    const plot::PlanePoint underFinger =
        view->frame().planePoint({fromInArea.x(), fromInArea.y()}, area);
    QTest::touchEvent(top, touchScreen_).press(0, from, view);
    QTest::touchEvent(top, touchScreen_).move(0, from + QPoint(30, 0), view);
    QTest::touchEvent(top, touchScreen_).move(0, from + QPoint(60, 20), view);
    QTest::touchEvent(top, touchScreen_).release(0, from + QPoint(60, 20), view);
    QVERIFY((view->widgetPoint(underFinger) - QPointF(from + QPoint(60, 20))).manhattanLength() <
            1);
    // Neither the pinch nor the drag showed another page.
    QCOMPARE(program.table()->rowTexts(0)[0], std::string("5"));
}

void PlotWindowTest::textsGrowWithTheWindow() {
    Program program;
    PlotWindow* window = openPlot(program, 100);
    QVERIFY(window != nullptr);
    const auto* status = window->findChild<QLabel*>(QLatin1String(object_name::PlotStatus));
    const int designedPixels = status->font().pixelSize();
    const QSize designed = window->size();
    const auto linesOf = [status] {
        return (status->height() - status->contentsMargins().top() -
                status->contentsMargins().bottom()) /
               status->fontMetrics().lineSpacing();
    };
    const int designedLines = linesOf();
    QVERIFY(designedLines >= 2);
    // Naming a point never resizes it, so never moves the picture under the pointer.
    const int designedHeight = status->height();
    press(Qt::Key_Right);
    QVERIFY(window->view()->currentTriple().has_value());
    QCOMPARE(status->height(), designedHeight);

    // Half as large again, as every test screen holds.
    const QSize grown = designed * 3 / 2;
    window->resize(grown);
    QTRY_COMPARE(window->size(), grown);
    QCOMPARE(status->font().pixelSize(), qRound(designedPixels * 1.5));
    QCOMPARE(window->view()->font().pixelSize(), qRound(designedPixels * 1.5));
    // Lines as wide as the text grew: never more of them.
    QVERIFY(linesOf() <= designedLines);

    window->resize(designed);
    QTRY_COMPARE(window->size(), designed);
    QCOMPARE(status->font().pixelSize(), designedPixels);
}

void PlotWindowTest::aNewBoundIsCountedInWords_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("bound");
    QTest::addColumn<QString>("said");
    // clang-format off
    QTest::newRow("none") << "en" << 3 << QStringLiteral("0 triples with both legs up to 3, each drawn");
    QTest::newRow("one") << "en" << 4 << QStringLiteral("1 triple with both legs up to 4, drawn");
    QTest::newRow("two") << "en" << 12 << QStringLiteral("2 triples with both legs up to 12, each drawn");
    // Three forms: of one, of 2 to 4, of the rest.
    QTest::newRow("Polish, one") << "pl" << 4 << QStringLiteral("1 trójka z obiema przyprostokątnymi do 4, narysowana");
    QTest::newRow("Polish, two") << "pl" << 12 << QStringLiteral("2 trójki z obiema przyprostokątnymi do 12, każda");
    QTest::newRow("Polish, seven") << "pl" << 40 << QStringLiteral("7 trójek z obiema przyprostokątnymi do 40, każda");
    QTest::newRow("Ukrainian, none") << "uk" << 3 << QStringLiteral("0 трійок з обома катетами до 3, кожна");
    // clang-format on
}

void PlotWindowTest::aNewBoundIsCountedInWords() {
    QFETCH(QString, language);
    QFETCH(int, bound);
    QFETCH(QString, said);
    const InstalledLanguage spoken(language); // English installs nothing
    Program program;
    PlotWindow* window = openPlot(program, 100);
    QVERIFY(window != nullptr);
    // A point named under the larger bound's points, then fewer points: none of them is named.
    PlotView* view = window->view();
    movePointer(view, view->widgetPoint({99, 20}).toPoint());
    QTRY_VERIFY(view->currentTriple().has_value());
    auto* boundBox = window->findChild<QSpinBox*>(QLatin1String(object_name::PlotBoundBox));
    boundBox->selectAll();
    QTest::keyClicks(boundBox, QString::number(bound));
    QTest::keyClick(boundBox, Qt::Key_Return);
    // Drawn at once, or as soon as the bound before it has been on screen for a moment.
    QTRY_COMPARE(view->bound(), std::uint32_t(bound));
    QVERIFY(!view->currentTriple().has_value());
    QVERIFY2(statusOf(window).startsWith(said), qPrintable(statusOf(window)));
}

void PlotWindowTest::savePictureWritesPngAndPdf() {
    Program program;
    PlotWindow* window = openPlot(program, 500);
    QVERIFY(window != nullptr);
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("plot.png"));
    QVERIFY(window->savePicture(png));
    const QImage saved(png);
    QCOMPARE(saved.size(), window->view()->size() * window->view()->devicePixelRatioF());

    const QString pdf = folder.filePath(QStringLiteral("plot.pdf"));
    QVERIFY(window->savePicture(pdf));
    QCOMPARE(testing::pdfPageCount(pdf), 1);
    QVERIFY(!window->savePicture(folder.filePath(QStringLiteral("no/such/folder/p.png"))));
}

// What is not a bound is typed as it comes, then refused with a word when the box is left; the
// bound and the picture stay as they were.
void PlotWindowTest::aBoundOutOfRangeIsSaidAndTheBoundStays_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter"); // else by Tab
    QTest::newRow("one beyond the largest") << QStringLiteral("5000001") << true;
    QTest::newRow("eight digits") << QStringLiteral("99999999") << true;
    QTest::newRow("eight digits, left by Tab") << QStringLiteral("99999999") << false;
    QTest::newRow("zero") << QStringLiteral("0") << true;
}

void PlotWindowTest::aBoundOutOfRangeIsSaidAndTheBoundStays() {
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    Program program;
    PlotWindow* window = openPlot(program, 100);
    QVERIFY(window != nullptr);
    auto* boundBox = window->findChild<QSpinBox*>(QLatin1String(object_name::PlotBoundBox));
    boundBox->setFocus();
    boundBox->selectAll();
    QTest::keyClicks(boundBox, typed);
    QCOMPARE(boundBox->cleanText(), typed); // no digit dropped
    QTest::keyClick(boundBox, byEnter ? Qt::Key_Return : Qt::Key_Tab);
    QCOMPARE(statusOf(window),
             QStringLiteral("'%1' is not a bound from 1 to 5000000: the legs stay up to 100.")
                 .arg(typed));
    QCOMPARE(noticeOf(window), statusOf(window));
    QCOMPARE(boundBox->value(), 100);
    QCOMPARE(window->view()->bound(), 100u);
}

// A held arrow key steps the box at the key's pace, and the picture ends at the last bound.
void PlotWindowTest::aHeldArrowKeyEndsAtItsLastBound() {
    Program program;
    PlotWindow* window = openPlot(program, 4'999'000);
    QVERIFY(window != nullptr);
    auto* boundBox = window->findChild<QSpinBox*>(QLatin1String(object_name::PlotBoundBox));
    boundBox->setFocus();
    for (int press = 0; press < 20; ++press) {
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), press > 0);
        QApplication::sendEvent(boundBox, &held);
    }
    QKeyEvent released(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(boundBox, &released);
    // The box may step once more on its own while the key is down, as a held key does.
    const int last = boundBox->value();
    QVERIFY2(last >= 4'999'020, qPrintable(QString::number(last)));
    QTRY_COMPARE(window->view()->bound(), std::uint32_t(last));
}

void PlotWindowTest::theNamedPointsParabolaIsDrawnAndNamed_data() {
    QTest::addColumn<int>("family");         // the choice's row: y, then x
    QTest::addColumn<QString>("named");      // the parabola in the status line
    QTest::addColumn<double>("onParabolaA"); // a point of it, between triples
    QTest::addColumn<double>("onParabolaB");
    QTest::addColumn<int>("colourOf");  // the family value whose colour it has
    QTest::addColumn<bool>("mirrored"); // the pointer at (20, 21), where it is drawn mirrored
    // The triple 21, 20 of (5, 2): t = 5.5 gives (5.5² − 4, 22) on y = 2's parabola, and s = 1.5
    // gives (25 − 2.25, 15) on x = 5's; mirrored, the same points with their legs swapped.
    QTest::newRow("y") << 0 << QStringLiteral("y = 2: b\u00b2 = 16(a + 4)") << 26.25 << 22.0 << 2
                       << false;
    QTest::newRow("x") << 1 << QStringLiteral("x = 5: b\u00b2 = 100(25 \u2212 a)") << 22.75 << 15.0
                       << 5 << false;
    QTest::newRow("y, mirrored") << 0 << QStringLiteral("y = 2: a\u00b2 = 16(b + 4)") << 22.0
                                 << 26.25 << 2 << true;
    QTest::newRow("x, mirrored") << 1 << QStringLiteral("x = 5: a\u00b2 = 100(25 \u2212 b)") << 15.0
                                 << 22.75 << 5 << true;
}

// Coloured by y (or, chosen by keyboard, by x), the named point's parabola is drawn in its
// family's colour and named under the picture, by the equation of the curve drawn: mirrored with
// the point drawn at (b, a).
void PlotWindowTest::theNamedPointsParabolaIsDrawnAndNamed() {
    QFETCH(int, family);
    QFETCH(QString, named);
    QFETCH(double, onParabolaA);
    QFETCH(double, onParabolaB);
    QFETCH(int, colourOf);
    QFETCH(bool, mirrored);
    Program program;
    PlotWindow* window = openPlot(program, 100);
    QVERIFY(window != nullptr);
    colourByKeys(window, family);
    PlotView* view = window->view();
    movePointer(view, view->widgetPoint(mirrored ? plot::PlanePoint{20.2, 21.2}
                                                 : plot::PlanePoint{21.2, 20.2})
                          .toPoint());
    QTRY_VERIFY2(statusOf(window).endsWith(QStringLiteral("On the parabola %1.").arg(named)),
                 qPrintable(statusOf(window)));
    // The line's middle, in its colour (within the antialiasing's blending).
    const QImage picture = view->picture();
    const QPoint on = view->widgetPoint({onParabolaA, onParabolaB}).toPoint();
    const int nearest = colourDistanceNear(picture, on, QColor(familyRgb(std::uint32_t(colourOf))));
    QVERIFY2(nearest < 60, qPrintable(QString::number(nearest)));
}

void PlotWindowTest::multiplesAreDrawnHollowOrLighterWhenAskedFor_data() {
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("hollow");
    // Legs up to 100: few triples, drawn as markers; 2 x (3, 4) a hollow disc.
    QTest::newRow("apart: a hollow marker") << 100 << 6 << 8 << true;
    // Legs up to 2000: too many for markers; 16 x (99, 20), far from any other point, a dot of
    // y = 1's lighter colour.
    QTest::newRow("crowded: a lighter dot") << 2000 << 320 << 1584 << false;
}

// "include multiples" draws a multiple of a triple of y = 1 where it lies, as its family's
// marker hollow or, where the points crowd, as a dot of the family's lighter colour; without it,
// nothing is there.
void PlotWindowTest::multiplesAreDrawnHollowOrLighterWhenAskedFor() {
    QFETCH(int, bound);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, hollow);
    Program program;
    PlotWindow* window = openPlot(program, bound);
    QVERIFY(window != nullptr);
    PlotView* view = window->view();
    const QPoint multiple = whereAllShownPuts(*view, a, b).toPoint();
    const int size = 9;
    const std::vector<plot::PixelOffset> marker =
        plot::markerPixels(plot::familyShape(1), size, true);
    const auto drawnThere = [&] {
        const QImage picture = view->picture();
        if (hollow) {
            // Its shape, hollow, in its family's colour.
            bool coloured = false;
            for (const plot::PixelOffset offset : marker) {
                coloured = coloured ||
                           hasFamilyColour(picture, multiple + QPoint(offset.dx, offset.dy), 1);
            }
            return coloured && inkIsMarkerNear(picture.convertToFormat(QImage::Format_Grayscale8),
                                               multiple, marker, size);
        }
        bool found = false;
        for (const QPoint step : {QPoint(0, 0), QPoint(-1, 0), QPoint(0, -1), QPoint(-1, -1)}) {
            found = found || hasFamilyColour(picture, multiple + step, 1, true);
        }
        return found;
    };
    QVERIFY(!drawnThere());
    auto* multiples = window->findChild<QCheckBox*>(QLatin1String(object_name::PlotMultiples));
    QTest::mouseClick(multiples, Qt::LeftButton, {}, QPoint(4, multiples->height() / 2));
    QVERIFY(multiples->isChecked());
    QVERIFY(drawnThere());
}

void PlotWindowTest::theFamiliesAreToldApartInGreyByShapeAlone_data() {
    QTest::addColumn<int>("family"); // the choice's row: y, then x
    QTest::newRow("by y") << 0;
    QTest::newRow("by x") << 1;
}

// Legs up to 300: the triples lie apart, each drawn as its family's marker. In the picture turned
// grey, each triple whose marker stands clear of the others' and of the legend is found as its
// own family's shape and as no other family's, and so every family's count of shapes is its
// count of triples.
void PlotWindowTest::theFamiliesAreToldApartInGreyByShapeAlone() {
    QFETCH(int, family);
    Program program;
    PlotWindow* window = openPlot(program, 300);
    QVERIFY(window != nullptr);
    colourByKeys(window, family);
    PlotView* view = window->view();
    const QImage grey = view->picture().convertToFormat(QImage::Format_Grayscale8);
    const int size = 9;
    std::vector<QPoint> places;
    std::vector<std::uint32_t> values;
    for (const TriplePoint& point : view->points()) {
        const std::uint32_t value = family == 0 ? point.pair.y : point.pair.x;
        for (const QPointF at : {whereAllShownPuts(*view, point.a, point.b),
                                 whereAllShownPuts(*view, point.b, point.a)}) {
            places.push_back(at.toPoint());
            values.push_back(value);
        }
    }
    // The legend's corner, and a marker's width in from the frame.
    const QRect area = view->plotArea();
    const QRect legend(area.right() - 150, area.top(), 151, 230);
    const QRect inside = area.adjusted(size, size, -size, -size);
    std::map<std::uint32_t, int> expected;
    std::map<std::uint32_t, int> found;
    for (std::size_t one = 0; one < places.size(); ++one) {
        const QPoint place = places[one];
        const bool apart = std::none_of(places.begin(), places.end(), [&](QPoint other) {
            return other != place && std::abs(other.x() - place.x()) <= size + 2 &&
                   std::abs(other.y() - place.y()) <= size + 2;
        });
        if (!apart || legend.contains(place) || !inside.contains(place)) {
            continue;
        }
        ++expected[(values[one] - 1) % 10];
        for (std::uint32_t shape = 1; shape <= 10; ++shape) {
            if (inkIsMarkerNear(grey, place,
                                plot::markerPixels(plot::familyShape(shape), size, false), size)) {
                QCOMPARE(shape, (values[one] - 1) % 10 + 1);
                ++found[shape - 1];
            }
        }
    }
    QCOMPARE(found, expected);
    // Shapes enough to count: nine families or all ten.
    QVERIFY2(expected.size() >= 9, qPrintable(QString::number(expected.size())));
}

void PlotWindowTest::fiveParabolasShowTheFamiliesAtOnce_data() {
    QTest::addColumn<int>("family"); // the choice's row: y, then x
    QTest::addColumn<int>("value");  // a family among the first five
    QTest::addColumn<double>("onParabolaA");
    QTest::addColumn<double>("onParabolaB");
    // Points of the parabolas between triples: t = 4.5 on y = 3's (t² − 9, 6t), t = 5.5 on
    // y = 5's, s = 1.5 on x = 4's (16 − s², 8s).
    QTest::newRow("y = 3") << 0 << 3 << 11.25 << 27.0;
    QTest::newRow("y = 5") << 0 << 5 << 5.25 << 55.0;
    QTest::newRow("x = 4") << 1 << 4 << 13.75 << 12.0;
}

// "five parabolas" draws the first five families' parabolas, each in its colour and mirrored
// too, with no point named; unticked, they are gone.
void PlotWindowTest::fiveParabolasShowTheFamiliesAtOnce() {
    QFETCH(int, family);
    QFETCH(int, value);
    QFETCH(double, onParabolaA);
    QFETCH(double, onParabolaB);
    Program program;
    PlotWindow* window = openPlot(program, 100);
    QVERIFY(window != nullptr);
    colourByKeys(window, family);
    PlotView* view = window->view();
    const QColor colour(familyRgb(std::uint32_t(value)));
    const auto drawn = [&] {
        const QImage picture = view->picture();
        return colourDistanceNear(picture, view->widgetPoint({onParabolaA, onParabolaB}).toPoint(),
                                  colour) < 60 &&
               colourDistanceNear(picture, view->widgetPoint({onParabolaB, onParabolaA}).toPoint(),
                                  colour) < 60;
    };
    QVERIFY(!drawn());
    auto* five = window->findChild<QCheckBox*>(QLatin1String(object_name::PlotFiveParabolas));
    QTest::mouseClick(five, Qt::LeftButton, {}, QPoint(4, five->height() / 2));
    QVERIFY(five->isChecked());
    QVERIFY(drawn());
    QTest::mouseClick(five, Qt::LeftButton, {}, QPoint(4, five->height() / 2));
    QVERIFY(!drawn());
}

void PlotWindowTest::thePictureStaysSquare_data() {
    QTest::addColumn<QSize>("windowSize");
    QTest::newRow("wide") << QSize(1400, 700);
    QTest::newRow("tall") << QSize(600, 1000);
}

// However the window is made larger, the picture is square, and all of it shows the square of
// legs up to the bound: (bound, bound) at its top right.
void PlotWindowTest::thePictureStaysSquare() {
    QFETCH(QSize, windowSize);
    Program program;
    PlotWindow* window = openPlot(program, 100);
    QVERIFY(window != nullptr);
    window->resize(windowSize);
    QTRY_COMPARE(window->size(), windowSize);
    PlotView* view = window->view();
    const QRect area = view->plotArea();
    QCOMPARE(area.width(), area.height());
    QVERIFY(view->rect().contains(area));
    const QPointF corner = view->widgetPoint({100, 100});
    QVERIFY(area.contains(corner.toPoint()));
    QVERIFY(corner.x() > area.right() - area.width() * 0.05);
    QVERIFY(corner.y() < area.top() + area.height() * 0.05);
}

void PlotWindowTest::theArrowsWalkAFamilyHeardRisingWithItsB_data() {
    QTest::addColumn<int>("family"); // the Colour by choice: 0 for y, 1 for x
    QTest::addColumn<GeneratorPair>("start");
    QTest::addColumn<std::vector<GeneratorPair>>("walk");
    QTest::addColumn<bool>("rising");
    // Legs up to 100. y = 2 in order of a: (3, 2) a = 5, (5, 2) 21, (7, 2) 45, (9, 2) 77; b
    // = 4x rises. x = 7: (7, 6) a = 13, (7, 4) 33, (7, 2) 45; b = 14y falls as a grows.
    QTest::newRow("y = 2, from its first")
        << 0 << GeneratorPair{3, 2} << std::vector<GeneratorPair>{{5, 2}, {7, 2}, {9, 2}} << true;
    QTest::newRow("x = 7, from its first")
        << 1 << GeneratorPair{7, 6} << std::vector<GeneratorPair>{{7, 4}, {7, 2}} << false;
}

void PlotWindowTest::theArrowsWalkAFamilyHeardRisingWithItsB() {
    QFETCH(int, family);
    QFETCH(GeneratorPair, start);
    QFETCH(std::vector<GeneratorPair>, walk);
    QFETCH(bool, rising);
    Program program;
    PlotWindow* window = openPlot(program, 100);
    QVERIFY(window != nullptr);
    PlotView* view = window->view();
    window->findChild<QComboBox*>(QLatin1String(object_name::PlotFamilyChoice))
        ->setCurrentIndex(family);
    view->setFocus();
    const TriangleSides first = sidesOf(start);
    movePointer(view, view->widgetPoint({double(first.a), double(first.b)}).toPoint());
    QCOMPARE(view->currentTriple()->pair, start);
    HeardTones heard(view);

    // Left from the family's first finds nothing: a low tone, and it is said.
    press(Qt::Key_Left);
    QCOMPARE(view->currentTriple()->pair, start);
    QCOMPARE(heard.played.size(), std::size_t(1));
    QVERIFY(std::abs(pitchIn(heard.played[0]) - tones::EndPitch) < tones::EndPitch * 0.03);
    QVERIFY2(noticeOf(window).startsWith(QStringLiteral("No triple further that way")),
             qPrintable(noticeOf(window)));

    // Right walks on in order of a, each step said with its pair and heard at its b's pitch.
    std::vector<double> pitches;
    for (const GeneratorPair pair : walk) {
        press(Qt::Key_Right);
        QCOMPARE(view->currentTriple()->pair, pair);
        const TriangleSides sides = sidesOf(pair);
        QVERIFY2(
            noticeOf(window).startsWith(QStringLiteral("a = %1, b = %2, c = %3 from X = %4, Y = %5")
                                            .arg(sides.a)
                                            .arg(sides.b)
                                            .arg(sides.c)
                                            .arg(pair.x)
                                            .arg(pair.y)),
            qPrintable(noticeOf(window)));
        const double expected = tones::pitchOfHeight(double(sides.b), 100);
        pitches.push_back(pitchIn(heard.played.back()));
        QVERIFY2(std::abs(pitches.back() - expected) < expected * 0.02,
                 qPrintable(QStringLiteral("%1 Hz for b = %2, not %3 Hz")
                                .arg(pitches.back())
                                .arg(sides.b)
                                .arg(expected)));
    }
    QCOMPARE(heard.played.size(), walk.size() + 1);
    QCOMPARE(std::is_sorted(pitches.begin(), pitches.end()), rising);
    // Past the last, nothing more: the point stays.
    press(Qt::Key_Right);
    QCOMPARE(view->currentTriple()->pair, walk.back());
}

void PlotWindowTest::upAndDownGoToTheNextFamilyAndNCountsIt() {
    Program program;
    PlotWindow* window = openPlot(program, 100);
    QVERIFY(window != nullptr);
    PlotView* view = window->view();
    // (7, 2): a = 45, b = 28.
    movePointer(view, view->widgetPoint({45, 28}).toPoint());
    QCOMPARE(view->currentTriple()->pair, (GeneratorPair{7, 2}));
    HeardTones heard(view);
    // Up: y = 3 at the a nearest 45, (8, 3) with a = 55; Down twice: y = 1 at (6, 1), a = 35.
    press(Qt::Key_Up);
    QCOMPARE(view->currentTriple()->pair, (GeneratorPair{8, 3}));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QCOMPARE(view->currentTriple()->pair, (GeneratorPair{6, 1}));
    QCOMPARE(heard.played.size(), std::size_t(3));
    // y = 1 with legs up to 100: (2, 1) to (10, 1); all in view, so all counted.
    press(Qt::Key_N);
    QCOMPARE(noticeOf(window), QStringLiteral("5 triples of the family y = 1 in view."));
    QCOMPARE(statusOf(window), noticeOf(window));
    // Space plays them as a sweep, b = 4, 8, ... 20 rising, each a fifth of it.
    press(Qt::Key_Space);
    QCOMPARE(heard.played.size(), std::size_t(4));
    const tones::Samples& sweep = heard.played.back();
    const std::size_t fifth = sweep.size() / 5;
    for (int part = 0; part < 5; ++part) {
        const int b = 4 * (part + 1);
        const tones::Samples note(sweep.begin() + std::ptrdiff_t(fifth) * part,
                                  sweep.begin() + std::ptrdiff_t(fifth) * (part + 1));
        const double expected = tones::pitchOfHeight(b, 100);
        QVERIFY2(std::abs(pitchIn(note) - expected) < expected * 0.05,
                 qPrintable(QString::number(pitchIn(note))));
    }
    // N again says it again.
    press(Qt::Key_N);
    QCOMPARE(noticeOf(window), QStringLiteral("5 triples of the family y = 1 in view."));
}

void PlotWindowTest::aWalkOutOfViewBringsThePictureAlong() {
    Program program;
    PlotWindow* window = openPlot(program, 2000);
    QVERIFY(window != nullptr);
    PlotView* view = window->view();
    // Close in on (731, 780) of the pair (30, 13), in two steps so that the pointer stays on it:
    // the next of y = 13, (32, 13) at (855, 832), then lies far outside.
    const plot::PlanePoint start{731, 780};
    for (const int notches : {10, 30}) {
        movePointer(view, view->widgetPoint(start).toPoint());
        sendWheel(view, view->widgetPoint(start).toPoint(), notches);
    }
    movePointer(view, view->widgetPoint(start).toPoint());
    QVERIFY(view->currentTriple().has_value());
    QCOMPARE(view->currentTriple()->pair, (GeneratorPair{30, 13}));
    QVERIFY(!view->plotArea().contains(view->widgetPoint({855, 832}).toPoint()));
    press(Qt::Key_Right);
    QCOMPARE(view->currentTriple()->pair, (GeneratorPair{32, 13}));
    QVERIFY(view->plotArea().contains(view->widgetPoint({855, 832}).toPoint()));
    // The ring is drawn there: the named point's family in view counts it.
    const std::vector<TriplePoint> inView = view->familyInView();
    QVERIFY(std::ranges::find(inView, GeneratorPair{32, 13}, &TriplePoint::pair) != inView.end());
}

void PlotWindowTest::theSoundSwitchSilencesTheWalkAndIsKept() {
    const QTemporaryDir settingsFolder;
    const QByteArray settingsBefore = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder.path()));
    {
        Program program;
        PlotWindow* window = openPlot(program, 100);
        QVERIFY(window != nullptr);
        auto* sound = window->findChild<QCheckBox*>(QLatin1String(object_name::PlotTones));
        QVERIFY(sound->isChecked());
        HeardTones heard(window->view());
        press(Qt::Key_Right);
        QCOMPARE(heard.played.size(), std::size_t(1));
        sound->click();
        window->view()->setFocus();
        press(Qt::Key_Right);
        press(Qt::Key_Space);
        QCOMPARE(heard.played.size(), std::size_t(1));
        // The walk itself goes on, said as before.
        QVERIFY(noticeOf(window).startsWith(QStringLiteral("a = ")));
    }
    {
        Program program;
        PlotWindow* window = openPlot(program, 100);
        QVERIFY(window != nullptr);
        QVERIFY(!window->findChild<QCheckBox*>(QLatin1String(object_name::PlotTones))->isChecked());
        HeardTones heard(window->view());
        press(Qt::Key_Right);
        QVERIFY(heard.played.empty());
        window->findChild<QCheckBox*>(QLatin1String(object_name::PlotTones))->click();
    }
    if (settingsBefore.isEmpty()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", settingsBefore);
    }
}

QTEST_MAIN(PlotWindowTest)
#include "plot_window_test.moc"

// Redrawing the picture of all triples: a whole repaint of the Plot window's picture after it
// moved, all shown and zoomed in, holding about a million points (each triple at (a, b) and
// (b, a)), and at the largest bound the window takes. Prints a row of the benchmark table for
// each.
// Usage: plot_redraw [REPAINTS]

#include "bench/table_row.h"
#include "bench/timed_run.h"
#include "search/leg_bound.h"
#include "window/main/application_setup.h"
#include "window/plot/plot_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <vector>

namespace {

// Legs up to this give half a million triples: a million points.
constexpr std::uint32_t MillionPointBound = 2'800'000;
// The largest bound the window takes: about 1.8 million points.
constexpr std::uint32_t LargestBound = 5'000'000;

// Times the repaints of a picture of the triples with legs up to bound and prints its row.
bool timeRedraws(std::uint32_t bound, int repaints) {
    velmora::PlotView view;
    view.resize(900, 800);
    QElapsedTimer enumeration;
    enumeration.start();
    view.setBound(bound);
    const double enumerationMillis = static_cast<double>(enumeration.nsecsElapsed()) / 1e6;
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        std::fputs("plot_redraw: the picture was not shown\n", stderr);
        return false;
    }
    const auto timeRepaints = [&view, repaints] {
        std::vector<double> millis;
        for (int repaint = 0; repaint < repaints; ++repaint) {
            // Moved a tenth each time, back and forth, as the arrow keys move it: every repaint
            // draws all the points again.
            QTest::keyClick(&view, repaint % 2 == 0 ? Qt::Key_Left : Qt::Key_Right);
            QElapsedTimer timer;
            timer.start();
            view.repaint();
            millis.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        return velmora::bench::median(millis);
    };
    const double allShown = timeRepaints();
    // Zoomed in about the middle: most points fall outside and are passed over.
    QWheelEvent wheel(QPointF(450, 400), view.mapToGlobal(QPointF(450, 400)), QPoint(),
                      QPoint(0, 8 * 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    const double zoomedIn = timeRepaints();

    constexpr double OneFrameMillis = 16.0;
    using velmora::bench::format;
    velmora::bench::printRow(format("Plot redraw, %zu k points (median of %d)",
                                    view.points().size() * 2 / 1000, repaints),
                             format("%.1f ms all, %.1f ms zoomed (found in %.0f ms)", allShown,
                                    zoomedIn, enumerationMillis),
                             format("< %.0f ms", OneFrameMillis),
                             std::max(allShown, zoomedIn) < OneFrameMillis);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    velmora::setUpApplication();
    const int repaints = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;

    for (const std::uint32_t bound : {MillionPointBound, LargestBound}) {
        if (!timeRedraws(bound, repaints)) {
            return 1;
        }
    }
    return 0;
}

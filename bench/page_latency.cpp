// Page latency in the real window: from a GO click to the 34th row on the screen and
// "pause...." set, over many pages. Prints its row of the benchmark table.
// Usage: page_latency [PAGES]

#include "bench/table_row.h"
#include "window/common/object_names.h"
#include "window/main/application_setup.h"
#include "window/main/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <vector>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    velmora::setUpApplication();
    const int pages = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;

    velmora::MainWindow form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fputs("page_latency: the window was not shown\n", stderr);
        return 1;
    }
    auto* go = form.findChild<QPushButton*>(QLatin1String(velmora::object_name::GoButton));
    auto* reset = form.findChild<QPushButton*>(QLatin1String(velmora::object_name::ResetButton));

    std::vector<double> millis;
    millis.reserve(static_cast<std::size_t>(pages));
    for (int page = 0; page < pages; ++page) {
        if (page % 100 == 0) {
            reset->click();
        }
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        // The click runs the whole page; each row is flushed to the screen as it is written.
        go->click();
        millis.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(millis.begin(), millis.end());
    const auto at = [&](double share) {
        const auto index = static_cast<std::size_t>(share * static_cast<double>(millis.size()));
        return millis[std::min(millis.size() - 1, index)];
    };
    constexpr double OneFrameMillis = 16.7;
    using velmora::bench::format;
    velmora::bench::printRow(
        format("Page latency, %s (median of %d)", qPrintable(QGuiApplication::platformName()),
               pages),
        format("%.2f ms (p95 %.2f, max %.2f)", at(0.5), at(0.95), millis.back()),
        format("<= %.1f ms", OneFrameMillis), at(0.95) <= OneFrameMillis);
    return 0;
}

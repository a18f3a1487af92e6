// Page latency in the real window: from a GO click to the 34th row on the screen and
// "pause...." set. Prints: page_latency PLATFORM PAGES MEDIAN_MS P95_MS MAX_MS

#include "application_setup.h"
#include "search_state.h"
#include "tform1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    velmora::SetUpApplication();
    const int pages = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;

    velmora::SearchState state;
    velmora::TForm1 form(state);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fputs("page_latency: the window was not shown\n", stderr);
        return 1;
    }
    auto* go = form.findChild<QPushButton*>(QStringLiteral("goBtn"));
    auto* reset = form.findChild<QPushButton*>(QStringLiteral("resetBTn"));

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
    std::printf("page_latency %s %d %.3f %.3f %.3f\n", qPrintable(QGuiApplication::platformName()),
                pages, at(0.5), at(0.95), millis.back());
    return 0;
}

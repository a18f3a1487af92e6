// Starts a window and, once it has first painted, prints the monotonic clock in nanoseconds and
// the peak resident memory in KiB, then quits. Built three times: with the program's main window
// (VELMORA_WINDOW), with a bare Qt window of the same size, the toolkit's own floor, and with
// that window showing a line of text in the window's face (VELMORA_BARE_TEXT), the floor of a
// window with text.

#include "window/common/window_layout.h"

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#ifdef VELMORA_WINDOW
#include "window/main/application_setup.h"
#include "window/main/main_window.h"
#endif

namespace {

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Report once the paint has finished and reached the screen.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%lld %ld\n",
                            static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec,
                            usage.ru_maxrss);
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FirstPaint firstPaint;
#ifdef VELMORA_WINDOW
    velmora::setUpApplication();
    velmora::MainWindow window;
#else
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window;
    window.resize(velmora::layout::ClientSize);
#ifdef VELMORA_BARE_TEXT
    // A line of text in the window's face: what any window that shows text pays at its start
    // (the desktop's font set-up, a face found and loaded).
    QLabel line(QStringLiteral("Primitive Pythagorean triples"), &window);
    line.setFont(velmora::layout::fontOf(velmora::layout::WindowFont, 100));
#endif
#endif
    window.installEventFilter(&firstPaint);
    window.show();
    return QApplication::exec();
}

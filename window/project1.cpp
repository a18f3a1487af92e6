// The program body: the application, the main window, the event loop.

#include "program_info.h"
#include "search_state.h"
#include "tform1.h"
#include "window_position.h"

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr char NeedsDesktop[] =
    "velmora: this program needs a graphical desktop (no X11 or Wayland display was found)\n";

bool displayReachable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Until the application exists, a fatal message means no platform could start (a display that
// is set but cannot be reached): say so in one line and leave without a core dump.
void startupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(NeedsDesktop, stderr);
        std::_Exit(EXIT_FAILURE);
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[]) {
    if (!displayReachable()) {
        std::fputs(NeedsDesktop, stderr);
        return EXIT_FAILURE;
    }
    const QtMessageHandler defaultHandler = qInstallMessageHandler(startupMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(defaultHandler);

    QApplication::setApplicationName(QStringLiteral("velmora"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(velmora::AppTitle));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // The one search state of the program, alive until the loop ends.
    velmora::SearchState searchState;
    velmora::TForm1 Form1(searchState);
    Form1.move(velmora::WindowPosition(QGuiApplication::primaryScreen()->availableGeometry(),
                                       velmora::PreferredFrameSize));
    Form1.show();
    return QApplication::exec();
}

// The program body: the application, the main window, the event loop.

#include "application_setup.h"
#include "search_state.h"
#include "tform1.h"
#include "window_position.h"

#include <QApplication>
#include <QScreen>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

constexpr char NeedsDesktop[] =
    "velmora: this program needs a graphical desktop, and no X11 or Wayland display could be "
    "opened\n";

bool displayReachable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// What the platform plugins say while the application starts; shown only once it has started.
QStringList& startupMessages() {
    static QStringList messages;
    return messages;
}

// Until the application exists, a fatal message means no platform could start (a display that
// is set but cannot be reached): say so in one line and leave without a core dump.
void startupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(NeedsDesktop, stderr);
        std::_Exit(EXIT_FAILURE);
    }
    startupMessages().append(message);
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
    for (const QString& message : std::as_const(startupMessages())) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    startupMessages().clear();

    velmora::SetUpApplication();

    // The one search state of the program, alive until the loop ends.
    velmora::SearchState searchState;
    velmora::TForm1 Form1(searchState);
    Form1.move(velmora::WindowPosition(QGuiApplication::primaryScreen()->availableGeometry(),
                                       velmora::PreferredFrameSize));
    Form1.show();
    return QApplication::exec();
}

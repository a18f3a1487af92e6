// The program: the command line, then the application, the main window and the event loop.

#include "cli/command_line.h"
#include "window/application_setup.h"
#include "window/main_window.h"
#include "window/zoom_setting.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    const velmora::CommandLineOutcome commandLine = velmora::runCommandLine(argc, argv);
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    const auto application = velmora::startApplication(argc, argv);
    if (!application) {
        return EXIT_FAILURE;
    }
    // --zoom holds for this start only; a zoom chosen with the keys is kept for the next.
    int zoom = 100;
    if (commandLine.zoomPercent) {
        zoom = *commandLine.zoomPercent;
    } else {
        const velmora::SavedZoom saved = velmora::savedZoom();
        if (!saved.complaint.empty()) {
            std::fprintf(stderr, "%s\n", saved.complaint.c_str());
        }
        zoom = saved.percent;
    }
    velmora::MainWindow window(zoom);
    QObject::connect(&window, &velmora::MainWindow::zoomChosen, &velmora::saveZoom);
    window.show();
    return QApplication::exec();
}

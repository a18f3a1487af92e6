// The program: the command line, then the application, the main window and the event loop.

#include "cli/command_line.h"
#include "window/application_setup.h"
#include "window/main_window.h"

#include <cstdlib>

int main(int argc, char* argv[]) {
    if (const std::optional<int> exitStatus = velmora::runCommandLine(argc, argv)) {
        return *exitStatus;
    }
    const auto application = velmora::startApplication(argc, argv);
    if (!application) {
        return EXIT_FAILURE;
    }
    velmora::MainWindow window;
    window.show();
    return QApplication::exec();
}

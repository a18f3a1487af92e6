// The program body: the command line, then the application, the main window and the event loop.

#include "window/application_setup.h"
#include "window/command_line.h"
#include "window/tform1.h"

#include <cstdlib>

int main(int argc, char* argv[]) {
    if (const std::optional<int> exitStatus = velmora::runCommandLine(argc, argv)) {
        return *exitStatus;
    }
    const auto application = velmora::startApplication(argc, argv);
    if (!application) {
        return EXIT_FAILURE;
    }
    velmora::TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}

// The program body: the application, the main window, the event loop.

#include "window/application_setup.h"
#include "window/tform1.h"

#include <cstdlib>

int main(int argc, char* argv[]) {
    const auto application = velmora::startApplication(argc, argv);
    if (!application) {
        return EXIT_FAILURE;
    }
    velmora::TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}

// The program: the command line, then the application, the main window and the event loop.

#include "cli/command_line.h"
#include "storage/zoom_setting.h"
#include "translations/program_language.h"
#include "translations/translated_text.h"
#include "window/main/application_setup.h"
#include "window/main/main_window.h"

#include <cstdlib>
#include <optional>

int main(int argc, char* argv[]) {
    const velmora::CommandLineOutcome commandLine = velmora::runCommandLine(argc, argv);
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    const auto application = velmora::startApplication(argc, argv);
    if (!application) {
        return EXIT_FAILURE;
    }
    // A language asked for by name wins over the desktop's.
    const velmora::InstalledLanguage language(
        velmora::chooseLanguage(commandLine.language
                                    ? std::optional(QString::fromStdString(*commandLine.language))
                                    : std::nullopt,
                                velmora::desktopLanguages())
            .language);
    velmora::ZoomSetting zoomSetting(velmora::saidInProgramLanguage);
    velmora::MainWindow window(zoomSetting.startZoom(commandLine.zoomPercent));
    QObject::connect(&window, &velmora::MainWindow::zoomChosen,
                     [&zoomSetting](int percent) { zoomSetting.save(percent); });
    window.show();
    return QApplication::exec();
}

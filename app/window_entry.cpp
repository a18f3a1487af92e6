// The window's half of the program: the application, the main window and the event loop; or the
// command line's worksheet, which Qt Gui draws.

#include "app/window_start.h"
#include "app/worksheet_job.h"
#include "storage/zoom_setting.h"
#include "translations/program_language.h"
#include "translations/translated_text.h"
#include "window/main/application_setup.h"
#include "window/main/main_window.h"

#include <QApplication>
#include <QtGlobal>
#include <cstdlib>
#include <optional>

extern "C" Q_DECL_EXPORT int velmoraOpenWindow(int argc, char** argv,
                                               const velmora::WindowStart* start) {
    if (start->worksheet) {
        return velmora::writeWorksheetJob(argc, argv, *start->worksheet, start->language);
    }
    const auto application = velmora::startApplication(argc, argv);
    if (!application) {
        return EXIT_FAILURE;
    }
    // A language asked for by name wins over the desktop's.
    const velmora::InstalledLanguage language(
        velmora::chooseLanguage(start->language
                                    ? std::optional(QString::fromStdString(*start->language))
                                    : std::nullopt,
                                velmora::desktopLanguages())
            .language);
    velmora::ZoomSetting zoomSetting(velmora::saidInProgramLanguage);
    velmora::MainWindow window(zoomSetting.startZoom(start->zoomPercent));
    QObject::connect(&window, &velmora::MainWindow::zoomChosen,
                     [&zoomSetting](int percent) { zoomSetting.save(percent); });
    window.show();
    return QApplication::exec();
}

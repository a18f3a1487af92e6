// The program in a web page: the same window, with no command line (the page is for people; the
// command line is for scripts), drawn in the faces its layout was made for, which the page
// carries along, and centred in the page with no title bar of its own (the browser's tab is the
// window).

#include "storage/zoom_setting.h"
#include "web/carried_fonts.h"
#include "web/page_backdrop.h"
#include "window/main/application_setup.h"
#include "window/main/main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    velmora::addCarriedFonts();
    velmora::setUpApplication();
    velmora::ZoomSetting zoomSetting;
    velmora::PageBackdrop page;
    velmora::MainWindow window(zoomSetting.startZoom(std::nullopt), &page);
    QObject::connect(&window, &velmora::MainWindow::zoomChosen,
                     [&zoomSetting](int percent) { zoomSetting.save(percent); });
    page.showAround(window);
    return QApplication::exec();
}

/*
 * Sets application-wide defaults through static Qt calls, for widgets made later to start from.
 */
#include "application_setup.h"

#include "program_info.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace velmora {

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("velmora"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(AppTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    // QApplication takes ownership of the style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont windowFont(QStringLiteral("Arial"));
    // Sized in pixels, not points, so the screen's DPI does not change it.
    windowFont.setPixelSize(WindowFontPixels);
    QApplication::setFont(windowFont);
}

} // namespace velmora

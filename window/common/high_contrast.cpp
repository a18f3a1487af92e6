#include "window/common/high_contrast.h"

#include "window/common/desktop_contrast.h"

#include <QApplication>

namespace velmora {

QPalette highContrastPalette() {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor cyan(26, 235, 255);
    const QColor yellow(255, 255, 0);
    const QColor green(63, 242, 63);
    QPalette palette(white, black);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, black);
        palette.setColor(group, QPalette::WindowText, white);
        palette.setColor(group, QPalette::Base, black);
        palette.setColor(group, QPalette::AlternateBase, QColor(40, 40, 40));
        palette.setColor(group, QPalette::Text, white);
        palette.setColor(group, QPalette::Button, black);
        palette.setColor(group, QPalette::ButtonText, white);
        palette.setColor(group, QPalette::BrightText, yellow);
        palette.setColor(group, QPalette::Highlight, cyan);
        palette.setColor(group, QPalette::HighlightedText, black);
        palette.setColor(group, QPalette::Link, yellow);
        palette.setColor(group, QPalette::LinkVisited, yellow);
        palette.setColor(group, QPalette::ToolTipBase, black);
        palette.setColor(group, QPalette::ToolTipText, white);
        palette.setColor(group, QPalette::PlaceholderText, QColor(200, 200, 200));
        // Edges a high-contrast theme draws white, so that every control's outline shows.
        palette.setColor(group, QPalette::Light, white);
        palette.setColor(group, QPalette::Midlight, white);
        palette.setColor(group, QPalette::Mid, white);
        palette.setColor(group, QPalette::Dark, white);
        palette.setColor(group, QPalette::Shadow, white);
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, green);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, black);
    palette.setColor(QPalette::Disabled, QPalette::Base, black);
    palette.setColor(QPalette::Disabled, QPalette::Button, black);
    return palette;
}

bool inHighContrast() {
#ifdef Q_OS_WIN
    // Windows' own high-contrast colours are the application's there.
    return desktopAsksForHighContrast();
#else
    // The roles that tell it apart: a palette set is merged with the platform's for the rest.
    const QPalette shown = QApplication::palette();
    const QPalette wanted = highContrastPalette();
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::WindowText, QPalette::Highlight, QPalette::Link}) {
        if (shown.color(QPalette::Active, role) != wanted.color(QPalette::Active, role)) {
            return false;
        }
    }
    return true;
#endif
}

bool followDesktopContrast() {
    if (!desktopAsksForHighContrast()) {
        return false;
    }
#ifndef Q_OS_WIN
    QApplication::setPalette(highContrastPalette());
#endif
    return true;
}

} // namespace velmora

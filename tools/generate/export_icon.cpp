// Writes the program icon as PNG files for installation: export_icon SIZE OUTPUT.png
// (SIZE 32 gives the icon as drawn; larger sizes scale the same drawing).

#include "window/common/artwork.h"

#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < velmora::IconSize) {
        std::fputs("usage: export_icon SIZE OUTPUT.png  (SIZE at least 32)\n", stderr);
        return 2;
    }
    const QPixmap icon = velmora::appIcon().pixmap(QSize(size, size));
    return icon.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}

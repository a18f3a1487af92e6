// Saves a picture of the main window after one GO, for the README.
// Usage: screenshot OUTPUT.png

#include "window/application_setup.h"
#include "window/main_window.h"
#include "window/object_names.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: screenshot OUTPUT.png\n", stderr);
        return 2;
    }
    velmora::setUpApplication();

    velmora::MainWindow form;
    form.show();
    const QString output = QString::fromLocal8Bit(argv[1]);
    int status = 1;
    QTimer::singleShot(200, [&] {
        form.findChild<QPushButton*>(QLatin1String(velmora::object_name::GoButton))->click();
        QTimer::singleShot(200, [&] {
            status = form.grab().save(output) ? 0 : 1;
            QApplication::quit();
        });
    });
    QApplication::exec();
    return status;
}

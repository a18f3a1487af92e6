// Saves pictures of the program's windows for the README: the main window after one GO, and the
// Triangle window showing the pair (13, 4).
// Usage: screenshot MAIN.png [TRIANGLE.png]

#include "table/results_table.h"
#include "window/application_setup.h"
#include "window/main_window.h"
#include "window/object_names.h"
#include "window/triangle_window.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

// Shows (13, 4) in the Triangle window, as typed into its boxes, and saves the window.
bool saveTriangle(const QString& output) {
    // Takes the first Triangle window among the top-level ones, so one must have been opened
    // before this is called; with none, the result is false and nothing is written.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* triangle = qobject_cast<velmora::TriangleWindow*>(widget)) {
            namespace name = velmora::object_name;
            triangle->findChild<QLineEdit*>(QLatin1String(name::TriangleXBox))->setText("13");
            triangle->findChild<QLineEdit*>(QLatin1String(name::TriangleYBox))->setText("4");
            triangle->findChild<QPushButton*>(QLatin1String(name::TriangleShowButton))->click();
            return triangle->grab().save(output);
        }
    }
    return false;
}

} // namespace

// The steps are nested timers, each started once the step before it has run, so the event loop can
// draw the windows in between: GO after 200 ms, the main picture 200 ms later, the triangle 300 ms
// after that. The exit code is 2 for wrong arguments, 0 when each requested picture was saved, and
// otherwise 1.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fputs("usage: screenshot MAIN.png [TRIANGLE.png]\n", stderr);
        return 2;
    }
    velmora::setUpApplication();

    velmora::MainWindow form;
    form.show();
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString triangleOutput = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    int status = 1;
    // The callbacks hold references to locals of main, which stay alive because exec() returns
    // before main does.
    QTimer::singleShot(200, [&] {
        form.findChild<QPushButton*>(QLatin1String(velmora::object_name::GoButton))->click();
        QTimer::singleShot(200, [&] {
            status = form.grab().save(output) ? 0 : 1;
            if (triangleOutput.isEmpty()) {
                QApplication::quit();
                return;
            }
            for (QAction* action : form.findChild<velmora::ResultsTable*>()->actions()) {
                // The action is found by its English caption, so the match depends on the text
                // shown in the table's menu.
                if (action->text() == QLatin1String("Show triangle")) {
                    action->trigger();
                }
            }
            QTimer::singleShot(300, [&] {
                // If the main picture failed, the triangle is not attempted and the status stays
                // 1.
                status = status == 0 && saveTriangle(triangleOutput) ? 0 : 1;
                QApplication::quit();
            });
        });
    });
    QApplication::exec();
    return status;
}

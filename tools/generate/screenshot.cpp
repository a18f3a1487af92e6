// Saves pictures of the program's windows for the README, each opened as a user opens it: the
// main window after GO from (13, 4), the Triangle window for that page's first row, the Plot
// window with the page's triples among all with legs up to 10000, the Tree window for the first
// row, Find side finding by the perimeter 1716, Check yourself with two answers, and the Save
// page dialog with the columns a and angle left blank, whose worksheet it also writes.
// Usage: screenshot FOLDER [LANGUAGE]   (writes screenshot.png, triangle.png, plot.png, tree.png,
//        find-side.png, check.png, save-page.png and handout.pdf there, in LANGUAGE: de, fr, ...)

#include "table/results_table.h"
#include "translations/program_language.h"
#include "window/check/check_window.h"
#include "window/common/object_names.h"
#include "window/common/qt_text.h"
#include "window/dialogs/find_side_dialog.h"
#include "window/dialogs/save_page_dialog.h"
#include "window/main/application_setup.h"
#include "window/main/main_window.h"
#include "window/plot/plot_window.h"
#include "window/tree/tree_window.h"
#include "window/triangle/triangle_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

namespace name = velmora::object_name;

template <typename Window> Window* shownWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

void triggerTableAction(velmora::MainWindow& form, velmora::UiText caption) {
    for (QAction* action : form.findChild<velmora::ResultsTable*>()->actions()) {
        if (action->text() == velmora::translated(caption)) {
            action->trigger();
        }
    }
}

bool saveGrab(QWidget* window, const QDir& folder, const char* file) {
    return window != nullptr && window->grab().save(folder.filePath(QLatin1String(file)));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fputs("usage: screenshot FOLDER [LANGUAGE]\n", stderr);
        return 2;
    }
    velmora::setUpApplication();
    const velmora::InstalledLanguage language(argc == 3 ? QString::fromLocal8Bit(argv[2])
                                                        : QString());
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    velmora::MainWindow form;
    form.show();
    bool saved = true;
    // Each step once the last one's windows have been drawn.
    const std::vector<std::function<void()>> steps = {
        [&] {
            form.findChild<QLineEdit*>(QLatin1String(name::XBox))->setText(QStringLiteral("13"));
            form.findChild<QLineEdit*>(QLatin1String(name::YBox))->setText(QStringLiteral("4"));
            form.findChild<QPushButton*>(QLatin1String(name::GoButton))->click();
        },
        [&] {
            saved = saveGrab(&form, folder, "screenshot.png") && saved;
            triggerTableAction(form, velmora::ShowTriangleCaption);
        },
        [&] {
            saved =
                saveGrab(shownWindow<velmora::TriangleWindow>(), folder, "triangle.png") && saved;
            shownWindow<velmora::TriangleWindow>()->close();
            triggerTableAction(form, velmora::PlotCaption);
        },
        [&] {
            saved = saveGrab(shownWindow<velmora::PlotWindow>(), folder, "plot.png") && saved;
            shownWindow<velmora::PlotWindow>()->close();
            triggerTableAction(form, velmora::TreeCaption);
        },
        [&] {
            saved = saveGrab(shownWindow<velmora::TreeWindow>(), folder, "tree.png") && saved;
            shownWindow<velmora::TreeWindow>()->close();
            triggerTableAction(form, velmora::FindSideCaption);
        },
        [&] {
            auto* dialog = shownWindow<velmora::FindSideDialog>();
            if (dialog == nullptr) {
                saved = false;
                return;
            }
            dialog->findChild<QComboBox*>(QLatin1String(name::MeasureChoice))->setCurrentIndex(3);
            dialog->findChild<QLineEdit*>(QLatin1String(name::SideBox))
                ->setText(QStringLiteral("1716"));
        },
        [&] {
            saved =
                saveGrab(shownWindow<velmora::FindSideDialog>(), folder, "find-side.png") && saved;
            shownWindow<velmora::FindSideDialog>()->close();
            triggerTableAction(form, velmora::CheckCaption);
        },
        [&] {
            // The shown page's sheet of version 4821 (a code of a version alone), its first hidden
            // cell answered right and its second wrong.
            auto* check = shownWindow<velmora::CheckWindow>();
            if (check == nullptr) {
                saved = false;
                return;
            }
            check->showSheet(QStringLiteral("4821"));
            auto* cells = check->findChild<QTableWidget*>(QLatin1String(name::CheckCells));
            int answered = 0;
            for (int row = 0; row < cells->rowCount() && answered < 2; ++row) {
                for (int column = 0; column < cells->columnCount() && answered < 2; ++column) {
                    QTableWidgetItem* item = cells->item(row, column);
                    if (item->text().isEmpty()) {
                        const QString right = QString::fromStdString(
                            form.findChild<velmora::ResultsTable*>()->rowTexts(
                                row)[std::size_t(column)]);
                        item->setText(answered == 0 ? right : right + QStringLiteral("1"));
                        ++answered;
                    }
                }
            }
        },
        [&] {
            saved = saveGrab(shownWindow<velmora::CheckWindow>(), folder, "check.png") && saved;
            shownWindow<velmora::CheckWindow>()->close();
            triggerTableAction(form, velmora::SavePageCaption);
        },
        [&] {
            auto* dialog = shownWindow<velmora::SavePageDialog>();
            if (dialog == nullptr) {
                saved = false;
                return;
            }
            for (const char* box : {name::BlankColumnBoxes[2], name::BlankColumnBoxes[5]}) {
                dialog->findChild<QCheckBox*>(QLatin1String(box))->setChecked(true);
            }
            // A fixed version, so that the pictures and the sheet come out the same each time.
            dialog->findChild<QSpinBox*>(QLatin1String(name::VersionBox))->setValue(3396);
            if (auto* site = dialog->findChild<QLineEdit*>(QLatin1String(name::CheckSiteBox))) {
                site->setText(QStringLiteral("https://www.school.example/velmora/"));
            }
            saved = saveGrab(dialog, folder, "save-page.png") &&
                    dialog->saveTo(folder.filePath(QStringLiteral("handout.pdf"))) && saved;
        },
    };
    std::size_t next = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (next == steps.size()) {
            QApplication::quit();
            return;
        }
        steps[next++]();
    });
    timer.start(300);
    QApplication::exec();
    return saved ? 0 : 1;
}

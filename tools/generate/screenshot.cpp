// Saves pictures of the program's windows for the README, each opened as a user opens it: the
// main window after GO from (13, 4), the Triangle window for that page's first row, the Plot
// window with the page's triples among all with legs up to 10000, the Tree window for the first
// row, Find side finding by the perimeter 1716, Check yourself with two answers, and the Save
// page dialog with the columns a and angle left blank, whose worksheet it also writes.
// Usage: screenshot FOLDER [LANGUAGE]   (writes screenshot.png, triangle.png, plot.png, tree.png,
//        find-side.png, check.png, save-page.png and handout.pdf there, in LANGUAGE: de, fr, ...)

#include "table/results_table.h"
#include "translations/program_language.h"
#include "window/check/check_names.h"
#include "window/check/check_window.h"
#include "window/common/object_names.h"
#include "window/common/qt_text.h"
#include "window/dialogs/find_side_dialog.h"
#include "window/dialogs/find_side_names.h"
#include "window/dialogs/save_page_dialog.h"
#include "window/dialogs/save_page_names.h"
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
#include <utility>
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

bool saveGrab(QWidget* window, const QDir& folder, const char* file) {
    return window != nullptr && window->grab().save(folder.filePath(QLatin1String(file)));
}

// What the steps share: the main window, where the pictures go, and whether all were saved.
struct Shots {
    velmora::MainWindow& form;
    QDir folder;
    bool saved = true;

    void save(QWidget* window, const char* file) {
        saved = saveGrab(window, folder, file) && saved;
    }
    // The shown window of that kind closed, and the next opened from the table's menu.
    template <typename Window> void closeAndOpen(velmora::WindowAction next) {
        if (auto* window = shownWindow<Window>()) {
            window->close();
        }
        form.action(next)->trigger();
    }
};

// The shown page's sheet of version 4821 (a code of a version alone), its first hidden cell
// answered right and its second wrong.
void answerTwoCells(velmora::CheckWindow& check, const velmora::MainWindow& form) {
    check.showSheet(QStringLiteral("4821"));
    auto* cells = check.findChild<QTableWidget*>(QLatin1String(name::CheckCells));
    const auto* table = form.findChild<velmora::ResultsTable*>();
    int answered = 0;
    for (int row = 0; row < cells->rowCount() && answered < 2; ++row) {
        for (int column = 0; column < cells->columnCount() && answered < 2; ++column) {
            QTableWidgetItem* item = cells->item(row, column);
            if (item->text().isEmpty()) {
                const QString right =
                    QString::fromStdString(table->rowTexts(row)[std::size_t(column)]);
                item->setText(answered == 0 ? right : right + QStringLiteral("1"));
                ++answered;
            }
        }
    }
}

// The columns a and angle left blank, a fixed version (so that the pictures and the sheet come
// out the same each time) and a school's address for the sheet's QR code.
void chooseSheet(velmora::SavePageDialog& dialog) {
    for (const char* box : {name::BlankColumnBoxes[2], name::BlankColumnBoxes[5]}) {
        dialog.findChild<QCheckBox*>(QLatin1String(box))->setChecked(true);
    }
    dialog.findChild<QSpinBox*>(QLatin1String(name::VersionBox))->setValue(3396);
    if (auto* site = dialog.findChild<QLineEdit*>(QLatin1String(name::CheckSiteBox))) {
        site->setText(QStringLiteral("https://www.school.example/velmora/"));
    }
}

// Each step once the last one's windows have been drawn: the main window, the Triangle, the
// Plot, the Tree and Find side.
std::vector<std::function<void()>> stepsOf(Shots& shots) {
    using velmora::WindowAction;
    velmora::MainWindow& form = shots.form;
    return {
        [&form] {
            form.findChild<QLineEdit*>(QLatin1String(name::XBox))->setText(QStringLiteral("13"));
            form.findChild<QLineEdit*>(QLatin1String(name::YBox))->setText(QStringLiteral("4"));
            form.findChild<QPushButton*>(QLatin1String(name::GoButton))->click();
        },
        [&shots] {
            shots.save(&shots.form, "screenshot.png");
            shots.form.action(WindowAction::ShowTriangle)->trigger();
        },
        [&shots] {
            shots.save(shownWindow<velmora::TriangleWindow>(), "triangle.png");
            shots.closeAndOpen<velmora::TriangleWindow>(WindowAction::Plot);
        },
        [&shots] {
            shots.save(shownWindow<velmora::PlotWindow>(), "plot.png");
            shots.closeAndOpen<velmora::PlotWindow>(WindowAction::Tree);
        },
        [&shots] {
            shots.save(shownWindow<velmora::TreeWindow>(), "tree.png");
            shots.closeAndOpen<velmora::TreeWindow>(WindowAction::FindSide);
        },
        [&shots] {
            auto* dialog = shownWindow<velmora::FindSideDialog>();
            if (dialog == nullptr) {
                shots.saved = false;
                return;
            }
            // By the perimeter 1716.
            dialog->findChild<QComboBox*>(QLatin1String(name::MeasureChoice))->setCurrentIndex(3);
            dialog->findChild<QLineEdit*>(QLatin1String(name::SideBox))
                ->setText(QStringLiteral("1716"));
        },
        [&shots] {
            shots.save(shownWindow<velmora::FindSideDialog>(), "find-side.png");
            shots.closeAndOpen<velmora::FindSideDialog>(WindowAction::Check);
        },
    };
}

// Then Check yourself with two answers, and Save page, whose sheet is written too.
std::vector<std::function<void()>> sheetStepsOf(Shots& shots) {
    using velmora::WindowAction;
    return {
        [&shots] {
            if (auto* check = shownWindow<velmora::CheckWindow>()) {
                answerTwoCells(*check, shots.form);
            } else {
                shots.saved = false;
            }
        },
        [&shots] {
            shots.save(shownWindow<velmora::CheckWindow>(), "check.png");
            shots.closeAndOpen<velmora::CheckWindow>(WindowAction::SavePage);
        },
        [&shots] {
            auto* dialog = shownWindow<velmora::SavePageDialog>();
            if (dialog == nullptr) {
                shots.saved = false;
                return;
            }
            chooseSheet(*dialog);
            shots.save(dialog, "save-page.png");
            shots.saved =
                dialog->saveTo(shots.folder.filePath(QStringLiteral("handout.pdf"))) && shots.saved;
        },
    };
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
    velmora::MainWindow form;
    form.show();
    Shots shots{form, QDir(QString::fromLocal8Bit(argv[1]))};
    std::vector<std::function<void()>> steps = stepsOf(shots);
    for (auto& step : sheetStepsOf(shots)) {
        steps.push_back(std::move(step));
    }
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
    return shots.saved ? 0 : 1;
}

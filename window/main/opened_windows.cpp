// The windows the main window opens: each made once, at the window's zoom and following it, set
// up with what it shows of the page, and brought to the front within the screen.

#include "presentation/handout.h"
#include "table/results_table.h"
#include "window/check/check_window.h"
#include "window/common/window_position.h"
#include "window/dialogs/about_dialog.h"
#include "window/dialogs/find_side_dialog.h"
#include "window/dialogs/save_page_dialog.h"
#include "window/help/help_window.h"
#include "window/main/main_window.h"
#include "window/plot/plot_window.h"
#include "window/projector/projector_table.h"
#include "window/tree/tree_window.h"
#include "window/triangle/triangle_window.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QTimer>
#include <utility>

namespace velmora {

void MainWindow::onSavePage() {
    if (!shownPage_) {
        return;
    }
    SavePageDialog& dialog = openedWindow(savePage_);
    dialog.setHandout(*shownHandout());
    bringToFront(dialog);
}

std::optional<Handout> MainWindow::shownHandout() const {
    if (!shownPage_) {
        return std::nullopt;
    }
    Handout handout{shownPage_->start, {}};
    std::transform(shownPage_->rows.begin(), shownPage_->rows.end(),
                   std::back_inserter(handout.rows), formatRow);
    return handout;
}

void MainWindow::onCheckYourself() {
    CheckWindow& check = openedWindow(check_, [this](CheckWindow& made) {
        // A new page, or a blank table, is a new check.
        connect(this, &MainWindow::pageShown, &made,
                [this, &made] { made.setPage(shownHandout()); });
    });
    check.setPage(shownHandout());
    bringToFront(check);
}

void MainWindow::onPlot() {
    bringToFront(openedWindow(plot_, [this](PlotWindow& plot) {
        connect(&plot, &PlotWindow::pageRequested, this, &MainWindow::showPageFrom);
        connect(this, &MainWindow::pageShown, &plot,
                [&plot](const std::vector<TripleRow>& rows) { plot.showPage(rows); });
        if (shownPage_) {
            plot.showPage(shownPage_->rows);
        }
    }));
}

void MainWindow::onShowTree() {
    TreeWindow& tree = openedWindow(tree_, [this](TreeWindow& made) {
        connect(&made, &TreeWindow::pageRequested, this, &MainWindow::showPageFrom);
    });
    // The row the menu was opened on, as Show triangle; the tree stays where it was while the
    // table is blank.
    const auto row = static_cast<std::size_t>(std::exchange(menuRow_, 0));
    if (shownPage_ && row < shownPage_->rows.size()) {
        tree.showPair({shownPage_->rows[row].x, shownPage_->rows[row].y});
    }
    bringToFront(tree);
}

void MainWindow::onFindSide() {
    bringToFront(openedWindow(findSide_, [this](FindSideDialog& dialog) {
        connect(&dialog, &FindSideDialog::pageRequested, this, &MainWindow::showPageFrom);
    }));
}

void MainWindow::onAbout() {
    bringToFront(openedWindow(about_));
}

HelpKeys MainWindow::helpKeys() const {
    const auto keyOf = [this](WindowAction which) {
        return action(which)->shortcut().toString(QKeySequence::NativeText);
    };
    return {keyOf(WindowAction::NextPage),     keyOf(WindowAction::PreviousPage),
            keyOf(WindowAction::ShowTriangle), keyOf(WindowAction::FindSide),
            keyOf(WindowAction::Plot),         keyOf(WindowAction::Tree),
            keyOf(WindowAction::Check),        keyOf(WindowAction::SavePage),
            keyOf(WindowAction::Presentation), keyOf(WindowAction::TableView),
            keyOf(WindowAction::ZoomIn),       keyOf(WindowAction::ZoomOut),
            keyOf(WindowAction::GoToTable)};
}

void MainWindow::onTableView() {
    if (tableView_ == nullptr) {
        tableView_ = new ProjectorTable(this);
        const auto showRows = [this] {
            std::optional<Handout> shown = shownHandout();
            tableView_->showRows(shown ? std::move(shown->rows) : std::vector<RowTexts>{});
        };
        connect(this, &MainWindow::pageShown, tableView_, showRows);
        showRows();
        // Its boxes are the window's: GO there is GO here with what was typed there.
        const auto showBoxes = [this] { tableView_->showPair(xBox_->text(), yBox_->text()); };
        connect(xBox_, &QLineEdit::textChanged, tableView_, showBoxes);
        connect(yBox_, &QLineEdit::textChanged, tableView_, showBoxes);
        showBoxes();
        connect(tableView_, &ProjectorTable::goRequested, this,
                [this](const QString& x, const QString& y) {
                    xBox_->setText(x);
                    yBox_->setText(y);
                    onGoClicked();
                });
    }
    tableView_->showFullScreen();
    tableView_->raise();
    tableView_->activateWindow();
}

void MainWindow::onHelp() {
    bringToFront(openedWindow(help_, [this](HelpWindow& made) {
        made.showKeys(helpKeys());
        connect(&made, &HelpWindow::aboutRequested, this, &MainWindow::onAbout);
    }));
}

template <typename Window, typename SetUp>
Window& MainWindow::openedWindow(Window*& made, SetUp setUp) {
    if (made == nullptr) {
        made = new Window(this);
        made->setZoom(zoom());
        connect(this, &MainWindow::zoomChanged, made, &Window::setZoom);
        setUp(*made);
    }
    return *made;
}

void MainWindow::bringToFront(QWidget& window) const {
    showWithinScreen(window, *this);
    window.raise();
    window.activateWindow();
}

void MainWindow::onShowTriangle() {
    showTriangleOfRow(std::exchange(menuRow_, 0));
}

void MainWindow::showTriangleOfRow(int row) {
    TriangleWindow& triangle = openedWindow(triangle_, [this](TriangleWindow& made) {
        // While shown, it follows the table to the top row of each new page.
        connect(this, &MainWindow::pageShown, &made, [&made](const std::vector<TripleRow>& rows) {
            if (made.isVisible() && !rows.empty()) {
                made.showPage(rows, 0);
            }
        });
    });
    // A row of the last page; the window stays at the pair it shows when the table is blank.
    if (shownPage_ && row >= 0 && row < static_cast<int>(shownPage_->rows.size())) {
        triangle.showPage(shownPage_->rows, row);
    }
    showWithinScreen(triangle, *this);
    // Once the click or key that asked for it is over: a double click's last release would
    // otherwise leave the main window active.
    QTimer::singleShot(0, &triangle, [&triangle] {
        triangle.raise();
        triangle.activateWindow();
    });
}

} // namespace velmora

#include "window/main/main_window.h"

#include "presentation/table_layout.h"
#include "search/messages.h"
#include "search/page_run.h"
#include "search/pair_entry.h"
#include "system/error_lines.h"
#include "system/program_identity.h"
#include "table/results_table.h"
#include "translations/translated_text.h"
#include "window/common/artwork.h"
#include "window/common/clickable_image.h"
#include "window/common/high_contrast.h"
#include "window/common/long_press.h"
#include "window/common/object_names.h"
#include "window/common/pair_boxes.h"
#include "window/common/qt_text.h"
#include "window/common/screen_reader.h"
#include "window/common/screen_reader_notice.h"
#include "window/common/window_layout.h"
#include "window/common/window_position.h"
#include "window/common/window_texts.h"
#include "window/main/key_filter.h"
#include "window/main/zoomed_controls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace velmora {

namespace {

// Keys that ask for the focused control's context menu on every desktop.
bool asksForContextMenu(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Menu && key.modifiers() == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

} // namespace

MainWindow::MainWindow(int zoomPercent, QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(object_name::Window));
    setWindowTitle(qtText(AppTitle));
    setWindowIcon(appIcon());
    // The layout's colours (a white table, a red caption, a dark blue logo) are drawn for a light
    // window, so the window keeps the style's light palette on a dark desktop scheme too; only
    // high contrast, which a pupil's eyes may need, turns its face black.
    if (!inHighContrast()) {
        setPalette(style()->standardPalette());
    }

    createControls();
    createTableMenu();
    createWindowActions();
    chainTabOrder();
    installKeyFilter();

    connect(goButton_, &QPushButton::clicked, this, &MainWindow::onGoClicked);
    connect(resetButton_, &QPushButton::clicked, this, &MainWindow::onResetClicked);
    connect(logo_, &ClickableImage::clicked, this, &MainWindow::onLogoClicked);

    showPair(DefaultPair);
    showMessage(StartMessage);

    const int startZoom = fittingZoom(zoomPercent);
    if (startZoom != zoomPercent) {
        if (const auto available = availableClientSize()) {
            printErrorLine(programMessage(
                translatedPhrase(
                    zoom::fittedNote(zoomPercent, startZoom, layout::ClientZoomSize, *available))
                    .toStdString()));
        }
    }
    setZoom(startZoom);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(windowPosition(screen->availableGeometry(), size() + layout::DesignedFrameMargins));
    }
}

void MainWindow::createControls() {
    table_ = new ResultsTable(this);
    table_->setObjectName(QLatin1String(object_name::Table));
    table_->setFont(layout::fontOf(layout::TableFont));
    table_->setAccessibleName(translated(TableName));
    // What a pupil cannot see: the table's menu and the windows it opens.
    table_->setToolTip(translated(TableMenuHint));
    table_->setAccessibleDescription(translated(TableMenuHint));

    controls_.addLabel(object_name::XCaption, layout::XCaptionPosition, qtText(XBoxCaption),
                       layout::WindowFont);
    controls_.addLabel(object_name::YCaption, layout::YCaptionPosition, qtText(YBoxCaption),
                       layout::WindowFont);
    xBox_ = controls_.addBox(object_name::XBox, layout::XBoxGeometry, XBoxCaption);
    yBox_ = controls_.addBox(object_name::YBox, layout::YBoxGeometry, YBoxCaption);

    resetButton_ = controls_.addButton(object_name::ResetButton, layout::ResetGeometry,
                                       translated(ResetCaption), layout::ResetFont);
    QPalette resetPalette = resetButton_->palette();
    resetPalette.setColor(QPalette::ButtonText, Qt::red);
    resetButton_->setPalette(resetPalette);
    goButton_ = controls_.addButton(object_name::GoButton, layout::GoGeometry,
                                    translated(GoCaption), layout::GoFont);

    messageLine_ = controls_.add<QLabel>(object_name::MessageLine, layout::MessageGeometry,
                                         layout::MessageFont);
    messageLine_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    messageLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    messageLine_->setTextFormat(Qt::PlainText);
    notice_ = new ScreenReaderNotice(this);

    for (std::size_t line = 0; line < FormulaLines.size(); ++line) {
        controls_.addLabel(object_name::FormulaLines[line], layout::FormulaPositions[line],
                           qtText(FormulaLines[line]), layout::FormulaFont);
    }
    for (std::size_t column = 0; column < ColumnHeadings.size(); ++column) {
        const QPoint topLeft(layout::TableOrigin.x() + ColumnX[column], layout::HeadingTop);
        controls_.addLabel(object_name::ColumnHeadings[column], topLeft,
                           translatedCore(HeadingsContext, ColumnHeadings[column]),
                           layout::WindowFont);
    }

    logo_ = new ClickableImage(this);
    logo_->setObjectName(QLatin1String(object_name::Logo));
    logo_->setCursor(Qt::PointingHandCursor);
    logo_->setToolTip(qtText(program::MakerUrl));
    logo_->setAccessibleName(translated(LogoName));
    controls_.addLabel(object_name::LogoCaption, layout::LogoCaptionPosition, qtText(LogoCaption),
                       layout::LogoCaptionFont);
}

void MainWindow::createTableMenu() {
    tableMenu_ = new QMenu(this);
    tableMenu_->setObjectName(QLatin1String(object_name::TableMenu));
    // The table's actions: in its menu, on their keys anywhere in the window, and on the
    // accessibility bus as the table's actions.
    const auto addTableAction = [this](WindowAction which, UiText caption, const QKeySequence& key,
                                       void (MainWindow::*slot)()) {
        auto* action = new QAction(translated(caption), table_);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        table_->addAction(action);
        tableMenu_->addAction(action);
        namedActions_[static_cast<std::size_t>(which)] = action;
    };
    addTableAction(WindowAction::CopyPage, CopyPageCaption,
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &MainWindow::onCopyPage);
    addTableAction(WindowAction::FindSide, FindSideCaption, QKeySequence::Find,
                   &MainWindow::onFindSide);
    addTableAction(WindowAction::PreviousPage, PreviousPageCaption, QKeySequence(Qt::Key_PageUp),
                   &MainWindow::onPreviousPage);
    addTableAction(WindowAction::ShowTriangle, ShowTriangleCaption,
                   QKeySequence(Qt::CTRL | Qt::Key_T), &MainWindow::onShowTriangle);
    addTableAction(WindowAction::Plot, PlotCaption, QKeySequence(Qt::CTRL | Qt::Key_G),
                   &MainWindow::onPlot);
    addTableAction(WindowAction::Tree, TreeCaption, QKeySequence(Qt::CTRL | Qt::Key_E),
                   &MainWindow::onShowTree);
    addTableAction(WindowAction::Check, CheckCaption, QKeySequence(Qt::CTRL | Qt::Key_K),
                   &MainWindow::onCheckYourself);
    addTableAction(WindowAction::SavePage, SavePageCaption, QKeySequence::Save,
                   &MainWindow::onSavePage);
    // Only a page can be saved: none while the table is blank.
    action(WindowAction::SavePage)->setEnabled(false);
    addTableAction(WindowAction::Presentation, PresentationCaption, QKeySequence(Qt::Key_F11),
                   &MainWindow::onPresent);
    action(WindowAction::Presentation)->setCheckable(true);
    addTableAction(WindowAction::TableView, TableViewCaption, QKeySequence(Qt::SHIFT | Qt::Key_F11),
                   &MainWindow::onTableView);
    aboutSeparator_ = tableMenu_->addSeparator();
    // F1 is Help's, from which About opens too.
    addTableAction(WindowAction::About, AboutCaption, QKeySequence(), &MainWindow::onAbout);

    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_, &QWidget::customContextMenuRequested, this,
            [this](QPoint position) { popUpTableMenu(table_->mapToGlobal(position), false); });
    // A finger held on the table opens it too, as on a touch screen's other programs.
    connect(new LongPress(*table_), &LongPress::longPressed, this,
            [this](QPoint position) { popUpTableMenu(table_->mapToGlobal(position), false); });
    // A double click on a row the last GO wrote, or Enter on one of its cells, shows its
    // triangle.
    connect(table_, &ResultsTable::rowActivated, this, [this](int row) {
        if (shownPage_ && row < static_cast<int>(shownPage_->rows.size())) {
            showTriangleOfRow(row);
        }
    });
}

void MainWindow::createWindowActions() {
    const auto addWindowAction = [this](WindowAction which, UiText caption,
                                        const QList<QKeySequence>& keys, auto onTriggered) {
        auto* action = new QAction(translated(caption), this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, onTriggered);
        addAction(action);
        namedActions_[static_cast<std::size_t>(which)] = action;
    };
    // Spelled out: Windows has no standard key for quitting.
    addWindowAction(WindowAction::Quit, QuitCaption, {QKeySequence(Qt::CTRL | Qt::Key_Q)},
                    [this] { close(); });
    // Ctrl+= as well, since Plus needs Shift on many layouts.
    addWindowAction(WindowAction::ZoomIn, ZoomInCaption,
                    {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                    [this] { chooseZoom(zoom::larger(zoom())); });
    addWindowAction(WindowAction::ZoomOut, ZoomOutCaption, {QKeySequence(QKeySequence::ZoomOut)},
                    [this] { chooseZoom(zoom::smaller(zoom())); });
    addWindowAction(WindowAction::ZoomReset, ZoomResetCaption, {QKeySequence(Qt::CTRL | Qt::Key_0)},
                    [this] { chooseZoom(zoom::ActualSize); });
    addWindowAction(WindowAction::LeavePresentation, LeavePresentationCaption,
                    {QKeySequence(Qt::Key_Escape)}, [this] {
                        if (presenting()) {
                            action(WindowAction::Presentation)->trigger();
                        }
                    });
    addWindowAction(WindowAction::Help, HelpCaption, {QKeySequence(Qt::Key_F1)},
                    [this] { onHelp(); });
    // Page Down pages on as GO does; Page Up (the table's Previous page) pages back.
    addWindowAction(WindowAction::NextPage, NextPageCaption, {QKeySequence(Qt::Key_PageDown)},
                    [this] { onGoClicked(); });
    addWindowAction(WindowAction::GoToTable, GoToTableCaption, {QKeySequence(Qt::Key_F6)}, [this] {
        if (table_->hasFocus()) {
            leaveTable();
        } else {
            table_->setFocus(Qt::ShortcutFocusReason);
        }
    });
    connect(table_, &ResultsTable::leaveRequested, this, &MainWindow::leaveTable);
}

void MainWindow::leaveTable() {
    QWidget* const back = beforeTable_ != nullptr ? beforeTable_.data() : xBox_;
    back->setFocus(Qt::OtherFocusReason);
}

QAction* MainWindow::action(WindowAction which) const {
    return namedActions_[static_cast<std::size_t>(which)];
}

void MainWindow::addTableAction(QAction* action) {
    table_->addAction(action);
    tableMenu_->insertAction(aboutSeparator_, action);
}

std::optional<GeneratorPair> MainWindow::shownPageStart() const {
    if (!shownPage_) {
        return std::nullopt;
    }
    return shownPage_->start;
}

void MainWindow::chainTabOrder() {
    // X box, GO, reset, Y box, and round again; the message line takes no focus. The table,
    // which Tab passes by, stands after Y: Tab in it goes on to X, Shift+Tab back to Y.
    QWidget::setTabOrder(xBox_, goButton_);
    QWidget::setTabOrder(goButton_, resetButton_);
    QWidget::setTabOrder(resetButton_, yBox_);
    QWidget::setTabOrder(yBox_, table_);
    QWidget::setTabOrder(table_, xBox_);
    messageLine_->setFocusPolicy(Qt::NoFocus);
    xBox_->setFocus();
}

void MainWindow::installKeyFilter() {
    // Owned by the window through its parent.
    auto* keyFilter = new KeyFilter(this);
    installEventFilter(keyFilter);
    for (QWidget* control : std::array<QWidget*, 4>{xBox_, yBox_, goButton_, resetButton_}) {
        control->installEventFilter(keyFilter);
    }
    // This window hears the buttons' menu keys, and where the keyboard was before the table.
    for (QWidget* control :
         std::array<QWidget*, 5>{xBox_, yBox_, goButton_, resetButton_, table_}) {
        control->installEventFilter(this);
    }
}

void MainWindow::onGoClicked() {
    if (const std::optional<PairEntry> entry = readPairBoxes(this, *xBox_, *yBox_)) {
        goWith(*entry);
    }
}

void MainWindow::goWith(const PairEntry& entry) {
    showPair(entry.pair);
    if (entry.corrected) {
        showMessage(PairCorrectedMessage);
        sayMessageAndPair(entry.pair);
        return;
    }
    showMessage(BusyMessage);
    processPendingEventsOnce();
    const Page page = runPage(entry.pair);
    table_->showPage(page);
    shownPage_ = ShownPage{entry.pair, {page.rows().begin(), page.rows().end()}};
    action(WindowAction::SavePage)->setEnabled(true);
    emit pageShown(shownPage_->rows);
    showMessage(endMessage(page.end));
    showPair(page.next);
    notice_->say(translated(PageShownNotice, static_cast<long long>(page.rows().size()))
                     .arg(messageLine_->text())
                     .arg(entry.pair.x)
                     .arg(entry.pair.y));
}

void MainWindow::onResetClicked() {
    showPair(DefaultPair);
    table_->clear();
    shownPage_.reset();
    action(WindowAction::SavePage)->setEnabled(false);
    emit pageShown({});
    showMessage(StartMessage);
    sayMessageAndPair(DefaultPair);
}

void MainWindow::sayMessageAndPair(GeneratorPair pair) {
    notice_->say(translated(PairNotice).arg(messageLine_->text()).arg(pair.x).arg(pair.y));
}

void MainWindow::onPreviousPage() {
    // Back from the page shown; with none, from the pair in the boxes, read as GO reads them.
    GeneratorPair start = DefaultPair;
    if (shownPage_) {
        start = shownPage_->start;
    } else {
        const std::optional<PairEntry> entry = readPairBoxes(this, *xBox_, *yBox_);
        if (!entry) {
            return;
        }
        start = entry->pair;
    }
    // The first page has none before it.
    if (start != DefaultPair) {
        showPageFrom(previousPageStart(start));
    }
}

void MainWindow::onLogoClicked() {
    // Whether a browser opened is the desktop's business; a failure is not reported.
    QDesktopServices::openUrl(QUrl(qtText(program::MakerUrl)));
}

void MainWindow::onCopyPage() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(table_->pageText()));
}

void MainWindow::popUpTableMenu(QPoint globalPosition, bool byKeyboard) {
    // The Menu key can reach us twice on some desktops (as a key and as a menu request).
    if (!tableMenu_->isVisible()) {
        // Show triangle from this menu shows the row it was opened on; from the keyboard, the
        // current cell's (the first while the keyboard is not in the table).
        menuRow_ = table_->rowAt(table_->mapFromGlobal(globalPosition)).value_or(0);
        tableMenu_->popup(globalPosition);
        // Opened from the keyboard while a screen reader listens, it starts on its first item,
        // so that the reader says at once that it opened and where the keyboard is (it says
        // nothing until Down otherwise).
        if (screenReaderListens() && byKeyboard) {
            tableMenu_->setActiveAction(tableMenu_->actions().value(0));
        }
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The keyboard goes back from the table to the control it last left, however it came there.
    if (event->type() == QEvent::FocusOut && watched != table_) {
        beforeTable_ = static_cast<QWidget*>(watched);
    }
    // The table's menu opens from the keyboard in the table (at its current cell) and while a
    // button has it (at its first): on the keys themselves, and on the menu request some
    // desktops make of them.
    const bool onButton = watched == goButton_ || watched == resetButton_ || watched == table_;
    const bool asksForMenu =
        (event->type() == QEvent::KeyPress &&
         asksForContextMenu(*static_cast<const QKeyEvent*>(event))) ||
        (event->type() == QEvent::ContextMenu &&
         static_cast<const QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard);
    if (onButton && asksForMenu) {
        popUpTableMenu(table_->mapToGlobal(table_->keyboardMenuPosition()), true);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::showPageFrom(GeneratorPair first) {
    // The pair in the boxes, then what GO does, as if the pupil had typed it.
    showPair(first);
    onGoClicked();
}

void MainWindow::showPair(GeneratorPair pair) {
    xBox_->setText(QString::number(pair.x));
    yBox_->setText(QString::number(pair.y));
}

void MainWindow::showMessage(std::string_view text) {
    const QString shown = translatedCore(MessagesContext, text);
    messageLine_->setText(shown);
    emit messageShown(shown);
}

void MainWindow::processPendingEventsOnce() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace velmora

/*
 * Builds the main window and answers its buttons, logo and table menu. The constructor makes the
 * controls first, because the menu, the tab order, the key filter and the connections all use
 * them, and then fills in the starting pair and message. The current pair is kept only as the text
 * of the two boxes: showPair writes it there, and onGoClicked reads it back with readPair. runPage
 * is called directly from the slot, so the window handles no input until it returns.
 */
#include "window/main_window.h"

#include "search/convert.h"
#include "search/messages.h"
#include "search/page_run.h"
#include "table/results_table.h"
#include "table/table_layout.h"
#include "window/artwork.h"
#include "window/clickable_image.h"
#include "window/error_box.h"
#include "window/find_side_dialog.h"
#include "window/key_filter.h"
#include "window/object_names.h"
#include "window/program_info.h"
#include "window/whole_characters.h"
#include "window/window_layout.h"
#include "window/window_position.h"
#include "window/window_texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <exception>
#include <string>

namespace velmora {

namespace {

// Passes the length along, because a string_view need not end in a null character.
QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The parent owns the control and deletes it. The geometry is in the parent's coordinates; no
// layout manager moves the control afterwards.
template <typename Control>
Control* makeControl(QWidget* parent, const char* name, QRect geometry) {
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

// A label that sizes itself to its text, with its top-left corner at topLeft.
QLabel* makeLabel(QWidget* parent, const char* name, QPoint topLeft, std::string_view caption,
                  const QFont& font) {
    // The 1 by 1 size only holds the corner. adjustSize replaces it, and has to follow the font
    // and the text, which decide the size.
    auto* label = makeControl<QLabel>(parent, name, QRect(topLeft, QSize(1, 1)));
    label->setFont(font);
    label->setText(qtText(caption));
    label->adjustSize();
    return label;
}

QLineEdit* makeBox(QWidget* parent, const char* name, QRect geometry, std::string_view caption) {
    auto* box = makeControl<QLineEdit>(parent, name, geometry);
    box->setFont(layout::fontOf(layout::BoxFont));
    box->setMaxLength(layout::BoxMaxLength);
    box->setAcceptDrops(false);
    // The box is the validator's parent, so the two are deleted together; setValidator alone would
    // not take ownership.
    box->setValidator(new WholeCharacters(box));
    box->setAccessibleName(qtText(caption));
    return box;
}

QPushButton* makeButton(QWidget* parent, const char* name, QRect geometry, std::string_view caption,
                        const layout::FontSpec& font) {
    auto* button = makeControl<QPushButton>(parent, name, geometry);
    button->setText(qtText(caption));
    button->setFont(layout::fontOf(font));
    // Enter presses a focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(object_name::Window));
    setWindowTitle(qtText(AppTitle));
    setWindowIcon(appIcon());
    setFont(layout::fontOf(layout::WindowFont));
    // The layout's colours (a white table, a red caption, a dark blue logo) are drawn for a light
    // window, so the window keeps the style's light palette on a dark desktop scheme too.
    setPalette(style()->standardPalette());
    resize(layout::ClientSize);
    // The window has not been shown, so its real frame is not known yet and the preferred frame
    // size stands in for it. With no screen the position is left to the window system.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(windowPosition(screen->availableGeometry(), layout::PreferredFrameSize));
    }

    createControls();
    createTableMenu();
    chainTabOrder();
    installKeyFilter();

    connect(goButton_, &QPushButton::clicked, this, &MainWindow::onGoClicked);
    connect(resetButton_, &QPushButton::clicked, this, &MainWindow::onResetClicked);
    connect(logo_, &ClickableImage::clicked, this, &MainWindow::onLogoClicked);

    showPair(DefaultPair);
    showMessage(StartMessage);
}

void MainWindow::createControls() {
    table_ = makeControl<ResultsTable>(this, object_name::Table,
                                       QRect(layout::TableOrigin, QSize(TableWidth, TableHeight)));
    table_->setFont(layout::fontOf(layout::TableFont));
    table_->setAccessibleName(qtText(TableName));

    // The font the constructor set on the window, so setFont has to run before createControls.
    const QFont windowFont = font();
    makeLabel(this, object_name::XCaption, layout::XCaptionPosition, XBoxCaption, windowFont);
    makeLabel(this, object_name::YCaption, layout::YCaptionPosition, YBoxCaption, windowFont);
    xBox_ = makeBox(this, object_name::XBox, layout::XBoxGeometry, XBoxCaption);
    yBox_ = makeBox(this, object_name::YBox, layout::YBoxGeometry, YBoxCaption);

    resetButton_ = makeButton(this, object_name::ResetButton, layout::ResetGeometry, ResetCaption,
                              layout::ResetFont);
    // A changed copy of the button's own palette, so that its other colours stay as they were.
    QPalette resetPalette = resetButton_->palette();
    resetPalette.setColor(QPalette::ButtonText, Qt::red);
    resetButton_->setPalette(resetPalette);
    goButton_ =
        makeButton(this, object_name::GoButton, layout::GoGeometry, GoCaption, layout::GoFont);

    messageLine_ = makeControl<QLabel>(this, object_name::MessageLine, layout::MessageGeometry);
    messageLine_->setFont(layout::fontOf(layout::MessageFont));
    messageLine_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    messageLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without this QLabel guesses the format, and a message that looks like markup would be drawn
    // as rich text.
    messageLine_->setTextFormat(Qt::PlainText);

    // The object names and positions are looked up by the same index, so all three arrays need an
    // entry for each formula line. The headings below pair their arrays in the same way.
    for (std::size_t line = 0; line < FormulaLines.size(); ++line) {
        makeLabel(this, object_name::FormulaLines[line], layout::FormulaPositions[line],
                  FormulaLines[line], layout::fontOf(layout::FormulaFont));
    }
    for (std::size_t column = 0; column < ColumnHeadings.size(); ++column) {
        // ColumnX counts from the table's left edge: with the table at x 10 and a column at 40,
        // the heading starts at 50.
        const QPoint topLeft(layout::TableOrigin.x() + ColumnX[column], layout::HeadingTop);
        makeLabel(this, object_name::ColumnHeadings[column], topLeft, ColumnHeadings[column],
                  windowFont);
    }

    logo_ = makeControl<ClickableImage>(this, object_name::Logo, layout::LogoGeometry);
    logo_->setPixmap(makerLogo(qApp->devicePixelRatio()));
    logo_->setCursor(Qt::PointingHandCursor);
    logo_->setToolTip(QString::fromUtf8(MakerUrl));
    logo_->setAccessibleName(qtText(LogoName));
    makeLabel(this, object_name::LogoCaption, layout::LogoCaptionPosition, LogoCaption,
              layout::fontOf(layout::LogoCaptionFont));
}

void MainWindow::createTableMenu() {
    // A right-click on the table offers the table's actions.
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copyPage = new QAction(qtText(CopyPageCaption), table_);
    connect(copyPage, &QAction::triggered, this, &MainWindow::onCopyPage);
    table_->addAction(copyPage);
    auto* findSide = new QAction(qtText(FindSideCaption), table_);
    // Works wherever the focus is in the window, not just on the table: a Qt shortcut covers its
    // widget's whole window by default, and addAction below gives the action that widget.
    findSide->setShortcut(QKeySequence::Find);
    connect(findSide, &QAction::triggered, this, &MainWindow::onFindSide);
    table_->addAction(findSide);
}

void MainWindow::chainTabOrder() {
    // X box, GO, reset, Y box, and round again; the message line takes no focus.
    QWidget::setTabOrder(xBox_, goButton_);
    // setTabOrder places its second control right after its first, so each call builds on the one
    // before and their order matters.
    QWidget::setTabOrder(goButton_, resetButton_);
    QWidget::setTabOrder(resetButton_, yBox_);
    QWidget::setTabOrder(yBox_, xBox_);
    messageLine_->setFocusPolicy(Qt::NoFocus);
    xBox_->setFocus();
}

void MainWindow::installKeyFilter() {
    // Owned by the window through its parent.
    auto* keyFilter = new KeyFilter(this);
    installEventFilter(keyFilter);
    // A filter sees what is sent to the object it is installed on. On the window alone it would
    // meet a key only after the focused control had ignored it, so a new control that takes keys
    // belongs in this list too.
    for (QWidget* control : std::array<QWidget*, 4>{xBox_, yBox_, goButton_, resetButton_}) {
        control->installEventFilter(keyFilter);
    }
}

void MainWindow::onGoClicked() {
    // Nothing may leave a slot by exception: Qt's event loop cannot carry it.
    try {
        // If readPair throws, nothing has been written yet and the boxes keep what was typed.
        const PairEntry entry = readPair(xBox_->text().toStdString(), yBox_->text().toStdString());
        showPair(entry.pair);
        // The boxes already hold the corrected pair, so pressing GO again runs it.
        if (entry.corrected) {
            showMessage(PairCorrectedMessage);
            return;
        }
        showMessage(BusyMessage);
        // A label repaints only when events are handled, so without this the busy message would
        // not appear before runPage had finished.
        processPendingEventsOnce();
        const Page page = runPage(entry.pair);
        table_->showPage(page);
        showMessage(endMessage(page.end));
        // Comes last, so an exception on the way leaves the boxes at the pair that was asked for,
        // and GO tries the same page again.
        showPair(page.next);
    } catch (const NotAnIntegerError& error) {
        showErrorBox(this, QString::fromUtf8(error.what()));
    } catch (const std::exception& error) {
        // Other exceptions' texts are passed through visibleText and withClosingFullStop; the text
        // of a NotAnIntegerError is shown as it stands.
        showErrorBox(this, QString::fromStdString(withClosingFullStop(visibleText(error.what()))));
    }
}

void MainWindow::onResetClicked() {
    showPair(DefaultPair);
    table_->clear();
    showMessage(StartMessage);
}

void MainWindow::onLogoClicked() {
    // Whether a browser opened is the desktop's business; a failure is not reported.
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(MakerUrl)));
}

void MainWindow::onCopyPage() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(table_->pageText()));
}

void MainWindow::onFindSide() {
    // The dialog is made and connected once, then reused. Connecting on each call would run a page
    // several times for one request.
    if (findSide_ == nullptr) {
        findSide_ = new FindSideDialog(this);
        connect(findSide_, &FindSideDialog::pageRequested, this, &MainWindow::showPageFrom);
    }
    findSide_->show();
    // show does nothing for a dialog that is already open, perhaps behind another window; these
    // two calls bring it forward and give it the keyboard.
    findSide_->raise();
    findSide_->activateWindow();
}

void MainWindow::showPageFrom(GeneratorPair first) {
    showPair(first);
    // Goes through the button, so the pair is read and checked just as a typed one is. The page is
    // done when click returns.
    goButton_->click();
}

void MainWindow::showPair(GeneratorPair pair) {
    // QString::number ignores the locale and writes plain digits without group separators. setText
    // cuts text longer than BoxMaxLength, so that limit has to hold the longest number shown here,
    // with any minus sign.
    xBox_->setText(QString::number(pair.x));
    yBox_->setText(QString::number(pair.y));
}

void MainWindow::showMessage(std::string_view text) {
    messageLine_->setText(qtText(text));
}

void MainWindow::processPendingEventsOnce() {
    // Only user input is held back: repaints, resizes and timers still run inside this call, and
    // so in the middle of onGoClicked.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace velmora

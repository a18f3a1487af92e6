#include "window/tform1.h"

#include "search/commands.h"
#include "search/convert.h"
#include "search/messages.h"
#include "table/results_table.h"
#include "table/table_layout.h"
#include "window/artwork.h"
#include "window/clickable_image.h"
#include "window/error_box.h"
#include "window/key_filter.h"
#include "window/program_info.h"
#include "window/whole_characters.h"
#include "window/window_layout.h"
#include "window/window_position.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <exception>

namespace velmora {

namespace {

// Shows a NUL in the error box, where it would otherwise end the text or vanish.
constexpr char16_t SymbolForNull = u'\u2400';

template <typename Control>
Control* makeControl(QWidget* parent, const char* name, QRect geometry) {
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

// A label that sizes itself to its text, with its top-left corner at topLeft.
QLabel* makeLabel(QWidget* parent, const char* name, QPoint topLeft, const QString& caption,
                  const QFont& font) {
    auto* label = makeControl<QLabel>(parent, name, QRect(topLeft, QSize(1, 1)));
    label->setFont(font);
    label->setText(caption);
    label->adjustSize();
    return label;
}

QLineEdit* makeBox(QWidget* parent, const char* name, QRect geometry, std::string_view caption) {
    auto* box = makeControl<QLineEdit>(parent, name, geometry);
    box->setFont(layout::fontOf(layout::BoxFont));
    box->setMaxLength(layout::BoxMaxLength);
    box->setAcceptDrops(false);
    box->setValidator(new WholeCharacters(box));
    box->setAccessibleName(QString::fromUtf8(caption));
    return box;
}

QPushButton* makeButton(QWidget* parent, const char* name, QRect geometry, std::string_view caption,
                        const layout::FontSpec& font) {
    auto* button = makeControl<QPushButton>(parent, name, geometry);
    button->setText(QString::fromUtf8(caption));
    button->setFont(layout::fontOf(font));
    // Enter presses a focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(AppTitle));
    setWindowIcon(appIcon());
    setFont(layout::fontOf(layout::WindowFont));
    // The layout's colours (a white table, a red caption, a dark blue logo) are drawn for a light
    // window, so the window keeps the style's light palette on a dark desktop scheme too.
    setPalette(style()->standardPalette());
    resize(layout::ClientSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(windowPosition(screen->availableGeometry(), layout::PreferredFrameSize));
    }

    createControls();
    chainTabOrder();
    installKeyFilter();

    connect(goButton_, &QPushButton::clicked, this, &TForm1::goBtnClick);
    connect(resetButton_, &QPushButton::clicked, this, &TForm1::resetBTnClick);
    connect(logo_, &ClickableImage::clicked, this, &TForm1::Image1Click);

    runCommand(startSearch);
}

void TForm1::createControls() {
    table_ = makeControl<ResultsTable>(this, "PaintBox1",
                                       QRect(layout::TableOrigin, QSize(TableWidth, TableHeight)));
    table_->setFont(layout::fontOf(layout::TableFont));

    const QFont windowFont = font();
    makeLabel(this, "Label1", layout::XCaptionPosition, QString::fromUtf8(XBoxCaption), windowFont);
    makeLabel(this, "Label7", layout::YCaptionPosition, QString::fromUtf8(YBoxCaption), windowFont);
    xBox_ = makeBox(this, "xedit", layout::XBoxGeometry, XBoxCaption);
    yBox_ = makeBox(this, "Yedit", layout::YBoxGeometry, YBoxCaption);

    resetButton_ =
        makeButton(this, "resetBTn", layout::ResetGeometry, ResetCaption, layout::ResetFont);
    QPalette resetPalette = resetButton_->palette();
    resetPalette.setColor(QPalette::ButtonText, Qt::red);
    resetButton_->setPalette(resetPalette);
    goButton_ = makeButton(this, "goBtn", layout::GoGeometry, GoCaption, layout::GoFont);

    messageLine_ = makeControl<QLabel>(this, "msglabel", layout::MessageGeometry);
    messageLine_->setFont(layout::fontOf(layout::MessageFont));
    messageLine_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    messageLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    messageLine_->setTextFormat(Qt::PlainText);

    // Placeholders until the search writes the formulas at start-up.
    const std::array<const char*, 4> formulaNames{"Label8", "Label9", "Label10", "Label11"};
    for (std::size_t line = 0; line < formulaLines_.size(); ++line) {
        formulaLines_[line] =
            makeLabel(this, formulaNames[line], layout::FormulaPositions[line],
                      QLatin1String(formulaNames[line]), layout::fontOf(layout::FormulaFont));
    }

    const std::array<const char*, 6> headingNames{"Label2", "Label3", "Label4",
                                                  "Label5", "Label6", "Label12"};
    for (std::size_t column = 0; column < headingNames.size(); ++column) {
        const QPoint topLeft(layout::TableOrigin.x() + ColumnX[column], layout::HeadingTop);
        makeLabel(this, headingNames[column], topLeft, QString::fromUtf8(ColumnHeadings[column]),
                  windowFont);
    }

    logo_ = makeControl<ClickableImage>(this, "Image1", layout::LogoGeometry);
    logo_->setPixmap(makerLogo(qApp->devicePixelRatio()));
    logo_->setCursor(Qt::PointingHandCursor);
    logo_->setToolTip(QString::fromUtf8(MakerUrl));
    logo_->setAccessibleName(QString::fromUtf8(LogoName));
    makeLabel(this, "Label13", layout::LogoCaptionPosition, QString::fromUtf8(LogoCaption),
              layout::fontOf(layout::LogoCaptionFont));
}

void TForm1::chainTabOrder() {
    // X box, GO, reset, Y box, and round again; the message line takes no focus.
    QWidget::setTabOrder(xBox_, goButton_);
    QWidget::setTabOrder(goButton_, resetButton_);
    QWidget::setTabOrder(resetButton_, yBox_);
    QWidget::setTabOrder(yBox_, xBox_);
    messageLine_->setFocusPolicy(Qt::NoFocus);
    xBox_->setFocus();
}

void TForm1::installKeyFilter() {
    // Owned by the window through its parent.
    auto* keyFilter = new KeyFilter(this);
    installEventFilter(keyFilter);
    for (QWidget* control : std::array<QWidget*, 4>{xBox_, yBox_, goButton_, resetButton_}) {
        control->installEventFilter(keyFilter);
    }
}

template <typename Command> void TForm1::runCommand(Command command) {
    // Nothing may leave a slot by exception: Qt's event loop cannot carry it.
    try {
        command(state_, *this);
    } catch (const NotAnIntegerError& error) {
        // From the box text itself: what() would end at a NUL inside it.
        QString message = QString::fromStdString(notAnIntegerMessage(error.boxText()));
        message.replace(QChar(u'\0'), QChar(SymbolForNull));
        showErrorBox(this, message);
    } catch (const std::exception& error) {
        showErrorBox(this, QString::fromUtf8(error.what()));
    }
}

void TForm1::goBtnClick() {
    runCommand(nextPage);
}

void TForm1::resetBTnClick() {
    runCommand(resetSearch);
}

void TForm1::Image1Click() {
    // Whether a browser opened is the desktop's business; a failure is not reported.
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(MakerUrl)));
}

std::string TForm1::xText() const {
    return xBox_->text().toStdString();
}

std::string TForm1::yText() const {
    return yBox_->text().toStdString();
}

void TForm1::setXText(const std::string& text) {
    xBox_->setText(QString::fromStdString(text));
}

void TForm1::setYText(const std::string& text) {
    yBox_->setText(QString::fromStdString(text));
}

void TForm1::setMessage(const std::string& text) {
    messageLine_->setText(QString::fromStdString(text));
}

void TForm1::setFormulaLine(int line, const std::string& text) {
    if (line < 0 || line >= static_cast<int>(formulaLines_.size())) {
        return;
    }
    QLabel* label = formulaLines_[static_cast<std::size_t>(line)];
    label->setText(QString::fromStdString(text));
    label->adjustSize();
}

void TForm1::processPendingEventsOnce() {
    // Repaints what was just set; clicks and keys wait until the page is done, so a second GO
    // cannot start a run inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm1::drawRow(std::uint8_t row, const TripleRow& values) {
    table_->setRow(row, formatRow(values));
}

void TForm1::clearRow(std::uint8_t row) {
    table_->clearRow(row);
}

} // namespace velmora

#include "tform1.h"

#include "artwork.h"
#include "clickable_image.h"
#include "commands.h"
#include "error_box.h"
#include "key_filter.h"
#include "program_info.h"
#include "results_table.h"
#include "table_layout.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <array>
#include <exception>

namespace velmora {

namespace {

constexpr QSize ClientSize(851, 713);
constexpr int BoxMaxLength = 4;

QFont controlFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont arial(int pixelSize, bool bold = false) {
    return controlFont(QStringLiteral("Arial"), pixelSize, bold);
}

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

QLineEdit* makeBox(QWidget* parent, const char* name, QRect geometry) {
    auto* box = makeControl<QLineEdit>(parent, name, geometry);
    box->setFont(arial(16, true));
    box->setMaxLength(BoxMaxLength);
    box->setAcceptDrops(false);
    return box;
}

QPushButton* makeButton(QWidget* parent, const char* name, QRect geometry, const QString& caption,
                        const QFont& font) {
    auto* button = makeControl<QPushButton>(parent, name, geometry);
    button->setText(caption);
    button->setFont(font);
    // Enter presses a focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

} // namespace

TForm1::TForm1(SearchState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(AppTitle));
    setWindowIcon(AppIcon());
    setFont(arial(WindowFontPixels));
    resize(ClientSize);

    createControls();
    chainTabOrder();
    installKeyFilter();

    connect(goBtn, &QPushButton::clicked, this, &TForm1::goBtnClick);
    connect(resetBTn, &QPushButton::clicked, this, &TForm1::resetBTnClick);
    connect(Image1, &ClickableImage::clicked, this, &TForm1::Image1Click);

    runCommand(FormCreate);
}

void TForm1::createControls() {
    PaintBox1 = makeControl<ResultsTable>(this, "PaintBox1", QRect(250, 32, 600, 681));
    PaintBox1->setFont(controlFont(QStringLiteral("Courier New"), 16, false));

    const QFont windowFont = font();
    Label1 = makeLabel(this, "Label1", {24, 16}, QStringLiteral("X"), windowFont);
    Label7 = makeLabel(this, "Label7", {112, 16}, QStringLiteral("Y"), windowFont);
    xedit = makeBox(this, "xedit", QRect(16, 32, 73, 27));
    Yedit = makeBox(this, "Yedit", QRect(104, 32, 73, 27));
    xedit->setAccessibleName(QStringLiteral("X"));
    Yedit->setAccessibleName(QStringLiteral("Y"));

    resetBTn = makeButton(this, "resetBTn", QRect(16, 72, 75, 25), QStringLiteral("reset"),
                          arial(16, true));
    QPalette resetPalette = resetBTn->palette();
    resetPalette.setColor(QPalette::ButtonText, Qt::red);
    resetBTn->setPalette(resetPalette);
    goBtn =
        makeButton(this, "goBtn", QRect(16, 128, 75, 25), QStringLiteral("GO"), arial(15, true));

    msglabel = makeControl<QLabel>(this, "msglabel", QRect(8, 176, 217, 25));
    msglabel->setFont(arial(13, true));
    msglabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    msglabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    msglabel->setTextFormat(Qt::PlainText);

    const QFont formulaFont = arial(16);
    Label8 = makeLabel(this, "Label8", {8, 256}, QStringLiteral("Label8"), formulaFont);
    Label9 = makeLabel(this, "Label9", {8, 296}, QStringLiteral("Label9"), formulaFont);
    Label10 = makeLabel(this, "Label10", {8, 328}, QStringLiteral("Label10"), formulaFont);
    Label11 = makeLabel(this, "Label11", {8, 360}, QStringLiteral("Label11"), formulaFont);

    // Headings at the left edge of their columns, just above the table.
    const auto heading = [&](const char* name, int column) {
        const QPoint topLeft(PaintBox1->x() + ColumnX[static_cast<std::size_t>(column)], 15);
        return makeLabel(this, name, topLeft,
                         QString::fromUtf8(ColumnHeadings[static_cast<std::size_t>(column)]),
                         windowFont);
    };
    Label2 = heading("Label2", 0);
    Label3 = heading("Label3", 1);
    Label4 = heading("Label4", 2);
    Label5 = heading("Label5", 3);
    Label6 = heading("Label6", 4);
    Label12 = heading("Label12", 5);

    Image1 = makeControl<ClickableImage>(this, "Image1", QRect(8, 672, LogoWidth, LogoHeight));
    Image1->setPixmap(MakerLogo(qApp->devicePixelRatio()));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(QString::fromUtf8(MakerUrl));
    Image1->setAccessibleName(QStringLiteral("Velmora software web page"));
    Label13 = makeLabel(this, "Label13", {96, 672}, QStringLiteral("software"), arial(13));
}

void TForm1::chainTabOrder() {
    // X box, GO, reset, Y box, and round again; the message line takes no focus.
    QWidget::setTabOrder(xedit, goBtn);
    QWidget::setTabOrder(goBtn, resetBTn);
    QWidget::setTabOrder(resetBTn, Yedit);
    QWidget::setTabOrder(Yedit, xedit);
    msglabel->setFocusPolicy(Qt::NoFocus);
    xedit->setFocus();
}

void TForm1::installKeyFilter() {
    keyFilter_ = new KeyFilter(this);
    installEventFilter(keyFilter_);
    for (QWidget* control : std::array<QWidget*, 4>{xedit, Yedit, goBtn, resetBTn}) {
        control->installEventFilter(keyFilter_);
    }
}

template <typename Command> void TForm1::runCommand(Command command) {
    // Nothing may leave a slot by exception: Qt's event loop cannot carry it.
    try {
        command(state_, *this);
    } catch (const std::exception& error) {
        ShowErrorBox(this, QString::fromUtf8(error.what()));
    }
}

void TForm1::goBtnClick() {
    runCommand(velmora::goBtnClick);
}

void TForm1::resetBTnClick() {
    runCommand(velmora::resetBTnClick);
}

void TForm1::Image1Click() {
    // Whether a browser opened is the desktop's business; a failure is not reported.
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(MakerUrl)));
}

std::string TForm1::xText() const {
    return xedit->text().toStdString();
}

std::string TForm1::yText() const {
    return Yedit->text().toStdString();
}

void TForm1::setXText(const std::string& text) {
    xedit->setText(QString::fromStdString(text));
}

void TForm1::setYText(const std::string& text) {
    Yedit->setText(QString::fromStdString(text));
}

void TForm1::setMessage(const std::string& text) {
    msglabel->setText(QString::fromStdString(text));
}

void TForm1::setFormulaLine(int line, const std::string& text) {
    const std::array<QLabel*, 4> formulaLabels{Label8, Label9, Label10, Label11};
    if (line < 0 || line >= static_cast<int>(formulaLabels.size())) {
        return;
    }
    QLabel* label = formulaLabels[static_cast<std::size_t>(line)];
    label->setText(QString::fromStdString(text));
    label->adjustSize();
}

void TForm1::processPendingEventsOnce() {
    // Repaints what was just set; clicks and keys wait until the page is done, so a second GO
    // cannot start a run inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TForm1::DrawRow(const SearchState& state) {
    PaintBox1->DrawRow(state.row, FormatRow(state));
}

void TForm1::ClearRow(std::uint8_t row) {
    PaintBox1->ClearRow(row);
}

} // namespace velmora

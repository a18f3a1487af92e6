#include "window/plot/plot_window.h"

#include "documents/pdf_document.h"
#include "window/common/object_names.h"
#include "window/common/picture_saving.h"
#include "window/common/qt_text.h"
#include "window/common/screen_reader_notice.h"
#include "window/common/tone_player.h"
#include "window/common/whole_number_box.h"
#include "window/common/window_layout.h"
#include "window/common/window_position.h"
#include "window/common/window_texts.h"
#include "window/plot/plot_names.h"
#include "window/plot/plot_texts.h"
#include "window/plot/plot_view.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>

namespace velmora {

namespace {

// The picture opens with the triples of legs up to this: the parabolas show, each point apart.
constexpr std::uint32_t DefaultLegBound = 2'000;

// The longest a chosen bound waits to be drawn after the last one was: a held arrow key gives
// a bound every 30 ms or so, and the largest take 0.1 to 0.3 s each to work out.
constexpr int BoundSettlingMs = 100;

} // namespace

PlotWindow::PlotWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QLatin1String(object_name::PlotWindow));
    setWindowTitle(translated(PlotTitle));

    // Made in the order Tab moves through them.
    QLayout* const boundRow = createBoundRow();
    view_ = new PlotView(this);
    status_ = new QLabel(this);
    status_->setObjectName(QLatin1String(object_name::PlotStatus));
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);

    QLayout* const buttonRow = createButtonRow();

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(boundRow);
    whole->addWidget(view_, 1);
    whole->addWidget(status_);
    whole->addLayout(buttonRow);

    boundSettling_ = new QTimer(this);
    boundSettling_->setSingleShot(true);
    boundSettling_->setInterval(BoundSettlingMs);
    connect(boundSettling_, &QTimer::timeout, this, [this] {
        if (chosenBound_ != view_->bound()) {
            drawChosenBound();
        }
    });
    connect(boundBox_, &QSpinBox::valueChanged, this,
            [this](int bound) { chooseBound(static_cast<std::uint32_t>(bound)); });
    connect(view_, &PlotView::pageRequested, this, &PlotWindow::pageRequested);
    connect(view_, &PlotView::currentTripleChanged, this, &PlotWindow::describeCurrentTriple);
    connect(view_, &PlotView::familyCountRequested, this, &PlotWindow::countFamilyInView);
    connect(view_, &PlotView::walkEnded, this, &PlotWindow::tellWalkEnded);

    addKeys();

    notice_ = new ScreenReaderNotice(this);
    chosenBound_ = DefaultLegBound;
    view_->setBound(chosenBound_);
    describeCurrentTriple();
    setZoom(100);
    view_->setFocus();
}

QLayout* PlotWindow::createBoundRow() {
    auto* boundCaption = new QLabel(translated(LegBoundCaption), this);
    boundBox_ = new WholeNumberBox(this, [this](const QString& held) {
        status_->setText(
            translated(LegBoundRefused).arg(held).arg(LargestLegBound).arg(view_->bound()));
        notice_->say(status_->text());
    });
    boundBox_->setObjectName(QLatin1String(object_name::PlotBoundBox));
    boundBox_->setRange(1, static_cast<int>(LargestLegBound));
    boundBox_->setValue(static_cast<int>(DefaultLegBound));
    // A bound is taken on Enter, on the arrows or on leaving the box, not at every digit typed.
    boundBox_->setKeyboardTracking(false);
    boundCaption->setBuddy(boundBox_);
    auto* showAllButton = new QPushButton(translated(ShowAllCaption), this);
    auto* familyCaption = new QLabel(translated(PlotFamilyCaption), this);
    auto* familyChoice = new QComboBox(this);
    familyChoice->setObjectName(QLatin1String(object_name::PlotFamilyChoice));
    for (const std::string_view choice : PlotFamilyChoices) {
        familyChoice->addItem(qtText(choice));
    }
    familyCaption->setBuddy(familyChoice);
    auto* multiples = new QCheckBox(translated(PlotMultiplesCaption), this);
    multiples->setObjectName(QLatin1String(object_name::PlotMultiples));
    auto* fiveParabolas = new QCheckBox(translated(PlotFiveParabolasCaption), this);
    fiveParabolas->setObjectName(QLatin1String(object_name::PlotFiveParabolas));
    auto* top = new QHBoxLayout;
    top->addWidget(boundCaption);
    top->addWidget(boundBox_);
    top->addWidget(showAllButton);
    top->addSpacing(12);
    top->addWidget(familyCaption);
    top->addWidget(familyChoice);
    top->addWidget(multiples);
    top->addWidget(fiveParabolas);
    top->addStretch();
    connect(showAllButton, &QPushButton::clicked, this, [this] { view_->showAll(); });
    connect(familyChoice, &QComboBox::currentIndexChanged, this, [this](int index) {
        view_->setFamily(index == 0 ? plot::Family::SameY : plot::Family::SameX);
        describeCurrentTriple();
    });
    connect(multiples, &QCheckBox::toggled, this,
            [this](bool shown) { view_->setMultiplesShown(shown); });
    connect(fiveParabolas, &QCheckBox::toggled, this,
            [this](bool drawn) { view_->setFiveParabolasDrawn(drawn); });
    return top;
}

QLayout* PlotWindow::createButtonRow() {
    auto* saveButton = new QPushButton(translated(SavePictureCaption), this);
    saveButton->setObjectName(QLatin1String(object_name::PlotSaveButton));
    // Under the picture, whose tones it turns on and off.
    QCheckBox* const sound = makeSoundSwitch(this, view_->tones(), object_name::PlotTones);
    auto* closeButton = new QPushButton(translated(CloseCaption), this);
    closeButton->setObjectName(QLatin1String(object_name::CloseButton));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(sound);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    connect(saveButton, &QPushButton::clicked, this, &PlotWindow::onSavePicture);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    return buttons;
}

void PlotWindow::addKeys() {
    const auto addKey = [this](const QKeySequence& key, auto onTriggered) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, onTriggered);
        addAction(action);
    };
    addKey(QKeySequence::Save, [this] { onSavePicture(); });
    addKey(QKeySequence(Qt::Key_Escape), [this] { close(); });
}

void PlotWindow::chooseBound(std::uint32_t bound) {
    chosenBound_ = bound;
    // The first of a run of bounds is drawn at once; those that come while it is worked out wait
    // for the last of them.
    if (!boundSettling_->isActive()) {
        drawChosenBound();
    }
}

void PlotWindow::drawChosenBound() {
    view_->setBound(chosenBound_);
    describeCurrentTriple();
    // Counted from when the drawing is ready: the key presses that came meanwhile are taken
    // first, so that only the last of them is drawn.
    boundSettling_->start();
}

void PlotWindow::setZoom(int percent) {
    setFont(layout::fontOf(layout::WindowFont, percent));
    sizeAtZoom_ = QSize();
    growTexts();
    if (layout() != nullptr) {
        layout()->activate();
    }
    resizeWithinScreen(*this, sizeHint());
    sizeAtZoom_ = size();
}

void PlotWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    growTexts();
}

void PlotWindow::growTexts() {
    const QFont grown = scaledFont(font(), grownTextScale(size(), sizeAtZoom_));
    view_->setFont(grown);
    status_->setFont(grown);
    // As high as the longest thing it can say needs (three lines in English), whatever it says
    // now, so that naming a point never resizes the picture under the pointer.
    const QString wide = QStringLiteral("000000000");
    // Nine digits in each plural form a language may have (of one, of a few, of many).
    const QString longest[] = {
        translated(PlotStatus, 1).arg(wide),
        translated(PlotStatus, 100000001).arg(wide),
        translated(PlotStatus, 100000002).arg(wide),
        translated(PlotStatus, 100000005).arg(wide),
        translated(PlotPointStatus).arg(wide, wide, wide, wide, wide) + u' ' +
            translated(PlotParabolaStatus).arg(wide + wide + wide),
    };
    const int width = std::max(status_->width(), 1);
    int lines = 2;
    for (const QString& text : longest) {
        const QRect needed = status_->fontMetrics().boundingRect(
            QRect(0, 0, width, QWIDGETSIZE_MAX), Qt::TextWordWrap, text);
        lines = std::max(lines, (needed.height() + status_->fontMetrics().lineSpacing() - 1) /
                                    status_->fontMetrics().lineSpacing());
    }
    status_->setFixedHeight(status_->fontMetrics().lineSpacing() * lines +
                            status_->contentsMargins().top() + status_->contentsMargins().bottom());
}

void PlotWindow::showPage(std::span<const TripleRow> rows) {
    view_->setPageRows(rows);
}

void PlotWindow::describeCurrentTriple() {
    QString text;
    if (const auto triple = view_->currentTriple()) {
        text = translated(PlotPointStatus)
                   .arg(triple->a)
                   .arg(triple->b)
                   .arg(sidesOf(triple->pair).c)
                   .arg(triple->pair.x)
                   .arg(triple->pair.y) +
               u' ' + translated(PlotParabolaStatus).arg(view_->currentParabola());
    } else {
        text = translated(PlotStatus, static_cast<long long>(view_->points().size()))
                   .arg(view_->bound());
    }
    tell(text);
}

void PlotWindow::tell(const QString& text, bool evenIfSaid) {
    // A point named anew (by the walk, by the keys that pan the plane under the centre, or by
    // the pointer) is said as it comes; the window opening is read as it shows, once it is
    // active. What a key asks for is said each time.
    if (isActiveWindow() && (evenIfSaid || text != status_->text())) {
        notice_->say(text);
    }
    status_->setText(text);
    view_->setAccessibleDescription(text);
}

QString PlotWindow::currentFamily() const {
    const auto triple = view_->currentTriple();
    if (!triple) {
        return {};
    }
    const plot::Family family = view_->family();
    return (family == plot::Family::SameY ? QStringLiteral("y = %1") : QStringLiteral("x = %1"))
        .arg(plot::familyValue(family, triple->pair));
}

void PlotWindow::countFamilyInView() {
    const QString family = currentFamily();
    if (!family.isEmpty()) {
        tell(translated(PlotFamilyCount, static_cast<long long>(view_->familyInView().size()))
                 .arg(family),
             true);
    }
}

void PlotWindow::tellWalkEnded() {
    tell(translated(PlotWalkEnd).arg(currentFamily()), true);
}

void PlotWindow::onSavePicture() {
    savePictureAs(
        this, QStringLiteral("triples-up-to-%1.png").arg(view_->bound()),
        [this](QIODevice& file, const QString& suffix) { return writePicture(file, suffix); });
}

bool PlotWindow::savePicture(const QString& path) const {
    return savePictureTo(path, [this](QIODevice& file, const QString& suffix) {
        return writePicture(file, suffix);
    });
}

bool PlotWindow::writePicture(QIODevice& file, const QString& suffix) const {
    const QImage picture = view_->picture();
    if (suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0) {
        return writePng(file, picture);
    }
    return writePdfDocument(
        file, paperSizeFor(QLocale::system()), windowTitle(), [&picture](QPainter& painter) {
            // The picture as drawn, as large as the page allows.
            const QRect page = painter.viewport();
            const QSize fitted = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRect(page.topLeft(), fitted), picture);
        });
}

} // namespace velmora

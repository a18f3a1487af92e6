#include "window/triangle/triangle_window.h"

#include "documents/pdf_document.h"
#include "presentation/pair_views.h"
#include "presentation/row_text.h"
#include "presentation/triangle_working.h"
#include "search/page_run.h"
#include "search/pair_entry.h"
#include "window/common/line_by_line_text.h"
#include "window/common/object_names.h"
#include "window/common/pair_boxes.h"
#include "window/common/picture_saving.h"
#include "window/common/qt_text.h"
#include "window/common/screen_reader_notice.h"
#include "window/common/vertical_swipe.h"
#include "window/common/window_layout.h"
#include "window/common/window_position.h"
#include "window/common/window_texts.h"
#include "window/triangle/plane_views.h"
#include "window/triangle/triangle_names.h"
#include "window/triangle/triangle_texts.h"
#include "window/triangle/triangle_view.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace velmora {

TriangleWindow::TriangleWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QLatin1String(object_name::TriangleWindow));
    setWindowTitle(translated(TriangleTitle));
    setAttribute(Qt::WA_DeleteOnClose, false);

    // Made in the order Tab moves through them.
    QLayout* const pairRow = createPairRow();
    QTabWidget* const views = createViews();
    // A finger drawn up over the drawing goes on to the next row, as on a touch screen's lists.
    auto* swipe = new VerticalSwipe(*view_);
    connect(swipe, &VerticalSwipe::swipedUp, this, [this] { stepTo(shownRow_ + 1); });
    connect(swipe, &VerticalSwipe::swipedDown, this, [this] { stepTo(shownRow_ - 1); });
    QWidget* const workings = createWorkings(*views);
    QLayout* const buttonRow = createButtonRow();

    auto* body = new QHBoxLayout;
    body->addWidget(views, 3);
    body->addWidget(workings, 2);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(pairRow);
    whole->addLayout(body, 1);
    whole->addLayout(buttonRow);
    // Never smaller than the working's wrapped lines need: no line is ever cut off.
    whole->setSizeConstraint(QLayout::SetMinimumSize);

    addKeys();
    notice_ = new ScreenReaderNotice(this);

    setZoom(100);
    showPair(DefaultPair);
    view_->setFocus();
}

QLayout* TriangleWindow::createPairRow() {
    const PairBoxRow pairRow =
        makePairBoxRow(this, {object_name::TriangleXBox, object_name::TriangleYBox,
                              object_name::TriangleShowButton});
    xBox_ = pairRow.xBox;
    yBox_ = pairRow.yBox;
    for (QLineEdit* box : {xBox_, yBox_}) {
        connect(box, &QLineEdit::returnPressed, this, &TriangleWindow::onShowTypedPair);
    }
    connect(pairRow.showButton, &QPushButton::clicked, this, &TriangleWindow::onShowTypedPair);
    position_ = new QLabel(this);
    position_->setObjectName(QLatin1String(object_name::TrianglePosition));
    pairRow.layout->addWidget(position_);
    return pairRow.layout;
}

QTabWidget* TriangleWindow::createViews() {
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QLatin1String(object_name::TriangleViews));
    view_ = new TriangleView(tabs);
    tabs->addTab(view_, translated(TriangleTab));
    const auto addPlane = [tabs](PlaneView* drawing, TriangleText caption) {
        auto* page = new QWidget(tabs);
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        drawing->setParent(page);
        column->addWidget(drawing);
        tabs->addTab(page, translated(caption));
    };
    gaussianSquare_ = new GaussianSquareView;
    addPlane(gaussianSquare_, GaussianSquareTab);
    unitCircle_ = new UnitCircleView;
    addPlane(unitCircle_, UnitCircleTab);
    return tabs;
}

QWidget* TriangleWindow::createWorkings(const QTabWidget& views) {
    // Beside the drawing, the working of the tab shown: one working a tab, in the tabs' order.
    // A plain panel, shown one working at a time: screen readers announce no pane around it.
    auto* workings = new QWidget(this);
    auto* column = new QVBoxLayout(workings);
    column->setContentsMargins(0, 0, 0, 0);
    const auto addWorking = [workings, column](const char* name) {
        auto* working = new LineByLineText(workings);
        working->setObjectName(QLatin1String(name));
        // Its text is what a screen reader reads, line by line: the working itself.
        working->setAccessibleName(translated(WorkingName));
        working->setWordWrap(true);
        working->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        column->addWidget(working);
        return working;
    };
    working_ = addWorking(object_name::TriangleWorking);
    // Its least height is set (keepWorkingsLeastHeight), not asked of its wrapped text at its
    // font, which grows with the window: else a grown window could not be made small again.
    QSizePolicy workingPolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    workingPolicy.setHeightForWidth(false);
    working_->setSizePolicy(workingPolicy);
    gaussianWorking_ = addWorking(object_name::GaussianSquareWorking);
    circleWorking_ = addWorking(object_name::UnitCircleWorking);
    const std::array<LineByLineText*, 3> inTabOrder{working_, gaussianWorking_, circleWorking_};
    const auto showWorkingOf = [inTabOrder](int tab) {
        for (std::size_t index = 0; index < inTabOrder.size(); ++index) {
            inTabOrder[index]->setVisible(static_cast<int>(index) == tab);
        }
    };
    showWorkingOf(0);
    connect(&views, &QTabWidget::currentChanged, workings, showWorkingOf);
    return workings;
}

// The layout is returned without a parent, and the constructor's addLayout takes it over. The
// buttons belong to the window from the start.
QLayout* TriangleWindow::createButtonRow() {
    auto* buttons = new QHBoxLayout;
    auto* copyButton = new QPushButton(translated(CopyCaption), this);
    copyButton->setObjectName(QLatin1String(object_name::TriangleCopyButton));
    auto* saveButton = new QPushButton(translated(SavePictureCaption), this);
    saveButton->setObjectName(QLatin1String(object_name::TriangleSaveButton));
    auto* closeButton = new QPushButton(translated(CloseCaption), this);
    closeButton->setObjectName(QLatin1String(object_name::CloseButton));
    connect(copyButton, &QPushButton::clicked, this, &TriangleWindow::onCopy);
    connect(saveButton, &QPushButton::clicked, this, &TriangleWindow::onSavePicture);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(copyButton);
    buttons->addWidget(saveButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    return buttons;
}

void TriangleWindow::addKeys() {
    const auto addKey = [this](const QList<QKeySequence>& keys, auto onTriggered) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        // The keys work wherever the focus is in this window, except where the focused child
        // claims them first, as a text box does with Copy.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, onTriggered);
        addAction(action);
    };
    addKey({QKeySequence(Qt::Key_Up)}, [this] { stepTo(shownRow_ - 1); });
    addKey({QKeySequence(Qt::Key_Down)}, [this] { stepTo(shownRow_ + 1); });
    addKey({QKeySequence(Qt::Key_PageUp)}, [this] { stepTo(0); });
    // The size becomes an int before 1 is taken off, so an empty page gives -1 rather than a
    // wrapped unsigned number; moveTo then returns without using it.
    addKey({QKeySequence(Qt::Key_PageDown)}, [this] { stepTo(int(rows_.size()) - 1); });
    addKey({QKeySequence::Copy}, [this] { onCopy(); });
    addKey({QKeySequence::Save}, [this] { onSavePicture(); });
    addKey({QKeySequence(Qt::Key_Escape)}, [this] { close(); });
}

void TriangleWindow::setZoom(int percent) {
    // The font is set before the least width and height, because both are measured with it.
    setFont(layout::fontOf(layout::WindowFont, percent));
    // Wide enough for most lines of the working at once; longer ones wrap.
    working_->setMinimumWidth(QFontMetrics(font()).averageCharWidth() * 48);
    keepWorkingsLeastHeight();
    if (layout() != nullptr) {
        // Applied now, not at the next layout request, so that the window's minimum size is up to
        // date before the resize below.
        layout()->activate();
    }
    resizeWithinScreen(*this, sizeHint());
    // The resize may already have run growTexts against the old size. Once the new one is stored
    // it runs again, now comparing equal sizes.
    sizeAtZoom_ = size();
    growTexts();
}

void TriangleWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    growTexts();
}

void TriangleWindow::growTexts() {
    const double scale = grownTextScale(size(), sizeAtZoom_);
    view_->setLabelScale(scale);
    // The working wraps at its width: it grows while its lines fit the height it has.
    for (double workingScale = scale; workingScale > 1; workingScale -= 0.05) {
        const QFont larger = scaledFont(font(), workingScale);
        const QRect needed = QFontMetrics(larger).boundingRect(
            QRect(0, 0, working_->contentsRect().width(), QWIDGETSIZE_MAX),
            Qt::AlignLeft | Qt::TextWordWrap, working_->text());
        if (needed.height() <= working_->contentsRect().height()) {
            working_->setFont(larger);
            return;
        }
    }
    // Nothing larger fits, or the window has not grown. This also undoes an earlier growth, as the
    // working has had a font of its own since then.
    working_->setFont(font());
}

void TriangleWindow::showPage(std::vector<TripleRow> rows, int shownRow) {
    rows_ = std::move(rows);
    // The old index belongs to the page just replaced. moveTo sets a new one unless the page is
    // empty, and then -1 has to stand.
    shownRow_ = -1;
    moveTo(shownRow);
}

void TriangleWindow::moveTo(int row) {
    if (rows_.empty()) {
        return;
    }
    // With 20 rows, -1 gives 0 and 25 gives 19. The check for an empty page also keeps the upper
    // bound from falling below the lower, which std::clamp does not allow.
    shownRow_ = std::clamp(row, 0, int(rows_.size()) - 1);
    const TripleRow& shown = rows_[static_cast<std::size_t>(shownRow_)];
    // Only the pair is taken from the row; showPair works out the triple again, so rows and typed
    // pairs follow the same path.
    showPair({shown.x, shown.y});
}

void TriangleWindow::stepTo(int row) {
    const int before = shownRow_;
    moveTo(row);
    // Down on the last row lands on the same index, so nothing is said a second time.
    if (shownRow_ != before) {
        sayShownTriangle();
    }
}

void TriangleWindow::sayShownTriangle() {
    // showTriple writes this description, so showPair must have run for the new pair before it is
    // read here.
    const QString drawing = view_->accessibleDescription();
    notice_->say(position_->text().isEmpty()
                     ? drawing
                     : translated(TriangleRowNotice).arg(position_->text(), drawing));
}

void TriangleWindow::showPair(GeneratorPair pair) {
    pair_ = pair;
    xBox_->setText(QString::number(pair.x));
    yBox_->setText(QString::number(pair.y));
    view_->showTriple(tripleOf(pair));
    gaussianSquare_->showPair(pair);
    unitCircle_->showPair(pair);
    // Each working in the window's language, a line a phrase.
    const auto joined = [](const std::vector<Phrase>& phrases) {
        QStringList lines;
        for (const Phrase& phrase : phrases) {
            lines.append(translatedPhrase(phrase));
        }
        return lines.join(u'\n');
    };
    working_->showLines(joined(triangleWorking(pair)));
    gaussianWorking_->showLines(joined(gaussianSquareWorking(pair)));
    circleWorking_->showLines(joined(unitCircleWorking(pair)));
    keepWorkingsLeastHeight();
    // Grows, never shrinks, for a working that wraps to more lines.
    if (layout() != nullptr) {
        layout()->activate();
        resizeWithinScreen(*this, size().expandedTo(sizeHint()));
    }
    position_->setText(shownRow_ >= 0
                           ? translated(TriangleRowOf).arg(shownRow_ + 1).arg(rows_.size())
                           : QString());
    growTexts();
}

void TriangleWindow::keepWorkingsLeastHeight() {
    // Its lines' height at the zoom's font and its least width, not at a font grown with the
    // window: grown text never keeps the window from being made small again, and no line is cut
    // off at the zoom.
    const QMargins margins = working_->contentsMargins();
    // The least width wraps the text into the most lines, so a height that is enough there is
    // enough for a wider label at the same font. setMinimumWidth must therefore come before this.
    // The margins are taken off for the wrapping and added back to the height, as a widget's
    // minimum includes them.
    const QRect lines = QFontMetrics(font()).boundingRect(
        QRect(0, 0, working_->minimumWidth() - margins.left() - margins.right(), QWIDGETSIZE_MAX),
        Qt::AlignLeft | Qt::TextWordWrap, working_->text());
    working_->setMinimumHeight(lines.height() + margins.top() + margins.bottom());
}

QString TriangleWindow::workingText() const {
    return working_->text();
}

QString TriangleWindow::allWorkingText() const {
    return working_->text() + QStringLiteral("\n\n") + gaussianWorking_->text() +
           QStringLiteral("\n\n") + circleWorking_->text();
}

QImage TriangleWindow::allPictures() const {
    // Each at the triangle's size, the planes drawn afresh there.
    const QImage triangle = view_->picture();
    const QSize each = view_->size();
    // Three views wide, in device pixels: views of 400 by 300 at a ratio of 2 give 2400 by 600.
    // The painting below stays in the view's units.
    QImage all(QSize(each.width() * 3, each.height()) * triangle.devicePixelRatio(),
               QImage::Format_ARGB32_Premultiplied);
    all.setDevicePixelRatio(triangle.devicePixelRatio());
    all.fill(Qt::white);
    QPainter painter(&all);
    painter.drawImage(QPoint(0, 0), triangle);
    // Set for the planes; the triangle's image already carries its labels at their grown size.
    painter.setFont(font());
    int left = each.width();
    for (const PlaneView* plane : {static_cast<const PlaneView*>(gaussianSquare_),
                                   static_cast<const PlaneView*>(unitCircle_)}) {
        // Each shift is undone after its plane, so left counts from the image's edge and the
        // shifts do not add up.
        painter.save();
        painter.translate(left, 0);
        plane->paintInto(painter, each);
        painter.restore();
        left += each.width();
    }
    return all;
}

void TriangleWindow::onShowTypedPair() {
    const std::optional<PairEntry> entry = readPairBoxes(this, *xBox_, *yBox_);
    if (!entry) {
        return;
    }
    // Set before showPair, which then leaves the position empty. The triangle is said even when
    // the same pair is typed again, unlike in stepTo.
    shownRow_ = -1;
    showPair(entry->pair);
    sayShownTriangle();
}

void TriangleWindow::onCopy() {
    auto* copied = new QMimeData; // the clipboard takes it
    // Text and image travel in one object, so the program pasted into can take the kind it
    // handles.
    copied->setText(allWorkingText() + u'\n');
    copied->setImageData(allPictures());
    QGuiApplication::clipboard()->setMimeData(copied);
}

void TriangleWindow::onSavePicture() {
    savePictureAs(
        this, QStringLiteral("triangle-%1-%2.png").arg(pair_.x).arg(pair_.y),
        [this](QIODevice& file, const QString& suffix) { return writePicture(file, suffix); });
}

// Shares writePicture with the Save picture button, so a file ending leads to the same content
// either way.
bool TriangleWindow::savePicture(const QString& path) const {
    return savePictureTo(path, [this](QIODevice& file, const QString& suffix) {
        return writePicture(file, suffix);
    });
}

bool TriangleWindow::writePicture(QIODevice& file, const QString& suffix) const {
    // PDF and Pdf count as pdf too; any other ending falls through to the PNG at the end.
    if (suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) {
        // A page to hand out: the drawing across the page and the working below it, drawn as
        // on a screen of the page's size (lines and the face at 16 pixels, 12 points) and
        // scaled to the page's resolution, so that no line is a hairline.
        return writePdfDocument(
            file, paperSizeFor(QLocale::system()), windowTitle(), [this](QPainter& painter) {
                const QRect page = painter.viewport();
                // At 1200 dots per inch the scale is 12.5, so 16 pixels become 200 dots, a sixth
                // of an inch. The room below is the page in these scaled units.
                const qreal scale = painter.device()->logicalDpiX() / 96.0;
                painter.scale(scale, scale);
                const QSizeF room(page.width() / scale, page.height() / scale);
                QFont face = font();
                face.setPixelSize(16);
                painter.setFont(face);
                const QString working = workingText();
                const qreal gap = 24;
                // The triangle and its working in the top part, the two planes side by side
                // below, each with its working.
                const qreal planesHeight = room.height() * 0.42;
                // For a room 1000 high, the planes take 420 and the gap 24, which leaves 556 for
                // the triangle and its working.
                const QSizeF triangleRoom(room.width(), room.height() - planesHeight - gap);
                const QRectF workingBox = painter.boundingRect(QRectF(QPointF(0, 0), triangleRoom),
                                                               Qt::TextWordWrap, working);
                // The drawing gets what the working leaves, but at least two fifths. Of 556, a
                // working 200 high leaves 332; one of 400 would leave 132, so the drawing gets
                // 222.4 instead.
                const qreal drawingRoom = std::max(
                    triangleRoom.height() * 0.4, triangleRoom.height() - workingBox.height() - gap);
                // The drawing keeps its shape: a flat triangle is as wide as the page and no
                // taller than it needs, with the working right below it.
                const QRectF drawn =
                    view_->paintInto(painter, QSizeF(room.width(), drawingRoom), true);
                painter.setPen(Qt::black);
                painter.drawText(QRectF(0, drawn.bottom() + gap, room.width(),
                                        triangleRoom.height() - drawn.bottom() - gap),
                                 Qt::TextWordWrap, working);
                // A width of 720 gives two columns of 348, the second starting at 372.
                const qreal half = (room.width() - gap) / 2;
                QFont small = face;
                small.setPixelSize(11);
                qreal left = 0;
                for (const auto& [plane, planeWorking] :
                     {std::pair<const PlaneView*, QString>{gaussianSquare_,
                                                           gaussianWorking_->text()},
                      std::pair<const PlaneView*, QString>{unitCircle_, circleWorking_->text()}}) {
                    painter.save();
                    painter.translate(left, room.height() - planesHeight);
                    painter.setFont(small);
                    // Measured before the plane is drawn, since the text stands at the bottom and
                    // the plane gets the rest. Of 420, a text 100 high leaves 312 for the plane,
                    // then 8 free, and the text starts at 320.
                    const QRectF textBox = painter.boundingRect(QRectF(0, 0, half, planesHeight),
                                                                Qt::TextWordWrap, planeWorking);
                    plane->paintInto(painter, QSizeF(half, planesHeight - textBox.height() - 8));
                    painter.setPen(Qt::black);
                    painter.drawText(
                        QRectF(0, planesHeight - textBox.height(), half, textBox.height()),
                        Qt::TextWordWrap, planeWorking);
                    painter.restore();
                    left += half + gap;
                }
            });
    }
    // The same image as Copy gives, at the view's size on the screen, not the page laid out above.
    return writePng(file, allPictures());
}

} // namespace velmora

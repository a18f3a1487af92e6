#include "window/tree/tree_view.h"

#include "window/common/qt_text.h"
#include "window/common/window_position.h"
#include "window/common/window_texts.h"
#include "window/tree/tree_names.h"
#include "window/tree/tree_texts.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace velmora {

namespace {

// A node's two lines: its pair and its triple.
QString pairLine(TreePair pair) {
    return QStringLiteral("(%1, %2)").arg(pair.x).arg(pair.y);
}

QString tripleLine(TreePair pair) {
    return qtText(tripleText(pair));
}

} // namespace

TreeView::TreeView(QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(object_name::TreeDrawing));
    setAccessibleName(translated(TreeDrawingName));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    showPair(TreeRoot);
}

// chosenMove_ is kept, so the same move stays marked while walking through the tree.
void TreeView::showPair(TreePair pair) {
    shown_ = pair;
    places_ = treePlaces(pair);
    describeForScreenReaders();
    update();
}

QSize TreeView::sizeHint() const {
    // Six grandchildren across in the upper band, each as wide as a triple of five-digit
    // numbers.
    const QFontMetricsF metrics(font());
    const double node = metrics.horizontalAdvance(QStringLiteral("(99999, 99999, 99999)"));
    return QSize(static_cast<int>(6 * (node + 3 * metrics.averageCharWidth())),
                 static_cast<int>(TreeRows * metrics.height() * 4.4));
}

QSize TreeView::minimumSizeHint() const {
    const QFontMetricsF metrics(font());
    return QSize(static_cast<int>(metrics.averageCharWidth() * 60),
                 static_cast<int>(TreeRows * metrics.height() * 2.9));
}

std::vector<QRectF> TreeView::nodeBoxes() const {
    const QFontMetricsF metrics(font());
    const double rowHeight = height() / double(TreeRows);
    std::vector<QRectF> boxes;
    for (const TreeNodePlace& place : places_) {
        // As wide as the node's room allows, and no wider than its text needs.
        const double slot = width() * place.room;
        const double textWidth = std::max(metrics.horizontalAdvance(pairLine(place.pair)),
                                          metrics.horizontalAdvance(tripleLine(place.pair)));
        const double boxWidth = std::min(slot - 4, textWidth + metrics.averageCharWidth() * 2);
        const double boxHeight = std::min(rowHeight * 0.8, metrics.height() * 2.6);
        boxes.emplace_back(place.centreX * width() - boxWidth / 2,
                           place.centreY * height() - boxHeight / 2, boxWidth, boxHeight);
    }
    return boxes;
}

void TreeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintInto(painter);
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // A pen one wide draws a rectangle's right and bottom edges just past its size, so one
        // less keeps them inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// Has no focus frame, as paintEvent adds that itself. The image is sized in device pixels: a 600
// by 400 widget at ratio 2 gives 1200 by 800, and setting the ratio before painting lets paintInto
// go on using widget coordinates.
QImage TreeView::picture() const {
    QImage image(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(&image);
    paintInto(painter);
    return image;
}

void TreeView::paintInto(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().base());
    const std::vector<QRectF> boxes = nodeBoxes();
    // The lines first, each named with its move; then the nodes over their ends.
    paintMoves(painter, boxes);
    paintNodes(painter, boxes);
}

void TreeView::paintMoves(QPainter& painter, const std::vector<QRectF>& boxes) const {
    const QColor text = palette().text().color();
    const QColor highlight = palette().highlight().color();
    QFont letterFont = font();
    letterFont.setBold(true);
    painter.setFont(letterFont);
    for (std::size_t index = 0; index < places_.size(); ++index) {
        const TreeNodePlace& place = places_[index];
        if (place.above < 0) {
            continue;
        }
        const QRectF& from = boxes[static_cast<std::size_t>(place.above)];
        const QRectF& to = boxes[index];
        const QPointF start(from.center().x(), from.bottom());
        const QPointF end(to.center().x(), to.top());
        const bool chosen = place.row == 2 && place.move == chosenMove_;
        painter.setPen(QPen(chosen ? highlight : text, chosen ? 2.5 : 1));
        painter.drawLine(start, end);
        // Halfway along; a line to the lower band of grandchildren, straight down between the
        // upper band's boxes, named where the others are, halfway to the upper band.
        const bool toLowerBand = place.row == 3 && place.move == TreeMove::B;
        const double halfGap = (height() / double(TreeRows) - to.height()) / 2;
        const QPointF middle = toLowerBand ? start + QPointF(0, halfGap) : (start + end) / 2;
        const QString letter = QChar::fromLatin1(letterOf(*place.move));
        const QFontMetricsF metrics(letterFont);
        const QRectF label(middle.x() - metrics.height() / 2, middle.y() - metrics.height() / 2,
                           metrics.height(), metrics.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().base());
        painter.drawEllipse(label);
        painter.setPen(chosen ? highlight : text);
        painter.drawText(label, Qt::AlignCenter, letter);
    }
}

void TreeView::paintNodes(QPainter& painter, const std::vector<QRectF>& boxes) const {
    // The shown one marked, the others plain, all in the window's font.
    const QColor text = palette().text().color();
    const QColor highlight = palette().highlight().color();
    for (std::size_t index = 0; index < places_.size(); ++index) {
        const TreeNodePlace& place = places_[index];
        const QRectF& box = boxes[index];
        const bool isShown = place.row == 1;
        QFont nodeFont = font();
        nodeFont.setBold(isShown);
        painter.setFont(nodeFont);
        painter.setBrush(isShown ? palette().alternateBase() : palette().base());
        painter.setPen(QPen(isShown ? highlight : text, isShown ? 3 : 1));
        painter.drawRoundedRect(box, 4, 4);
        painter.setPen(text);
        const QString lines = pairLine(place.pair) + u'\n' + tripleLine(place.pair);
        const QFontMetricsF metrics(nodeFont);
        const bool bothFit = metrics.horizontalAdvance(tripleLine(place.pair)) <= box.width() - 2;
        // A node too narrow for its triple shows its pair alone.
        painter.drawText(
            box, Qt::AlignCenter,
            bothFit ? lines
                    : metrics.elidedText(pairLine(place.pair), Qt::ElideRight, box.width() - 2));
    }
}

void TreeView::mousePressEvent(QMouseEvent* event) {
    const std::vector<QRectF> boxes = nodeBoxes();
    for (std::size_t index = 0; index < places_.size(); ++index) {
        if (boxes[index].contains(event->position()) && places_[index].row != 1) {
            emit pairRequested(places_[index].pair);
            // A listener may call showPair during the signal and so replace places_, so the loop
            // must not go on after it.
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void TreeView::keyPressEvent(QKeyEvent* event) {
    const auto choose = [this](int step) {
        // Adding 3 keeps the remainder from going negative: from move 0, Left gives (0 - 1 + 3) %
        // 3 = 2, and from move 2, Right gives 6 % 3 = 0. AllTreeMoves must list the moves in the
        // order of their enum values.
        const int index = (static_cast<int>(chosenMove_) + step + 3) % 3;
        chosenMove_ = AllTreeMoves[static_cast<std::size_t>(index)];
        describeForScreenReaders();
        update();
        emit childChosen();
    };
    switch (event->key()) {
    case Qt::Key_Up:
        // At a pair without a parent the key is still taken, but nothing is requested.
        if (const auto parent = parentOf(shown_)) {
            emit pairRequested(parent->pair);
        }
        return;
    case Qt::Key_Left:
        choose(-1);
        return;
    case Qt::Key_Right:
        choose(1);
        return;
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit pairRequested(childOf(shown_, chosenMove_));
        return;
    case Qt::Key_A:
    case Qt::Key_B:
    case Qt::Key_C:
        // The key codes of A, B and C follow one another, so B gives index 1.
        emit pairRequested(
            childOf(shown_, AllTreeMoves[static_cast<std::size_t>(event->key() - Qt::Key_A)]));
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

QString TreeView::shownSentences() const {
    QString sentences = translated(TreeShownDescription).arg(pairLine(shown_), tripleLine(shown_));
    if (const auto parent = parentOf(shown_)) {
        // The two-text arg fills the two lowest place numbers and the next call the one after, so
        // the parent's text takes pair, triple and letter in that order. The child's text takes
        // letter, pair and triple instead.
        sentences += u' ' + translated(TreeParentDescription)
                                .arg(pairLine(parent->pair), tripleLine(parent->pair))
                                .arg(QChar::fromLatin1(letterOf(parent->move)));
    }
    return sentences;
}

QString TreeView::chosenChildSentence() const {
    const TreePair child = childOf(shown_, chosenMove_);
    return translated(TreeChildDescription)
        .arg(QChar::fromLatin1(letterOf(chosenMove_)))
        .arg(pairLine(child), tripleLine(child));
}

void TreeView::describeForScreenReaders() {
    // What the drawing shows, in words: the shown triple, its parent and its children.
    QString description = shownSentences();
    for (const TreeMove move : AllTreeMoves) {
        const TreePair child = childOf(shown_, move);
        description += u' ' + translated(TreeChildDescription)
                                  .arg(QChar::fromLatin1(letterOf(move)))
                                  .arg(pairLine(child), tripleLine(child));
    }
    description +=
        u' ' + translated(TreeChosenDescription).arg(QChar::fromLatin1(letterOf(chosenMove_)));
    setAccessibleDescription(description);
    // Sent after the new text is set, so a screen reader that asks on this event gets the current
    // one.
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace velmora

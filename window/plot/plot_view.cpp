#include "window/plot/plot_view.h"

#include "window/common/finger_gestures.h"
#include "window/common/object_names.h"
#include "window/common/qt_text.h"
#include "window/common/window_texts.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

// One wheel notch or key press zooms by this factor.
constexpr double ZoomStep = 1.25;
// A key press moves the picture by this part of its width or height.
constexpr double PanStep = 0.1;
// A point is named when the pointer is within this many pixels of it.
constexpr double PointReach = 10;

const QColor PageColour(214, 39, 40);

// The legend names this many families' colours; the rest repeat them.
constexpr std::uint32_t LegendRows = plot::FamilyColours.size();

TriplePoint pointOf(const TripleRow& row) {
    return {row.a, row.b, {row.x, row.y}};
}

} // namespace

PlotView::PlotView(QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(object_name::PlotDrawing));
    setAccessibleName(translated(PlotDrawingName));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::CrossCursor);
    followFingers();
}

void PlotView::followFingers() {
    // Touches come here as they are, not as a mouse: a pinch needs both fingers.
    setAttribute(Qt::WA_AcceptTouchEvents);
    fingers_ = new FingerGestures(this);
    connect(fingers_, &FingerGestures::tapped, this,
            [this](QPointF position) { pointAt(areaPointOf(position)); });
    connect(fingers_, &FingerGestures::doubleTapped, this, [this](QPointF position) {
        pointAt(areaPointOf(position));
        if (current_) {
            emit pageRequested(points_[current_->index].pair);
        }
    });
    connect(fingers_, &FingerGestures::dragged, this,
            [this](QPointF delta) { setFrame(plot::dragged(frame_, delta.x(), delta.y())); });
    connect(fingers_, &FingerGestures::pinchStarted, this, [this](QPointF middle) {
        pinchStart_ = frame_;
        pinchStartMiddle_ = middle;
    });
    connect(fingers_, &FingerGestures::pinched, this, [this](qreal scale, QPointF middle) {
        // The plane's point that lay between the fingers stays between them.
        const plot::Frame zoomed = plot::zoomedAbout(
            pinchStart_, scale, areaPointOf(pinchStartMiddle_), areaSize(), bound_);
        const QPointF moved = middle - pinchStartMiddle_;
        setFrame(plot::dragged(zoomed, moved.x(), moved.y()));
    });
}

bool PlotView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        fingers_->read(*static_cast<const QTouchEvent*>(event));
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

QSize PlotView::sizeHint() const {
    const int side = fontMetrics().height() * 36;
    return {side + fontMetrics().horizontalAdvance(QStringLiteral("0000000")), side};
}

void PlotView::setBound(std::uint32_t bound) {
    colours_.multiplesBound = multiplesShown_ ? bound : 0;
    bound_ = std::min(bound, LargestLegBound);
    // The named point is an index into the points: gone with them.
    current_.reset();
    points_ = triplesWithLegsUpTo(bound_);
    showAll();
}

void PlotView::setPageRows(std::span<const TripleRow> rows) {
    pagePoints_.clear();
    std::transform(rows.begin(), rows.end(), std::back_inserter(pagePoints_), pointOf);
    update();
}

void PlotView::setFamily(plot::Family family) {
    colours_.family = family;
    dotsDrawn_ = false;
    update();
}

void PlotView::setFiveParabolasDrawn(bool drawn) {
    fiveParabolasDrawn_ = drawn;
    update();
}

void PlotView::setMultiplesShown(bool shown) {
    multiplesShown_ = shown;
    colours_.multiplesBound = shown ? bound_ : 0;
    dotsDrawn_ = false;
    update();
}

QString PlotView::currentParabola() const {
    if (!current_) {
        return {};
    }
    return qtText(
        plot::parabolaName(colours_.family, points_[current_->index].pair, current_->mirrored));
}

void PlotView::showAll() {
    showingAll_ = true;
    frame_ = plot::frameShowingAll(bound_, areaSize());
    dotsDrawn_ = false;
    update();
    pointAt(place_);
}

QRect PlotView::plotArea() const {
    const QFontMetrics metrics = fontMetrics();
    const int left = metrics.horizontalAdvance(QStringLiteral("0000000")) + 12;
    const int bottom = metrics.height() * 2 + 10;
    const int top = metrics.height() / 2 + 4;
    const int right = metrics.horizontalAdvance(QStringLiteral("0000000")) / 2 + 4;
    const QRect room = rect().adjusted(left, top, -right, -bottom);
    // Square however the window is shaped, as the picture is about the diagonal a = b: in the
    // middle of a wide room, at the top of a tall one.
    const int side = std::max(1, std::min(room.width(), room.height()));
    return {room.left() + (room.width() - side) / 2, room.top(), side, side};
}

plot::AreaSize PlotView::areaSize() const {
    const QRect area = plotArea();
    return {static_cast<double>(std::max(area.width(), 1)),
            static_cast<double>(std::max(area.height(), 1))};
}

plot::AreaPoint PlotView::areaPointOf(QPointF widgetPoint) const {
    const QPointF inArea = widgetPoint - plotArea().topLeft();
    return {inArea.x(), inArea.y()};
}

QPointF PlotView::widgetPoint(plot::PlanePoint point) const {
    const plot::AreaPoint inArea = frame_.areaPoint(point, areaSize());
    return QPointF(inArea.x, inArea.y) + plotArea().topLeft();
}

std::optional<TriplePoint> PlotView::currentTriple() const {
    if (!current_) {
        return std::nullopt;
    }
    return points_[current_->index];
}

void PlotView::setFrame(const plot::Frame& frame) {
    showingAll_ = false;
    frame_ = frame;
    dotsDrawn_ = false;
    update();
    pointAt(place_);
}

void PlotView::pointAt(plot::AreaPoint place) {
    place_ = place;
    const std::optional<plot::NearestPoint> before = current_;
    const std::optional<TriplePoint> beforeTriple = currentTriple();
    current_ = plot::nearestPoint(points_, frame_.planePoint(place, areaSize()),
                                  PointReach * frame_.unitsPerPixel);
    // Only a ring that moved is drawn again: a pointer crossing empty space costs no repaint.
    if (current_ != before) {
        update();
    }
    if (currentTriple() != beforeTriple) {
        emit currentTripleChanged();
    }
}

void PlotView::zoomBy(double factor, plot::AreaPoint fixed) {
    setFrame(plot::zoomedAbout(frame_, factor, fixed, areaSize(), bound_));
}

void PlotView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    dotsDrawn_ = false;
    if (showingAll_) {
        showAll();
    }
}

void PlotView::wheelEvent(QWheelEvent* event) {
    // 120 to a notch; touchpads send parts of one.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0) {
        zoomBy(std::pow(ZoomStep, notches), areaPointOf(event->position()));
    }
    event->accept();
}

void PlotView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragFrom_ = event->position();
        dragged_ = false;
    }
    QWidget::mousePressEvent(event);
}

void PlotView::mouseMoveEvent(QMouseEvent* event) {
    if (dragFrom_ && (event->buttons() & Qt::LeftButton)) {
        const QPointF moved = event->position() - *dragFrom_;
        if (dragged_ || moved.manhattanLength() >= QApplication::startDragDistance()) {
            dragged_ = true;
            dragFrom_ = event->position();
            setCursor(Qt::ClosedHandCursor);
            setFrame(plot::dragged(frame_, moved.x(), moved.y()));
        }
    }
    pointAt(areaPointOf(event->position()));
}

void PlotView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && dragFrom_) {
        const bool clicked = !dragged_;
        dragFrom_.reset();
        dragged_ = false;
        setCursor(Qt::CrossCursor);
        pointAt(areaPointOf(event->position()));
        if (clicked && current_) {
            emit pageRequested(points_[current_->index].pair);
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void PlotView::leaveEvent(QEvent* event) {
    // The keys name the point at the centre once the pointer is gone.
    pointAt({areaSize().width / 2, areaSize().height / 2});
    QWidget::leaveEvent(event);
}

void PlotView::keyPressEvent(QKeyEvent* event) {
    const plot::AreaSize area = areaSize();
    const plot::AreaPoint centre{area.width / 2, area.height / 2};
    // +/- zoom about the pointer while it is over the picture, else about the centre.
    const QPointF pointer = mapFromGlobal(QCursor::pos());
    const plot::AreaPoint zoomCentre =
        plotArea().contains(pointer.toPoint()) ? areaPointOf(pointer) : centre;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomBy(ZoomStep, zoomCentre);
        break;
    case Qt::Key_Minus:
        zoomBy(1 / ZoomStep, zoomCentre);
        break;
    case Qt::Key_Left:
        place_ = centre;
        setFrame(plot::dragged(frame_, area.width * PanStep, 0));
        break;
    case Qt::Key_Right:
        place_ = centre;
        setFrame(plot::dragged(frame_, -area.width * PanStep, 0));
        break;
    case Qt::Key_Up:
        place_ = centre;
        setFrame(plot::dragged(frame_, 0, area.height * PanStep));
        break;
    case Qt::Key_Down:
        place_ = centre;
        setFrame(plot::dragged(frame_, 0, -area.height * PanStep));
        break;
    case Qt::Key_Home:
        place_ = centre;
        showAll();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current_) {
            emit pageRequested(points_[current_->index].pair);
        }
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintInto(painter);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

QImage PlotView::picture() const {
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setFont(font());
    paintInto(painter);
    return image;
}

void PlotView::paintInto(QPainter& painter) const {
    // A picture on paper: white whatever the desktop's colours.
    painter.fillRect(QRect(QPoint(0, 0), size()), Qt::white);
    const QRect area = plotArea();
    if (area.width() <= 0 || area.height() <= 0) {
        return;
    }
    painter.drawImage(area.topLeft(), dotsAt(painter.device()->devicePixelRatioF()));

    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing);
    // The page's triples stand out, wherever they lie.
    const qreal pageRadius = std::max(3.5, fontMetrics().height() / 4.0);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(PageColour);
    for (const TriplePoint& point : pagePoints_) {
        for (const plot::PlanePoint at : {plot::PlanePoint{double(point.a), double(point.b)},
                                          plot::PlanePoint{double(point.b), double(point.a)}}) {
            painter.drawEllipse(widgetPoint(at), pageRadius, pageRadius);
        }
    }
    paintFiveParabolas(painter);
    paintCurrentParabola(painter);
    if (current_) {
        const TriplePoint& point = points_[current_->index];
        const plot::PlanePoint at = current_->mirrored
                                        ? plot::PlanePoint{double(point.b), double(point.a)}
                                        : plot::PlanePoint{double(point.a), double(point.b)};
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(widgetPoint(at), pageRadius * 2, pageRadius * 2);
    }
    painter.restore();
    paintLegend(painter, area);
    paintAxes(painter, area);
}

void PlotView::paintCurrentParabola(QPainter& painter) const {
    if (current_) {
        const TriplePoint& point = points_[current_->index];
        paintParabola(painter, point.pair, current_->mirrored);
    }
}

void PlotView::paintFiveParabolas(QPainter& painter) const {
    if (!fiveParabolasDrawn_) {
        return;
    }
    // The first five families that have triples: y from 1, x from 2.
    for (std::uint32_t step = 0; step < 5; ++step) {
        const GeneratorPair pair = colours_.family == plot::Family::SameY
                                       ? GeneratorPair{step + 2, step + 1}
                                       : GeneratorPair{step + 2, 1};
        for (const bool mirrored : {false, true}) {
            paintParabola(painter, pair, mirrored);
        }
    }
}

void PlotView::paintParabola(QPainter& painter, GeneratorPair pair, bool mirrored) const {
    const plot::AreaSize size = areaSize();
    const plot::PlanePoint far = frame_.planePoint({size.width, 0}, size);
    QPolygonF line;
    for (const plot::PlanePoint& on :
         plot::parabolaPoints(colours_.family, pair, std::max(far.a, far.b))) {
        line.append(widgetPoint(mirrored ? plot::PlanePoint{on.b, on.a} : on));
    }
    painter.setPen(QPen(QColor(familyRgb(plot::familyValue(colours_.family, pair))), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
}

void PlotView::paintLegend(QPainter& painter, QRect area) const {
    const QFontMetrics metrics(font(), painter.device());
    const QString name =
        colours_.family == plot::Family::SameY ? QStringLiteral("y") : QStringLiteral("x");
    const int swatch = metrics.height() / 2;
    const int rowHeight = metrics.height();
    const int width =
        std::max(swatch + 4 + metrics.horizontalAdvance(name + QStringLiteral(" = 10")),
                 metrics.horizontalAdvance(translated(PlotLegendRepeats))) +
        12;
    const QRect box(area.right() - width - 4, area.top() + 4, width,
                    rowHeight * static_cast<int>(LegendRows + 1) + 6);
    painter.save();
    painter.setPen(QPen(Qt::gray, 1));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(box);
    for (std::uint32_t value = 1; value <= LegendRows; ++value) {
        const int top = box.top() + 3 + rowHeight * static_cast<int>(value - 1);
        painter.fillRect(QRect(box.left() + 4, top + (rowHeight - swatch) / 2, swatch, swatch),
                         QColor(familyRgb(value)));
        painter.setPen(Qt::black);
        painter.drawText(QRect(box.left() + 4 + swatch + 4, top, width, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1 = %2").arg(name).arg(value));
    }
    // The colours repeat from 11 on.
    painter.drawText(QRect(box.left() + 4, box.top() + 3 + rowHeight * static_cast<int>(LegendRows),
                           width, rowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, translated(PlotLegendRepeats));
    painter.restore();
}

const QImage& PlotView::dotsAt(qreal ratio) const {
    const QSize pixels = plotArea().size() * ratio;
    if (!dotsDrawn_ || dots_.size() != pixels || dots_.devicePixelRatio() != ratio) {
        dots_ = QImage(pixels, QImage::Format_RGB32);
        dots_.setDevicePixelRatio(ratio);
        dots_.fill(Qt::white);
        drawTriplePoints(dots_, points_, frame_, areaSize(), colours_);
        dotsDrawn_ = true;
    }
    return dots_;
}

void PlotView::paintAxes(QPainter& painter, QRect area) const {
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(font());
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(font(), painter.device());
    const int tickLength = std::max(4, metrics.height() / 3);
    const plot::AreaSize size = areaSize();
    const plot::PlanePoint low = frame_.planePoint({0, size.height}, size);
    const plot::PlanePoint high = frame_.planePoint({size.width, 0}, size);
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("0000000"));

    for (const double a :
         plot::tickValues(low.a, high.a, std::max(1, area.width() / (labelWidth + 16)))) {
        const int x = qRound(widgetPoint({a, 0}).x());
        painter.drawLine(x, area.bottom(), x, area.bottom() + tickLength);
        const QString label = QString::number(static_cast<qlonglong>(a));
        painter.drawText(
            QRect(x - labelWidth, area.bottom() + tickLength, 2 * labelWidth, metrics.height()),
            Qt::AlignHCenter | Qt::AlignTop, label);
    }
    for (const double b :
         plot::tickValues(low.b, high.b, std::max(1, area.height() / (metrics.height() * 3)))) {
        const int y = qRound(widgetPoint({0, b}).y());
        painter.drawLine(area.left() - tickLength, y, area.left(), y);
        const QString label = QString::number(static_cast<qlonglong>(b));
        painter.drawText(
            QRect(0, y - metrics.height(), area.left() - tickLength - 2, 2 * metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, label);
    }
    // The axes' names: a along the bottom, b up the left.
    painter.drawText(QRect(area.left(), area.bottom() + tickLength + metrics.height(), area.width(),
                           metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, qtText(PlotAxisA));
    painter.drawText(QRect(0, area.top(), area.left() - tickLength - 2, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, qtText(PlotAxisB));
}

} // namespace velmora

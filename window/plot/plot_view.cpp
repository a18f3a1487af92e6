#include "window/plot/plot_view.h"

#include "presentation/plot_walk.h"
#include "presentation/tones.h"
#include "window/common/finger_gestures.h"
#include "window/common/qt_text.h"
#include "window/common/tone_player.h"
#include "window/plot/plot_names.h"
#include "window/plot/plot_texts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace velmora {

namespace {

// One wheel notch or key press zooms by this factor.
constexpr double ZoomStep = 1.25;
// A key press moves the picture by this part of its width or height.
constexpr double PanStep = 0.1;
// A point is named when the pointer is within this many pixels of it.
constexpr double PointReach = 10;

bool insideArea(plot::AreaPoint place, plot::AreaSize area) {
    return place.x >= 0 && place.x <= area.width && place.y >= 0 && place.y <= area.height;
}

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
    tones_ = new TonePlayer(this);
}

void PlotView::followFingers() {
    // Touches come here as they are, not as a mouse: a pinch needs both fingers.
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Owned by this widget as its QObject parent, so nothing here deletes it.
    fingers_ = new FingerGestures(this);
    connect(fingers_, &FingerGestures::tapped, this,
            [this](QPointF position) { pointAt(areaPointOf(position)); });
    // The tapped place is looked up first, so that the page asked for belongs to the dot under the
    // finger and not to one named earlier.
    connect(fingers_, &FingerGestures::doubleTapped, this, [this](QPointF position) {
        pointAt(areaPointOf(position));
        if (current_) {
            emit pageRequested(points_[current_->index].pair);
        }
    });
    connect(fingers_, &FingerGestures::dragged, this,
            [this](QPointF delta) { setFrame(plot::dragged(frame_, delta.x(), delta.y())); });
    // The frame is kept from the start of the pinch because each later step is worked out from it
    // afresh.
    connect(fingers_, &FingerGestures::pinchStarted, this, [this](QPointF middle) {
        pinchStart_ = frame_;
        pinchStartMiddle_ = middle;
    });
    // Scale and middle are taken as totals since the pinch began and applied to the starting
    // frame, so steps don't compound: scales of 1.2 and then 1.5 leave the picture at 1.5 times
    // its start, not 1.8.
    connect(fingers_, &FingerGestures::pinched, this, [this](qreal scale, QPointF middle) {
        // The plane's point that lay between the fingers stays between them.
        const plot::Frame zoomed = plot::zoomedAbout(
            pinchStart_, scale, areaPointOf(pinchStartMiddle_), areaSize(), bound_);
        const QPointF moved = middle - pinchStartMiddle_;
        setFrame(plot::dragged(zoomed, moved.x(), moved.y()));
    });
}

// Touches are accepted and kept from the base class: Qt sends no updates for a touch whose begin
// was refused, and would turn it into mouse events instead.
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

// The extra width is that of seven digits, the room plotArea mostly gives to the labels on the
// left, so the area itself comes out roughly square. With a text height of 16 the side is 576.
QSize PlotView::sizeHint() const {
    const int side = fontMetrics().height() * 36;
    return {side + fontMetrics().horizontalAdvance(QStringLiteral("0000000")), side};
}

// The reset emits no signal, so going from a named point to none passes unannounced; PlotWindow
// describes the current triple itself after each call. showAll comes last because it looks up a
// point in the new points_ and fits the frame to the new bound_.
void PlotView::setBound(std::uint32_t bound) {
    colours_.multiplesBound = multiplesShown_ ? bound : 0;
    bound_ = std::min(bound, LargestLegBound);
    // The named point is an index into the points: gone with them.
    current_.reset();
    points_ = triplesWithLegsUpTo(bound_);
    showAll();
}

// These points are painted over the cached dots and are not part of them, so a repaint is enough
// and dotsDrawn_ stays as it is.
void PlotView::setPageRows(std::span<const TripleRow> rows) {
    pagePoints_.clear();
    std::transform(rows.begin(), rows.end(), std::back_inserter(pagePoints_), pointOf);
    update();
}

// The named triple stays the same, so no signal is sent although its parabola changes; the caller
// has to ask for currentParabola again.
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

// Unlike setFrame, this leaves showingAll_ set, so that later resizes fit the picture again. The
// frame is replaced before pointAt, which reads it to turn place_ into a point of the plane.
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

// At least one pixel each way, so that frame arithmetic has no zero or negative size to work with
// even when plotArea is empty.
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

// Returns a copy, which lets pointAt keep the old triple for comparison while current_ is
// overwritten.
std::optional<TriplePoint> PlotView::currentTriple() const {
    if (!current_) {
        return std::nullopt;
    }
    return points_[current_->index];
}

// Every pan and zoom comes through here and ends the showing of all. The plane has moved under an
// unmoved place_, so the nearest point is looked up again.
void PlotView::setFrame(const plot::Frame& frame) {
    showingAll_ = false;
    frame_ = frame;
    dotsDrawn_ = false;
    update();
    pointAt(place_);
}

// The reach is converted from pixels to units of the plane, so it feels the same at any zoom: at 4
// units per pixel, 10 pixels are 40 units. The signal compares triples, not dots: moving from (a,
// b) to its mirror (b, a) keeps the same triple and emits nothing.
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
    // The factor is a power, so parts of a notch add up to a whole one: two notches give 1.5625,
    // one notch back gives 0.8, and two half notches equal one full one.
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
        // Until the drag distance is reached dragFrom_ stays at the press, so small moves add up;
        // afterwards it follows the pointer and each event pans by its own step. With a distance
        // of 10, moves of 4, 4 and 4 pixels along one line do nothing twice and then pan by 12.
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
        // Read before dragged_ is cleared below. Only a press that never became a drag asks for a
        // page, and for the point under the release.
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

plot::PlanePoint PlotView::planePointOf(plot::NearestPoint point) const {
    const TriplePoint& triple = points_[point.index];
    return point.mirrored
               ? plot::PlanePoint{static_cast<double>(triple.b), static_cast<double>(triple.a)}
               : plot::PlanePoint{static_cast<double>(triple.a), static_cast<double>(triple.b)};
}

std::vector<TriplePoint> PlotView::familyInView() const {
    std::vector<TriplePoint> inView;
    if (!current_) {
        return inView;
    }
    const plot::AreaSize area = areaSize();
    for (const std::size_t index : plot::familyInOrder(points_, colours_.family, current_->index)) {
        const plot::AreaPoint place =
            frame_.areaPoint(planePointOf({index, current_->mirrored}), area);
        if (insideArea(place, area)) {
            inView.push_back(points_[index]);
        }
    }
    return inView;
}

void PlotView::walkTo(plot::NearestPoint point) {
    const plot::PlanePoint plane = planePointOf(point);
    const plot::AreaSize area = areaSize();
    plot::AreaPoint place = frame_.areaPoint(plane, area);
    // A step out of view brings the picture along, the point at its centre.
    if (!insideArea(place, area)) {
        showingAll_ = false;
        frame_.centre = plane;
        dotsDrawn_ = false;
        place = frame_.areaPoint(plane, area);
    }
    place_ = place;
    current_ = point;
    update();
    emit currentTripleChanged();
    tones_->play(tones::toneOf(tones::pitchOfHeight(plane.b, bound_)));
}

bool PlotView::walkByKey(const QKeyEvent& event) {
    const int key = event.key();
    const bool walks = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
                       key == Qt::Key_Down || key == Qt::Key_Space || key == Qt::Key_N;
    // Ctrl and an arrow moves the picture instead.
    if (!walks || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    if (points_.empty()) {
        return true;
    }
    if (!current_) {
        // The first key names the point nearest the centre, however far it lies.
        const plot::AreaSize area = areaSize();
        if (const auto nearest = plot::nearestPoint(
                points_, frame_.planePoint({area.width / 2, area.height / 2}, area),
                std::numeric_limits<double>::infinity())) {
            walkTo(*nearest);
        }
        return true;
    }
    const plot::NearestPoint from = *current_;
    std::optional<std::size_t> step;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        step = plot::stepAlongFamily(points_, colours_.family, from.index,
                                     key == Qt::Key_Right ? plot::Step::On : plot::Step::Back);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        step = plot::stepToFamily(points_, colours_.family, from.index,
                                  key == Qt::Key_Up ? plot::Step::On : plot::Step::Back);
        break;
    case Qt::Key_Space: {
        std::vector<double> pitches;
        for (const TriplePoint& triple : familyInView()) {
            pitches.push_back(tones::pitchOfHeight(from.mirrored ? triple.a : triple.b, bound_));
        }
        tones_->play(tones::sweepOf(pitches));
        return true;
    }
    default:
        emit familyCountRequested();
        return true;
    }
    if (step) {
        walkTo({*step, from.mirrored});
    } else {
        tones_->play(tones::toneOf(tones::EndPitch));
        emit walkEnded();
    }
    return true;
}

void PlotView::keyPressEvent(QKeyEvent* event) {
    if (walkByKey(*event)) {
        event->accept();
        return;
    }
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

} // namespace velmora

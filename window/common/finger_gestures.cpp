/*
 * Turns touch events into taps, drags and pinches. read() splits an event's points into fingers
 * down and lifted and steps touch_ from None to Pressed, Dragging or Pinching, then back once no
 * finger is down. lifted() tells a tap from a double tap by lastTap_, which outlasts the touch.
 */
#include "window/common/finger_gestures.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>
#include <QTouchEvent>

namespace velmora {

void FingerGestures::read(const QTouchEvent& event) {
    QList<QPointF> down;
    QPointF liftedAt;
    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::State::Released) {
            liftedAt = point.position();
        } else {
            down.append(point.position());
        }
    }
    const bool over = event.type() == QEvent::TouchCancel || down.isEmpty();
    if (over) {
        // A cancelled pinch still finishes, so pinchStarted does not go unanswered; a cancelled
        // press makes no tap.
        if (touch_ == Touch::Pinching) {
            emit pinchFinished();
        } else if (touch_ == Touch::Pressed && event.type() != QEvent::TouchCancel) {
            lifted(liftedAt, event.timestamp());
        }
        touch_ = Touch::None;
        return;
    }
    if (down.size() >= 2 || touch_ == Touch::Pinching) {
        if (down.size() < 2) {
            return; // a finger of the pinch lifted: the rest of the touch does nothing
        }
        const qreal distance = QLineF(down[0], down[1]).length();
        const QPointF middle = (down[0] + down[1]) / 2;
        if (touch_ != Touch::Pinching) {
            touch_ = Touch::Pinching;
            startDistance_ = distance;
            emit pinchStarted(middle);
        } else if (startDistance_ > 0) {
            // Fingers 100 apart at the start and 150 now give 1.5. A start distance of 0 cannot be
            // divided by, so that pinch tells no scale.
            emit pinched(distance / startDistance_, middle);
        }
        return;
    }
    const QPointF position = down.front();
    switch (touch_) {
    case Touch::None:
        touch_ = Touch::Pressed;
        pressedAt_ = lastPosition_ = position;
        break;
    case Touch::Pressed:
        if ((position - pressedAt_).manhattanLength() <
            QGuiApplication::styleHints()->startDragDistance()) {
            break;
        }
        touch_ = Touch::Dragging;
        // lastPosition_ is still the press here, so the first drag makes up the distance held
        // back: with a drag distance of 10, x 100, 104, 112 gives one drag of 12.
        [[fallthrough]];
    case Touch::Dragging:
        emit dragged(position - lastPosition_);
        lastPosition_ = position;
        break;
    case Touch::Pinching:
        break;
    }
}

void FingerGestures::lifted(QPointF position, quint64 time) {
    const QStyleHints* hints = QGuiApplication::styleHints();
    const bool second =
        lastTap_ &&
        time - lastTap_->time <= static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
        (position - lastTap_->position).manhattanLength() <= 2 * hints->startDragDistance();
    if (second) {
        // Forgotten, so a third quick tap counts as a first one again.
        lastTap_.reset();
        emit doubleTapped(position);
    } else {
        lastTap_ = Tap{position, time};
        emit tapped(position);
    }
}

} // namespace velmora

/*
 * Filters the target's mouse presses and releases, and emits a signal when a release completes a
 * stroke that began with a finger.
 */
#include "window/common/vertical_swipe.h"

#include "window/common/finger.h"

#include <QWidget>
#include <cstdlib>

namespace velmora {

VerticalSwipe::VerticalSwipe(QWidget& target) : QObject(&target) {
    target.installEventFilter(this);
}

bool VerticalSwipe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) {
        return QObject::eventFilter(watched, event);
    }
    const auto& mouse = *static_cast<const QMouseEvent*>(event);
    const QPoint at = mouse.position().toPoint();
    if (event->type() == QEvent::MouseButtonPress) {
        // Set anew by each press, so a mouse press also drops a touch whose release never came.
        tracking_ = isFromFinger(mouse) && mouse.button() == Qt::LeftButton;
        pressedAt_ = at;
    } else if (tracking_) {
        tracking_ = false;
        const QPoint stroke = at - pressedAt_;
        // Y grows downwards: a stroke of (20, -50) is a swipe up, while (50, 50) is none because
        // neither direction wins.
        if (std::abs(stroke.y()) >= MinimumLength && std::abs(stroke.y()) > std::abs(stroke.x())) {
            if (stroke.y() < 0) {
                emit swipedUp();
            } else {
                emit swipedDown();
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmora

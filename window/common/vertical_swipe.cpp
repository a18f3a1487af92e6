#include "window/common/vertical_swipe.h"

#include <QMouseEvent>
#include <QPointingDevice>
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
    // Qt hands a widget that takes no touch events a finger's strokes as mouse events from the
    // touch screen.
    const QPointingDevice* device = mouse.pointingDevice();
    const bool finger =
        device != nullptr && device->type() == QInputDevice::DeviceType::TouchScreen;
    const QPoint at = mouse.position().toPoint();
    if (event->type() == QEvent::MouseButtonPress) {
        tracking_ = finger && mouse.button() == Qt::LeftButton;
        pressedAt_ = at;
    } else if (tracking_) {
        tracking_ = false;
        const QPoint stroke = at - pressedAt_;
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

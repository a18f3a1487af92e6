#pragma once

#include <QMouseEvent>
#include <QPointingDevice>

namespace velmora {

// Whether a mouse event comes from a finger: Qt hands a widget that takes no touch events a
// finger's presses, moves and releases as mouse events from the touch screen.
[[nodiscard]] inline bool isFromFinger(const QMouseEvent& event) {
    const QPointingDevice* device = event.pointingDevice();
    return device != nullptr && device->type() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace velmora

#pragma once

#include <QPoint>
#include <QRect>

namespace velmora {

// The window's preferred position when its frame fits there on the available screen area,
// otherwise the nearest position that keeps it wholly on that area (its top-left corner when it
// is too big).
[[nodiscard]] QPoint windowPosition(const QRect& available, QSize frameSize);

} // namespace velmora

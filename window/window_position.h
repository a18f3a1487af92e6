#pragma once

#include "window/window_layout.h"

#include <QPoint>
#include <QRect>

namespace velmora {

// The preferred position of the window's frame when it fits there on the available screen area,
// otherwise the nearest position that keeps it wholly on that area (its top-left corner when it
// is too big).
[[nodiscard]] QPoint windowPosition(const QRect& available, QSize frameSize,
                                    QPoint preferred = layout::PreferredFramePosition);

} // namespace velmora

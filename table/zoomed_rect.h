#pragma once

#include "presentation/zoom.h"

#include <QPoint>
#include <QRect>

namespace velmora::zoom {

// A rectangle of the designed layout at percent: its edges are scaled, not its size, so
// neighbouring rectangles (the table's cells, the window's controls) still meet.
[[nodiscard]] inline QRect scaled(const QRect& designed, int percent) {
    return {QPoint(scaled(designed.left(), percent), scaled(designed.top(), percent)),
            QPoint(scaled(designed.right() + 1, percent) - 1,
                   scaled(designed.bottom() + 1, percent) - 1)};
}

} // namespace velmora::zoom

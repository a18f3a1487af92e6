/*
 * Moves a window's frame onto a screen area, each axis by itself.
 */
#include "window/window_position.h"

#include <algorithm>

namespace velmora {

QPoint windowPosition(const QRect& available, QSize frameSize, QPoint preferred) {
    const auto fit = [](int wanted, int low, int length, int room) {
        // With low 0 and room 1000, length 300 turns 900 into 700.
        return std::max(low, std::min(wanted, low + room - length));
    };
    return {fit(preferred.x(), available.left(), frameSize.width(), available.width()),
            fit(preferred.y(), available.top(), frameSize.height(), available.height())};
}

} // namespace velmora

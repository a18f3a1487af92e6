#include "window/window_position.h"

#include "window/window_layout.h"

#include <algorithm>

namespace velmora {

QPoint windowPosition(const QRect& available, QSize frameSize) {
    const auto fit = [](int preferred, int low, int length, int room) {
        return std::max(low, std::min(preferred, low + room - length));
    };
    const QPoint preferred = layout::PreferredFramePosition;
    return {fit(preferred.x(), available.left(), frameSize.width(), available.width()),
            fit(preferred.y(), available.top(), frameSize.height(), available.height())};
}

} // namespace velmora

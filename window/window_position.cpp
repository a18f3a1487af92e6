#include "window_position.h"

#include <algorithm>

namespace velmora {

QPoint WindowPosition(const QRect& available, QSize frameSize) {
    const auto fit = [](int preferred, int low, int length, int room) {
        return std::max(low, std::min(preferred, low + room - length));
    };
    return {
        fit(PreferredFramePosition.x(), available.left(), frameSize.width(), available.width()),
        fit(PreferredFramePosition.y(), available.top(), frameSize.height(), available.height())};
}

} // namespace velmora

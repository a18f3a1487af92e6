#include "window/common/window_position.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace velmora {

QPoint windowPosition(const QRect& available, QSize frameSize, QPoint preferred) {
    const auto fit = [](int wanted, int low, int length, int room) {
        return std::max(low, std::min(wanted, low + room - length));
    };
    return {fit(preferred.x(), available.left(), frameSize.width(), available.width()),
            fit(preferred.y(), available.top(), frameSize.height(), available.height())};
}

void resizeWithinScreen(QWidget& window, QSize wanted) {
    if (const QScreen* shownOn = window.screen()) {
        // Before it is first shown its frame is not known: room for a usual one.
        const QSize frame =
            window.isVisible() ? window.frameGeometry().size() - window.size() : QSize(16, 40);
        wanted = wanted.boundedTo(shownOn->availableGeometry().size() - frame);
    }
    window.resize(wanted.expandedTo(window.minimumSize()));
}

} // namespace velmora

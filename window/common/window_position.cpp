#include "window/common/window_position.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace velmora {

QPoint windowPosition(const QRect& available, QSize frameSize, QPoint preferred) {
    const auto fit = [](int wanted, int low, int length, int room) {
        // The outer max has the last word: with low 0, room 1000 and length 1200, the upper limit
        // is -200 and the result 0.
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
    // The minimum is applied last, so it wins even where the screen is smaller.
    window.resize(wanted.expandedTo(window.minimumSize()));
}

void showWithinScreen(QWidget& window, const QWidget& openedFrom) {
    const QScreen* const screen = openedFrom.screen();
    if (!window.isVisible() && screen != nullptr) {
        // The size it is shown at: a window never resized takes the size of its contents then.
        if (!window.testAttribute(Qt::WA_Resized)) {
            window.adjustSize();
        }
        // Its frame will be the one the window it is opened from has: the same desktop's.
        const QSize frame = openedFrom.frameGeometry().size() - openedFrom.size();
        const QSize whole = window.size() + frame;
        const QPoint centred =
            openedFrom.frameGeometry().center() - QPoint(whole.width() / 2, whole.height() / 2);
        const QPoint wanted = window.testAttribute(Qt::WA_Moved) ? window.pos() : centred;
        window.move(windowPosition(screen->availableGeometry(), whole, wanted));
    }
    window.show();
}

} // namespace velmora

namespace velmora {

double grownTextScale(QSize now, QSize atZoom) {
    if (atZoom.isEmpty()) {
        return 1;
    }
    // From 800 × 600 to 1600 × 900 the ratios are 2 and 1.5, which gives 1.5.
    const double grown =
        std::min(double(now.width()) / atZoom.width(), double(now.height()) / atZoom.height());
    return std::clamp(grown, 1.0, 3.0);
}

QFont scaledFont(QFont font, double scale) {
    // Adding 0.5 before the cast rounds to the nearest pixel. The font must be sized in pixels:
    // one set in points reports -1 and would come out 1 pixel high.
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * scale + 0.5)));
    return font;
}

} // namespace velmora

#pragma once

#include "window/common/window_layout.h"

#include <QPoint>
#include <QRect>

class QWidget;

namespace velmora {

// The preferred position of the window's frame when it fits there on the available screen area,
// otherwise the nearest position that keeps it wholly on that area (its top-left corner when it
// is too big).
[[nodiscard]] QPoint windowPosition(const QRect& available, QSize frameSize,
                                    QPoint preferred = layout::PreferredFramePosition);

// Resizes a window of the program's own (Triangle, Plot) to wanted, but never larger than its
// screen's free area, which its preferred size can pass at a large zoom; never below its least
// size.
void resizeWithinScreen(QWidget& window, QSize wanted);

} // namespace velmora

#pragma once

#include "window/common/window_layout.h"

#include <QFont>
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

// Shows a window of the program's own wholly on the screen of the window it is opened from: the
// first time centred over that window, later where it was left, and moved in, frame and all, where
// it would reach beyond the screen's free area (a window manager's own choice can).
void showWithinScreen(QWidget& window, const QWidget& openedFrom);

// How much larger a window's texts are drawn when it is made larger than its size at the zoom
// (maximised on a projector, say): as much as its shorter way grew, from 1 (not larger) to 3.
[[nodiscard]] double grownTextScale(QSize now, QSize atZoom);

// A font's pixel size times scale.
[[nodiscard]] QFont scaledFont(QFont font, double scale);

} // namespace velmora

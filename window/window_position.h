#pragma once

#include <QPoint>
#include <QRect>

namespace velmora {

// Where the window's frame opens by design, and its outer size.
inline constexpr QPoint PreferredFramePosition(858, 107);
inline constexpr QSize PreferredFrameSize(867, 750);

// The preferred position when the frame fits there on the available screen area, otherwise the
// nearest position that keeps it wholly on that area (its top-left corner when it is too big).
[[nodiscard]] QPoint WindowPosition(const QRect& available, QSize frameSize);

} // namespace velmora

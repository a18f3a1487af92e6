#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

namespace velmora {

inline constexpr int IconSize = 32;

// The maker's name on a transparent background, the logo's size in logical pixels, drawn
// for the given device pixel ratio so that it stays sharp on scaled screens.
[[nodiscard]] QPixmap makerLogo(qreal devicePixelRatio);

// Draws the program icon into the square (0, 0, IconSize, IconSize) of painter: a blue right
// triangle with its right angle at the lower right, and red A, B and C at its sides.
void paintAppIcon(QPainter& painter);

// The icon, drawn on demand at the size and pixel ratio asked for.
[[nodiscard]] QIcon appIcon();

} // namespace velmora

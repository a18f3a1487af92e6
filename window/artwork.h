#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

namespace velmora {

inline constexpr int LogoWidth = 79;
inline constexpr int LogoHeight = 19;
inline constexpr int IconSize = 32;

// The maker's name on a transparent background, LogoWidth x LogoHeight logical pixels, drawn
// for the given device pixel ratio so that it stays sharp on scaled screens.
[[nodiscard]] QPixmap MakerLogo(qreal devicePixelRatio);

// Draws the program icon into the square (0, 0, IconSize, IconSize) of painter: a blue right
// triangle with its right angle at the lower right, and red A, B and C at its sides.
void PaintAppIcon(QPainter& painter);

// The icon, drawn on demand at the size and pixel ratio asked for.
[[nodiscard]] QIcon AppIcon();

} // namespace velmora

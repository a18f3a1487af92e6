#include "presentation/plot_markers.h"

#include <algorithm>
#include <cstdlib>

namespace velmora::plot {

MarkerShape familyShape(std::uint32_t value) {
    return FamilyShapes[(value + FamilyShapes.size() - 1) % FamilyShapes.size()];
}

namespace {

// Whether the pixel (dx, dy) from the middle lies in the shape, r pixels from middle to edge.
bool inside(MarkerShape shape, int dx, int dy, int r) {
    const int across = std::abs(dx);
    const int down = std::abs(dy);
    // Half the width of the strokes of the plus, the cross and the bars, so that a
    // stroke is three pixels or more wide and has an inside to leave out when hollow.
    const int half = std::max(1, r / 3);
    switch (shape) {
    case MarkerShape::Disc:
        return 4 * (dx * dx + dy * dy) <= 4 * r * r + 2 * r;
    case MarkerShape::Square:
        return across < r && down < r;
    case MarkerShape::TriangleUp:
        return 2 * across <= dy + r;
    case MarkerShape::Diamond:
        return across + down <= r;
    case MarkerShape::TriangleDown:
        return 2 * across <= r - dy;
    case MarkerShape::Plus:
        return across <= half || down <= half;
    case MarkerShape::Cross:
        return std::abs(across - down) <= half;
    case MarkerShape::HorizontalBar:
        return down <= half;
    case MarkerShape::VerticalBar:
        return across <= half;
    case MarkerShape::Hourglass:
        return across <= down;
    }
    return false;
}

} // namespace

std::vector<PixelOffset> markerPixels(MarkerShape shape, int size, bool hollow) {
    const int r = std::max(2, size / 2);
    const auto in = [&](int dx, int dy) {
        return std::abs(dx) <= r && std::abs(dy) <= r && inside(shape, dx, dy, r);
    };
    std::vector<PixelOffset> pixels;
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            if (!in(dx, dy)) {
                continue;
            }
            // The outline: a pixel of the shape beside one that is not.
            const bool edge =
                !in(dx - 1, dy) || !in(dx + 1, dy) || !in(dx, dy - 1) || !in(dx, dy + 1);
            if (!hollow || edge) {
                pixels.push_back({dx, dy});
            }
        }
    }
    return pixels;
}

} // namespace velmora::plot

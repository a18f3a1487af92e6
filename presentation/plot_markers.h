#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The shapes that tell the Plot's families apart without their colours: a family's points are
// drawn as its shape where they lie far enough apart to be seen, and its multiples as the same
// shape hollow.
namespace velmora::plot {

enum class MarkerShape {
    Disc,
    Square,
    TriangleUp,
    Diamond,
    TriangleDown,
    Plus,
    Cross,
    HorizontalBar,
    VerticalBar,
    Hourglass,
};

// The shapes of the families by value 1, 2, ... and then again, beside FamilyColours.
inline constexpr std::array<MarkerShape, 10> FamilyShapes{
    MarkerShape::Disc,     MarkerShape::Square,        MarkerShape::TriangleUp,
    MarkerShape::Diamond,  MarkerShape::TriangleDown,  MarkerShape::Plus,
    MarkerShape::Cross,    MarkerShape::HorizontalBar, MarkerShape::VerticalBar,
    MarkerShape::Hourglass};

// The shape of a family value (1 or more).
[[nodiscard]] MarkerShape familyShape(std::uint32_t value);

struct PixelOffset {
    int dx = 0;
    int dy = 0; // down, as on a screen
};

// The pixels of a marker size pixels across (odd, at least 5), about its middle pixel: filled, or
// hollow (only its outline).
[[nodiscard]] std::vector<PixelOffset> markerPixels(MarkerShape shape, int size, bool hollow);

} // namespace velmora::plot

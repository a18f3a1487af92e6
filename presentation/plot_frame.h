#pragma once

#include "search/leg_bound.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// The arithmetic of the picture of all triples: which part of the (a, b) plane it shows at what
// scale, where its ticks go, and which point lies nearest a place. Plain C++, so that the view
// only draws what this computes.
namespace velmora::plot {

// A point of the plane (a to the right, b upwards) or of the drawing area (x to the right, y
// downwards, from its top-left corner), in the area's logical pixels.
struct PlanePoint {
    double a = 0;
    double b = 0;
};
struct AreaPoint {
    double x = 0;
    double y = 0;
};
struct AreaSize {
    double width = 1;
    double height = 1;
};

// The part of the plane shown: the plane's point at the area's centre and the plane's units per
// pixel, the same both ways so that the parabolas keep their shape.
struct Frame {
    PlanePoint centre;
    double unitsPerPixel = 1;

    [[nodiscard]] AreaPoint areaPoint(PlanePoint point, AreaSize area) const;
    [[nodiscard]] PlanePoint planePoint(AreaPoint point, AreaSize area) const;
};

// The square from (0, 0) to (bound, bound), with a small margin, filling the area's shorter side
// and set in its bottom-left corner: the room a wide or tall area has to spare lies beyond the
// bound, where legs are, rather than below 0, where none can be.
[[nodiscard]] Frame frameShowingAll(double bound, AreaSize area);

// Closest in: a unit of the plane is this many pixels.
inline constexpr double LargestPixelsPerUnit = 40;

// The frame zoomed by factor (above 1: closer) keeping the plane's point under `fixed` where it
// is; never closer than LargestPixelsPerUnit, nor farther out than four times the whole square.
[[nodiscard]] Frame zoomedAbout(const Frame& frame, double factor, AreaPoint fixed, AreaSize area,
                                double bound);
// The frame moved so that the plane follows the pointer by (dx, dy) pixels.
[[nodiscard]] Frame dragged(const Frame& frame, double dx, double dy);

// The values of the ticks between low and high, at a step of 1, 2 or 5 times a power of ten
// (never below 1: the points lie on whole numbers), at most about maxCount of them.
[[nodiscard]] std::vector<double> tickValues(double low, double high, int maxCount);

// A point drawn at (a, b) or at its mirror (b, a).
struct NearestPoint {
    std::size_t index = 0; // in the points
    bool mirrored = false; // drawn at (b, a)
    friend constexpr bool operator==(const NearestPoint&, const NearestPoint&) = default;
};

// The point drawn nearest place, no farther than reach (in the plane's units), or nothing.
[[nodiscard]] std::optional<NearestPoint> nearestPoint(std::span<const TriplePoint> points,
                                                       PlanePoint place, double reach);

} // namespace velmora::plot

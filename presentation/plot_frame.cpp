/*
 * Converts between the plane and the drawing area, fits, zooms and drags the frame, and picks the
 * ticks and the point near a place. areaPoint and planePoint undo each other, with the sign of b
 * turned because y runs downwards, and the frame functions rest on the same relation. A changed
 * frame is returned as a new value, so the caller has to keep it.
 */
#include "presentation/plot_frame.h"

#include <algorithm>
#include <cmath>

namespace velmora::plot {

AreaPoint Frame::areaPoint(PlanePoint point, AreaSize area) const {
    return {area.width / 2 + (point.a - centre.a) / unitsPerPixel,
            area.height / 2 - (point.b - centre.b) / unitsPerPixel};
}

PlanePoint Frame::planePoint(AreaPoint point, AreaSize area) const {
    return {centre.a + (point.x - area.width / 2) * unitsPerPixel,
            centre.b - (point.y - area.height / 2) * unitsPerPixel};
}

Frame frameShowingAll(double bound, AreaSize area) {
    // Bound 100 in an area of 1040 by 520 gives side 104, margin 2 and 0.2 units per pixel, so the
    // centre (102, 50) puts a = −2 at the left edge.
    const double side = std::max(bound, 1.0) * 1.04;
    const double margin = (side - bound) / 2;
    const double unitsPerPixel = side / std::max(1.0, std::min(area.width, area.height));
    return {{area.width / 2 * unitsPerPixel - margin, area.height / 2 * unitsPerPixel - margin},
            unitsPerPixel};
}

Frame zoomedAbout(const Frame& frame, double factor, AreaPoint fixed, AreaSize area, double bound) {
    const double farthest = frameShowingAll(bound, area).unitsPerPixel * 4;
    const double unitsPerPixel =
        std::clamp(frame.unitsPerPixel / factor, 1 / LargestPixelsPerUnit, farthest);
    // Read from the old frame; the new centre is then planePoint's formula solved for the centre
    // at the new scale.
    const PlanePoint held = frame.planePoint(fixed, area);
    // The held point stays under the same pixel.
    return {{held.a - (fixed.x - area.width / 2) * unitsPerPixel,
             held.b + (fixed.y - area.height / 2) * unitsPerPixel},
            unitsPerPixel};
}

Frame dragged(const Frame& frame, double dx, double dy) {
    return {{frame.centre.a - dx * frame.unitsPerPixel, frame.centre.b + dy * frame.unitsPerPixel},
            frame.unitsPerPixel};
}

std::vector<double> tickValues(double low, double high, int maxCount) {
    std::vector<double> ticks;
    // Written as a negation so that a NaN limit ends here too.
    if (!(high > low) || maxCount < 1) {
        return ticks;
    }
    const double roughStep = std::max(1.0, (high - low) / maxCount);
    const double power = std::pow(10.0, std::floor(std::log10(roughStep)));
    double step = power * 10;
    // From 0 to 100 with maxCount 8 the rough step is 12.5 and the power 10, so 20 is chosen; a
    // rough step of 60 passes all three and keeps 100.
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (power * multiple >= roughStep) {
            step = power * multiple;
            break;
        }
    }
    // Each tick a whole multiple of the step, so that no rounding adds up along the axis.
    for (double multiple = std::ceil(low / step); multiple * step <= high; multiple += 1) {
        ticks.push_back(multiple * step);
    }
    return ticks;
}

std::optional<NearestPoint> nearestPoint(std::span<const TriplePoint> points, PlanePoint place,
                                         double reach) {
    std::optional<NearestPoint> nearest;
    double nearestSquare = reach * reach;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const double a = points[index].a;
        const double b = points[index].b;
        for (const bool mirrored : {false, true}) {
            const double da = (mirrored ? b : a) - place.a;
            const double db = (mirrored ? a : b) - place.b;
            const double square = da * da + db * db;
            // A point exactly at reach counts, and of places equally far the last one tested wins:
            // on the diagonal a = b that is the mirror.
            if (square <= nearestSquare) {
                nearestSquare = square;
                nearest = NearestPoint{index, mirrored};
            }
        }
    }
    return nearest;
}

} // namespace velmora::plot

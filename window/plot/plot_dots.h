#pragma once

#include "presentation/plot_families.h"
#include "presentation/plot_frame.h"
#include "search/leg_bound.h"

#include <QImage>
#include <cstdint>
#include <span>

namespace velmora {

// How the dots are coloured: by the family of their pair, and with the multiples k·(a, b) of
// each triple with legs up to multiplesBound drawn lighter under them (none for 0).
struct DotColours {
    plot::Family family = plot::Family::SameY;
    std::uint32_t multiplesBound = 0;
};

// The colour of a family value's dots, or of its multiples'.
[[nodiscard]] QRgb familyRgb(std::uint32_t value, bool multiple = false);

// A family's marker, as the Plot draws it where its points lie apart, at a pixel ratio.
[[nodiscard]] QImage familyMarker(std::uint32_t value, qreal ratio);

// Draws each point (a, b) and its mirror (b, a) into image, whose pixels cover the area at the
// image's pixel ratio: as its family's marker in the family's colour where the points that show
// lie apart (the multiples' markers hollow), else as a dot of that colour (the multiples'
// lighter). The cost of a redraw, so one pass with no painter.
void drawTriplePoints(QImage& image, std::span<const TriplePoint> points, const plot::Frame& frame,
                      plot::AreaSize area, const DotColours& colours);

} // namespace velmora

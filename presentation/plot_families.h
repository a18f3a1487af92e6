#pragma once

#include "presentation/plot_frame.h"
#include "search/leg_bound.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The families in the picture of all triples: every triple with the same y lies on the parabola
// b² = 4y²(a + y²), and with the same x on b² = 4x²(x² − a). The picture colours its points by
// one of them and draws the parabola through a named point.
namespace velmora::plot {

enum class Family { SameY, SameX };

// The family's value of a pair: its y or its x.
[[nodiscard]] std::uint32_t familyValue(Family family, GeneratorPair pair);

// The parabola of the pair's family, named: "y = 4: b² = 64(a + 16)", "x = 5: b² = 100(25 − a)";
// for a point drawn mirrored at (b, a), the mirrored parabola's: "y = 4: a² = 64(b + 16)".
[[nodiscard]] std::string parabolaName(Family family, GeneratorPair pair, bool mirrored);

// Points along that parabola as (a, b), from where it starts (a = −y², b = 0 for a y; a = x²,
// b = 0 for an x) until a or b passes reach, close enough for a line through them to look curved.
[[nodiscard]] std::vector<PlanePoint> parabolaPoints(Family family, GeneratorPair pair,
                                                     double reach);

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// The colours of the families, by value 1, 2, ... and then again: apart from each other and from
// the page's red, dark enough on white.
inline constexpr std::array<Rgb, 10> FamilyColours{{{31, 78, 145},
                                                    {255, 127, 14},
                                                    {44, 160, 44},
                                                    {148, 103, 189},
                                                    {140, 86, 75},
                                                    {227, 119, 194},
                                                    {110, 110, 110},
                                                    {168, 168, 20},
                                                    {23, 170, 190},
                                                    {0, 0, 0}}};

// The colour of a family value (1 or more).
[[nodiscard]] Rgb familyColour(std::uint32_t value);
// The same, lighter: for the multiples of its triples.
[[nodiscard]] Rgb lighterColour(Rgb colour);

// Every multiple k·(a, b), k >= 2, of a triple whose legs are both at most bound.
template <typename Visit>
void forEachMultiple(const TriplePoint& point, std::uint32_t bound, Visit&& visit) {
    const std::uint64_t larger = point.a > point.b ? point.a : point.b;
    for (std::uint64_t k = 2; k * larger <= bound; ++k) {
        visit(k * point.a, k * point.b);
    }
}

} // namespace velmora::plot

#include "presentation/plot_families.h"

#include <cmath>

namespace velmora::plot {

std::uint32_t familyValue(Family family, GeneratorPair pair) {
    return family == Family::SameY ? pair.y : pair.x;
}

std::string parabolaName(Family family, GeneratorPair pair, bool mirrored) {
    const std::uint64_t value = familyValue(family, pair);
    const std::string square = std::to_string(value * value);
    const std::string factor = std::to_string(4 * value * value);
    // Mirrored, the legs change places in the equation as in the picture.
    const std::string across = mirrored ? "b" : "a";
    const std::string up = mirrored ? "a" : "b";
    if (family == Family::SameY) {
        return "y = " + std::to_string(value) + ": " + up + "\u00b2 = " + factor + "(" + across +
               " + " + square + ")";
    }
    return "x = " + std::to_string(value) + ": " + up + "\u00b2 = " + factor + "(" + square +
           " \u2212 " + across + ")";
}

std::vector<PlanePoint> parabolaPoints(Family family, GeneratorPair pair, double reach) {
    constexpr int Steps = 400;
    std::vector<PlanePoint> points;
    const double value = familyValue(family, pair);
    if (family == Family::SameY) {
        // (t² − y², 2ty) for t from 0 on: until a or b passes reach.
        const double last = std::max(std::sqrt(reach + value * value), reach / (2 * value));
        // last is the larger of the values of t where a = reach and where b = reach: y = 4 and
        // reach 100 give max(10.8, 12.5) = 12.5.
        for (int step = 0; step <= Steps; ++step) {
            const double t = last * step / Steps;
            points.push_back({t * t - value * value, 2 * t * value});
        }
    } else {
        // (x² − s², 2xs) for s from 0 to x, and on while b stays in reach.
        const double last = std::max(value, reach / (2 * value));
        for (int step = 0; step <= Steps; ++step) {
            const double s = last * step / Steps;
            points.push_back({value * value - s * s, 2 * value * s});
        }
    }
    return points;
}

Rgb familyColour(std::uint32_t value) {
    // Value 1 takes index 0 and value 11 takes it again; adding the size before subtracting 1
    // keeps the unsigned sum from wrapping at 0.
    return FamilyColours[(value + FamilyColours.size() - 1) % FamilyColours.size()];
}

Rgb lighterColour(Rgb colour) {
    // Halfway to white.
    const auto lighter = [](std::uint8_t part) {
        // The sum is an int of at most 511, so 255 stays 255 and 0 becomes 128.
        return static_cast<std::uint8_t>((part + 255 + 1) / 2);
    };
    return {lighter(colour.red), lighter(colour.green), lighter(colour.blue)};
}

} // namespace velmora::plot

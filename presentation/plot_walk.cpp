#include "presentation/plot_walk.h"

#include <algorithm>

namespace velmora::plot {

namespace {

// How far apart two legs are, either way round.
std::uint32_t distance(std::uint32_t one, std::uint32_t other) {
    return one > other ? one - other : other - one;
}

} // namespace

std::optional<std::size_t> stepAlongFamily(std::span<const TriplePoint> points, Family family,
                                           std::size_t from, Step step) {
    const std::uint32_t value = familyValue(family, points[from].pair);
    const std::uint32_t a = points[from].a;
    std::optional<std::size_t> found;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const TriplePoint& point = points[index];
        if (familyValue(family, point.pair) != value) {
            continue;
        }
        const bool beyond = step == Step::On ? point.a > a : point.a < a;
        const bool closer =
            !found || (step == Step::On ? point.a < points[*found].a : point.a > points[*found].a);
        if (beyond && closer) {
            found = index;
        }
    }
    return found;
}

std::optional<std::size_t> stepToFamily(std::span<const TriplePoint> points, Family family,
                                        std::size_t from, Step step) {
    const std::uint32_t value = familyValue(family, points[from].pair);
    const std::uint32_t a = points[from].a;
    std::optional<std::size_t> found;
    std::uint32_t foundValue = 0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const TriplePoint& point = points[index];
        const std::uint32_t pointValue = familyValue(family, point.pair);
        if (step == Step::On ? pointValue <= value : pointValue >= value) {
            continue;
        }
        // The family next to from's first, then within it the a nearest from's.
        const bool nearerFamily =
            !found || (step == Step::On ? pointValue < foundValue : pointValue > foundValue);
        const bool sameFamilyNearerA = found && pointValue == foundValue &&
                                       distance(point.a, a) < distance(points[*found].a, a);
        if (nearerFamily || sameFamilyNearerA) {
            found = index;
            foundValue = pointValue;
        }
    }
    return found;
}

std::vector<std::size_t> familyInOrder(std::span<const TriplePoint> points, Family family,
                                       std::size_t from) {
    const std::uint32_t value = familyValue(family, points[from].pair);
    std::vector<std::size_t> members;
    for (std::size_t index = 0; index < points.size(); ++index) {
        if (familyValue(family, points[index].pair) == value) {
            members.push_back(index);
        }
    }
    std::sort(members.begin(), members.end(), [points](std::size_t one, std::size_t other) {
        return points[one].a < points[other].a;
    });
    return members;
}

} // namespace velmora::plot

#pragma once

#include "presentation/plot_families.h"
#include "search/leg_bound.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// A walk through the picture of all triples by the keys, for a pupil who hears it rather than
// sees it: along a family (the triples of one y, or of one x, in order of a), and from a family
// to the next. Plain C++, over the points the picture draws.
namespace velmora::plot {

enum class Step { Back, On };

// The triple of from's family whose a comes next after from's (On) or before it (Back), or nothing
// at the family's end.
[[nodiscard]] std::optional<std::size_t>
stepAlongFamily(std::span<const TriplePoint> points, Family family, std::size_t from, Step step);

// The triple of the next family with any triple, of a larger value (On) or a smaller one (Back),
// whose a lies nearest from's, so that the walk keeps its place along the parabolas; or nothing
// past the last family.
[[nodiscard]] std::optional<std::size_t> stepToFamily(std::span<const TriplePoint> points,
                                                      Family family, std::size_t from, Step step);

// The triples of from's family, in order of a.
[[nodiscard]] std::vector<std::size_t> familyInOrder(std::span<const TriplePoint> points,
                                                     Family family, std::size_t from);

} // namespace velmora::plot

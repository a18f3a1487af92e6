#include "search/measure_search.h"

#include "search/measure_rules.h"
#include "search/prime_factors.h"
#include "search/whole_number.h"
#include "text/translatable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace velmora {

namespace {

using namespace measure_rules;

constexpr std::uint64_t LargestLinearValue = 1'000'000'000'000;
constexpr std::uint64_t LargestAreaValue = 1'000'000'000'000'000'000;

const std::string Times = "\u00d7";
const std::string Squared = "\u00b2";

// The largest value a measure has for a pair with x up to MaxX: past it, every triple with the
// measure lies beyond the range.
std::uint64_t largestInRange(Measure measure) {
    constexpr std::uint64_t square = std::uint64_t{MaxX} * MaxX;
    switch (measure) {
    case Measure::AnySide:
    case Measure::Leg:
    case Measure::Hypotenuse:
        return 2 * square; // b = 2xy and c = x² + y²; a = x² - y² is smaller
    case Measure::Perimeter:
        return 4 * square; // 2x(x + y)
    case Measure::Area:
        return square * square; // xy(x - y)(x + y) < x⁴
    case Measure::Inradius:
        break;
    }
    return square; // y(x - y)
}

// How many primitive pairs have the measure equal to value, counted from value's primes without
// finding them, where a rule gives the number: coprime factors split value's primes between
// them, so k primes split in 2^k ways. Nothing for the perimeter and the area, whose pairs must
// also satisfy an inequality.
std::optional<long long> primitiveCount(Measure measure, std::uint64_t value,
                                        const Factors& factors) {
    const auto splits = [](std::size_t primes) { return 1LL << primes; };
    const std::size_t primes = factors.size();
    // a = d·e, d < e odd and coprime: half the splits of an odd value above 1.
    const long long oddLegs = value % 2 == 1 && value > 1 ? splits(primes) / 2 : 0;
    // b = 2xy, x > y coprime: half the splits of value / 2, whose primes are value's.
    const long long evenLegs = value % 4 == 0 ? splits(primes) / 2 : 0;
    // c = (x + yi)(x - yi): half the choices of a Gaussian prime for each of value's primes, all
    // 1 more than a multiple of 4.
    const bool sumsOfTwoSquares =
        value >= 5 && std::all_of(factors.begin(), factors.end(),
                                  [](const PrimePower& f) { return f.prime % 4 == 1; });
    const long long hypotenuses = sumsOfTwoSquares ? splits(primes) / 2 : 0;
    switch (measure) {
    case Measure::AnySide:
        return oddLegs + evenLegs + hypotenuses;
    case Measure::Leg:
        return oddLegs + evenLegs;
    case Measure::Hypotenuse:
        return hypotenuses;
    case Measure::Inradius: {
        // y(x - y) with x - y odd: the odd primes split between y and x - y, 2 wholly in y.
        const bool even = !factors.empty() && factors.front().prime == 2;
        return splits(even ? primes - 1 : primes);
    }
    case Measure::Perimeter:
    case Measure::Area:
        break;
    }
    return std::nullopt;
}

// The primitive triples with the measure equal to value, in search order: the first listed of
// them with their working, the rest in range counted.
// Each rule's pairs with the measure: for a side, the odd legs', the even legs' and the
// hypotenuses'; else the measure's one rule's.
std::vector<Solutions> solutionsByRule(Measure measure, std::uint64_t value, const Factors& factors,
                                       Gathering gathering) {
    std::vector<Solutions> rules;
    rules.reserve(3); // odd legs, even legs, hypotenuses at most
    switch (measure) {
    case Measure::AnySide:
    case Measure::Leg:
    case Measure::Hypotenuse: {
        Solutions oddLegs(gathering);
        Solutions evenLegs(gathering);
        Solutions hypotenuses(gathering);
        if (measure != Measure::Hypotenuse) {
            addLegs(value, factors, oddLegs, evenLegs);
        }
        if (measure != Measure::Leg) {
            addHypotenuses(value, factors, hypotenuses);
        }
        rules.push_back(std::move(oddLegs));
        rules.push_back(std::move(evenLegs));
        rules.push_back(std::move(hypotenuses));
        break;
    }
    case Measure::Perimeter:
        addPerimeters(value, factors, rules.emplace_back(gathering));
        break;
    case Measure::Area:
        addAreas(value, factors, rules.emplace_back(gathering));
        break;
    case Measure::Inradius:
        addInradii(value, factors, rules.emplace_back(gathering));
        break;
    }
    return rules;
}

// The rules' matches together, in the search's order, with their counts of the rest.
MeasureMatches inSearchOrder(std::vector<Solutions>& rules) {
    MeasureMatches all;
    for (Solutions& rule : rules) {
        std::vector<MeasureMatch> matches = rule.take();
        all.matches.insert(all.matches.end(), std::make_move_iterator(matches.begin()),
                           std::make_move_iterator(matches.end()));
        all.notListed += rule.notListed();
        all.beyondRange += rule.beyondRange();
    }
    // A pair has one triple, so no two matches share a pair: search order is by (x, y).
    std::sort(all.matches.begin(), all.matches.end(),
              [](const MeasureMatch& l, const MeasureMatch& r) {
                  return std::pair(l.primitive.x, l.primitive.y) <
                         std::pair(r.primitive.x, r.primitive.y);
              });
    return all;
}

MeasureMatches primitiveTriples(Measure measure, std::uint64_t value, const Factors& factors,
                                std::size_t listed) {
    // Only counted: where a rule gives the number from the primes, only those in range are
    // looked for (none past the largest value in range), and the rest lie beyond it.
    const std::optional<long long> count =
        listed == 0 ? primitiveCount(measure, value, factors) : std::nullopt;
    const long long knownCount = count.value_or(0);
    if (count && value > largestInRange(measure)) {
        MeasureMatches beyond;
        beyond.beyondRange = knownCount;
        return beyond;
    }
    // A rule's pairs come in its own order, so all of one value's are listed before the cut.
    const Gathering gathering = listed > 0 ? Gathering::Listed
                                : count    ? Gathering::CountedInRange
                                           : Gathering::Counted;
    std::vector<Solutions> rules = solutionsByRule(measure, value, factors, gathering);
    MeasureMatches all = inSearchOrder(rules);
    if (all.matches.size() > listed) {
        all.notListed += static_cast<long long>(all.matches.size() - listed);
        all.matches.resize(listed);
    }
    if (gathering == Gathering::CountedInRange) {
        all.beyondRange = knownCount - all.notListed;
    }
    return all;
}

} // namespace

std::string_view measureName(Measure measure) {
    switch (measure) {
    case Measure::Hypotenuse:
        return "hypotenuse";
    case Measure::Leg:
        return "leg";
    case Measure::Perimeter:
        return "perimeter";
    case Measure::Area:
        return "area";
    case Measure::Inradius:
        return "inradius";
    case Measure::AnySide:
        break;
    }
    return "side";
}

std::uint64_t largestValue(Measure measure) {
    return measure == Measure::Area ? LargestAreaValue : LargestLinearValue;
}

MeasureMatches triplesWithMeasure(Measure measure, std::uint64_t value, bool withMultiples,
                                  std::size_t listed) {
    const Factors factors = primeFactors(value);
    if (!withMultiples) {
        return primitiveTriples(measure, value, factors, listed);
    }
    // An area grows with the square of k, and k² divides it when k divides the product of its
    // primes to half their powers.
    Factors multipliers = factors;
    if (measure == Measure::Area) {
        for (PrimePower& factor : multipliers) {
            factor.exponent /= 2;
        }
        std::erase_if(multipliers, [](const PrimePower& factor) { return factor.exponent == 0; });
    }
    MeasureMatches all;
    for (const std::uint64_t factor : divisorsOf(multipliers)) {
        const std::uint64_t divisor = measure == Measure::Area ? factor * factor : factor;
        const std::uint64_t primitiveValue = value / divisor;
        MeasureMatches primitive =
            primitiveTriples(measure, primitiveValue, dividedBy(factors, divisor),
                             listed - std::min(listed, all.matches.size()));
        // Written only for a k whose triples are listed: most of thousands are only counted.
        const std::string multiple =
            primitive.matches.empty() || factor == 1
                ? std::string()
                : text(value) + " = " +
                      (measure == Measure::Area ? text(factor) + Squared : text(factor)) + " " +
                      Times + " " + text(primitiveValue);
        for (MeasureMatch& match : primitive.matches) {
            match.factor = factor;
            if (factor > 1) {
                match.working = Phrase{"", "%1, %2", {multiple, std::move(match.working)}};
            }
            all.matches.push_back(std::move(match));
        }
        all.notListed += primitive.notListed;
        all.beyondRange += primitive.beyondRange;
    }
    return all;
}

Expected<std::uint64_t> readMeasureValue(Measure measure, std::string_view text) {
    if (const auto value = wholeNumber<std::uint64_t>(text);
        value && *value >= 1 && *value <= largestValue(measure)) {
        return *value;
    }
    return Failure{Phrase{"CommandLine",
                          translatable("CommandLine", "a number from 1 to %1"),
                          {std::to_string(largestValue(measure))}}};
}

} // namespace velmora

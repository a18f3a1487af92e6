#include "search/measure_search.h"

#include "search/page_run.h"
#include "search/prime_factors.h"
#include "search/square_root.h"
#include "search/whole_number.h"
#include "text/translatable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace velmora {

namespace {

using Factors = std::vector<PrimePower>;

constexpr std::uint64_t LargestLinearValue = 1'000'000'000'000;
constexpr std::uint64_t LargestAreaValue = 1'000'000'000'000'000'000;

const std::string Times = "\u00d7";
const std::string Squared = "\u00b2";

std::string text(std::uint64_t number) {
    return std::to_string(number);
}

// The pair of a primitive triple: coprime, of opposite parity, x > y >= 1.
// Whether coprime x and y make a primitive triple. Every rule makes x and y from coprime parts of
// the value (unitary divisors, a Gaussian prime chosen once for each prime), so their greatest
// common divisor is never computed: the tests' full scans confirm that every pair is primitive.
bool isPrimitiveGenerator(std::uint64_t x, std::uint64_t y) {
    return y >= 1 && y < x && (x + y) % 2 == 1;
}

// The factors of value / divisor, from those of value. Expects divisor to divide value.
Factors dividedBy(Factors factors, std::uint64_t divisor) {
    for (PrimePower& factor : factors) {
        for (; divisor % factor.prime == 0; divisor /= factor.prime) {
            --factor.exponent;
        }
    }
    std::erase_if(factors, [](const PrimePower& factor) { return factor.exponent == 0; });
    return factors;
}

std::string tripleText(const TripleRow& row) {
    // Appended one by one: GCC 12 warns wrongly (-Wrestrict) about the chain of + once inlined.
    std::string triple(1, '(');
    triple.append(text(row.a)).append(", ").append(text(row.b)).append(", ");
    triple.append(text(row.c)).append(1, ')');
    return triple;
}

// Whether the pairs a rule finds are listed with their working, or only counted (those past the
// most a list shows: a number with thousands of divisors has tens of thousands of multiples), or
// only those in range counted, when the whole number is known from the value's primes.
enum class Gathering { Listed, Counted, CountedInRange };

// Gathers the primitive pairs one measure's rule finds for one value, with the working of
// those in range when they are listed.
class Solutions {
public:
    explicit Solutions(Gathering gathering = Gathering::Listed) : gathering_(gathering) {}

    // Adds (x, y) when it is a primitive pair; makeWorking(triple) gives the working that ends
    // with the triple's text, built only for a pair in range that is listed.
    template <typename MakeWorking>
    void add(std::uint64_t x, std::uint64_t y, MakeWorking&& makeWorking) {
        if (x > MaxX && gathering_ == Gathering::CountedInRange) {
            return;
        }
        if (!isPrimitiveGenerator(x, y)) {
            return;
        }
        if (x > MaxX) {
            ++beyondRange_;
            return;
        }
        if (gathering_ != Gathering::Listed) {
            ++notListed_;
            return;
        }
        const TripleRow row =
            tripleOf({static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)});
        found_.push_back({1, row, makeWorking(tripleText(row))});
    }

    // In the order found; primitiveTriples puts every rule's together in search order.
    [[nodiscard]] std::vector<MeasureMatch> take() { return std::move(found_); }
    [[nodiscard]] long long notListed() const { return notListed_; }
    // The largest x, y or factor of them worth making: counting only those in range, none above
    // MaxX is.
    [[nodiscard]] std::uint64_t largestCandidate() const {
        return gathering_ == Gathering::CountedInRange ? MaxX : static_cast<std::uint64_t>(-1);
    }
    [[nodiscard]] long long beyondRange() const { return beyondRange_; }

private:
    Gathering gathering_;
    std::vector<MeasureMatch> found_;
    long long notListed_ = 0;
    long long beyondRange_ = 0;
};

// A prime p = 1 (mod 4) as u² + v², u > v: from a square root of -1 modulo p, by Euclid's
// algorithm stopped below the square root of p.
std::pair<std::uint64_t, std::uint64_t> twoSquares(std::uint64_t prime) {
    std::uint64_t rootOfMinusOne = 0;
    for (std::uint64_t base = 2;; ++base) {
        rootOfMinusOne = powerModulo(base, (prime - 1) / 4, prime);
        if (powerModulo(rootOfMinusOne, 2, prime) == prime - 1) {
            break;
        }
    }
    const std::uint64_t limit = squareRoot(prime);
    std::uint64_t larger = prime;
    std::uint64_t smaller = rootOfMinusOne;
    while (smaller > limit) {
        larger = std::exchange(smaller, larger % smaller);
    }
    const std::uint64_t other = squareRoot(prime - smaller * smaller);
    return {std::max(smaller, other), std::min(smaller, other)};
}

struct Gaussian {
    long long real = 1;
    long long imaginary = 0;
};

Gaussian operator*(Gaussian left, Gaussian right) {
    return {left.real * right.real - left.imaginary * right.imaginary,
            left.real * right.imaginary + left.imaginary * right.real};
}

// c = x² + y² = (x + yi)(x - yi) with x, y coprime: every prime factor p of c is 1 (mod 4) and
// splits into Gaussian primes π and its conjugate; choosing one of them for all the powers of each
// p gives one x + yi, so k distinct primes give 2^(k - 1) pairs (the rest are their conjugates).
void addHypotenuses(std::uint64_t value, const Factors& factors, Solutions& found) {
    if (value < 5 || std::any_of(factors.begin(), factors.end(),
                                 [](const PrimePower& f) { return f.prime % 4 != 1; })) {
        return;
    }
    std::vector<Gaussian> products{Gaussian{}};
    for (std::size_t index = 0; index < factors.size(); ++index) {
        const auto [u, v] = twoSquares(factors[index].prime);
        const Gaussian prime{static_cast<long long>(u), static_cast<long long>(v)};
        const Gaussian conjugate{prime.real, -prime.imaginary};
        std::vector<Gaussian> next;
        for (const Gaussian& product : products) {
            for (const Gaussian& chosen : {prime, conjugate}) {
                Gaussian power = product;
                for (int exponent = 0; exponent < factors[index].exponent; ++exponent) {
                    power = power * chosen;
                }
                next.push_back(power);
                if (index == 0) {
                    break; // the other choice gives the same pairs, conjugated
                }
            }
        }
        products = std::move(next);
    }
    for (const Gaussian& product : products) {
        const auto first = static_cast<std::uint64_t>(std::llabs(product.real));
        const auto second = static_cast<std::uint64_t>(std::llabs(product.imaginary));
        const std::uint64_t x = std::max(first, second);
        const std::uint64_t y = std::min(first, second);
        found.add(x, y, [&](std::string triple) {
            return Phrase{WorkingContext,
                          translatable("Working", "hypotenuse x\u00b2 + y\u00b2 = %1: %1 = "
                                                  "%2\u00b2 + %3\u00b2, so x = %2 and y = %3: %4"),
                          {text(value), text(x), text(y), std::move(triple)}};
        });
    }
}

// a = (x - y)(x + y) = d·e with d < e odd and coprime; b = 2xy with xy = value / 2, x and y
// coprime. Coprime factors split the primes between them: the unitary divisors are the only
// candidates, 2^k of them for k primes, where all divisors would be far more.
void addLegs(std::uint64_t value, const Factors& factors, Solutions& oddLegs, Solutions& evenLegs) {
    if (value % 2 == 1) {
        // d < (d + e) / 2 = x.
        const std::vector<std::uint64_t> divisors =
            unitaryDivisorsOf(factors, oddLegs.largestCandidate());
        for (const std::uint64_t d : divisors) {
            const std::uint64_t e = value / d;
            if (d >= e) {
                continue;
            }
            oddLegs.add((d + e) / 2, (e - d) / 2, [&](std::string triple) {
                return Phrase{WorkingContext,
                              translatable("Working", "leg x\u00b2 \u2212 y\u00b2 = (x \u2212 y)(x "
                                                      "+ y) = %1: %2 \u00d7 %3, so x = %4 and y = "
                                                      "%5: %6"),
                              {text(value), text(d), text(e), text((d + e) / 2), text((e - d) / 2),
                               std::move(triple)}};
            });
        }
    }
    if (value % 4 == 0) {
        const std::uint64_t product = value / 2;
        for (const std::uint64_t y :
             unitaryDivisorsOf(dividedBy(factors, 2), evenLegs.largestCandidate())) {
            const std::uint64_t x = product / y;
            if (y >= x) {
                continue;
            }
            if (product % y == 0) {
                evenLegs.add(x, y, [&](std::string triple) {
                    return Phrase{
                        WorkingContext,
                        translatable("Working", "leg 2xy = %1: xy = %2 = %3 \u00d7 %4, so "
                                                "x = %3 and y = %4: %5"),
                        {text(value), text(product), text(x), text(y), std::move(triple)}};
                });
            }
        }
    }
}

// x(x + y) = value / 2 with x < x + y < 2x, x and x + y coprime: a unitary divisor x.
void addPerimeters(std::uint64_t value, const Factors& factors, Solutions& found) {
    if (value % 2 == 1) {
        return;
    }
    const std::uint64_t half = value / 2;
    for (const std::uint64_t x : unitaryDivisorsOf(dividedBy(factors, 2))) {
        const std::uint64_t sum = half / x; // x + y
        if (sum > x && sum < 2 * x) {
            found.add(x, sum - x, [&](std::string triple) {
                return Phrase{WorkingContext,
                              translatable("Working", "perimeter 2x(x + y) = %1: x(x + y) = %2, so "
                                                      "x = %3 and y = %4: %5"),
                              {text(value), text(half), text(x), text(sum - x), std::move(triple)}};
            });
        }
    }
}

// The largest whole number whose cube is at most value.
std::uint64_t cubeRoot(std::uint64_t value) {
    __extension__ using Wide = unsigned __int128;
    auto root = static_cast<std::uint64_t>(std::cbrt(static_cast<double>(value)));
    while (root > 0 && Wide{root} * root * root > value) {
        --root;
    }
    while (Wide{root + 1} * (root + 1) * (root + 1) <= value) {
        ++root;
    }
    return root;
}

// y divides the area xy(x - y)(x + y), and x(x² - y²) = value / y rises with x: one x for each y.
// The four factors are coprime, so y is a unitary divisor; and the area is at least
// y(y + 1)(2y + 1) > 2y³.
void addAreas(std::uint64_t value, const Factors& factors, Solutions& found) {
    __extension__ using Wide = unsigned __int128;
    for (const std::uint64_t y : unitaryDivisorsOf(factors, cubeRoot(value / 2))) {
        const std::uint64_t rest = value / y;
        const auto restOf = [y](Wide x) { return x * (x - y) * (x + y); };
        if (restOf(Wide{y} + 1) > rest) {
            continue;
        }
        // (x - y)³ <= x(x - y)(x + y), so x lies within the cube root of rest above y.
        std::uint64_t low = y + 1;
        std::uint64_t high = y + 1;
        while (restOf(high) < rest) {
            high = y + 2 * (high - y);
        }
        while (low < high) {
            const std::uint64_t middle = low + (high - low) / 2;
            if (restOf(middle) < rest) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        if (restOf(low) == rest) {
            found.add(low, y, [&](std::string triple) {
                return Phrase{
                    WorkingContext,
                    translatable("Working", "area xy(x \u2212 y)(x + y) = %1: y = %2 and "
                                            "x(x\u00b2 \u2212 %3) = %4, so x = %5: %6"),
                    {text(value), text(y), text(y * y), text(rest), text(low), std::move(triple)}};
            });
        }
    }
}

// y(x - y) = value: each divisor y coprime to value / y (a unitary one) gives x = y + value / y.
void addInradii(std::uint64_t value, const Factors& factors, Solutions& found) {
    for (const std::uint64_t y : unitaryDivisorsOf(factors, found.largestCandidate())) {
        const std::uint64_t difference = value / y;
        found.add(y + difference, y, [&](std::string triple) {
            return Phrase{
                WorkingContext,
                translatable("Working", "inradius y(x \u2212 y) = %1: y = %2 and x "
                                        "\u2212 y = %3, so x = %4: %5"),
                {text(value), text(y), text(difference), text(y + difference), std::move(triple)}};
        });
    }
}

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

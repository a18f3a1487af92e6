#include "search/measure_search.h"

#include "search/messages.h"
#include "search/page_run.h"
#include "search/prime_factors.h"
#include "search/square_root.h"
#include "search/translatable.h"
#include "search/whole_number.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace velmora {

namespace {

using Factors = std::vector<PrimePower>;

constexpr std::uint64_t LargestLinearValue = 1'000'000'000'000;
constexpr std::uint64_t LargestAreaValue = 1'000'000'000'000'000'000;

const std::string Times = "\u00d7";
const std::string Minus = "\u2212";
const std::string Squared = "\u00b2";

std::string text(std::uint64_t number) {
    return std::to_string(number);
}

// The pair of a primitive triple: coprime, of opposite parity, x > y >= 1.
bool isPrimitiveGenerator(std::uint64_t x, std::uint64_t y) {
    return y >= 1 && y < x && (x + y) % 2 == 1 && std::gcd(x, y) == 1;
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

// Gathers the primitive pairs one measure's rule finds for one value, with the working of
// those in range.
class Solutions {
public:
    explicit Solutions(std::string prefix) : prefix_(std::move(prefix)) {}

    // Adds (x, y) when it is a primitive pair; MakeDetail gives the working between the prefix
    // and the triple, built only for a pair in range.
    template <typename MakeDetail>
    void add(std::uint64_t x, std::uint64_t y, MakeDetail&& makeDetail) {
        if (!isPrimitiveGenerator(x, y)) {
            return;
        }
        if (x > MaxX) {
            ++beyondRange_;
            return;
        }
        const TripleRow row =
            tripleOf({static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)});
        found_.push_back({1, row,
                          prefix_ + makeDetail() + ": (" + text(row.a) + ", " + text(row.b) + ", " +
                              text(row.c) + ")"});
    }

    // In search order.
    [[nodiscard]] std::vector<MeasureMatch> take() {
        std::sort(found_.begin(), found_.end(), [](const MeasureMatch& l, const MeasureMatch& r) {
            return std::pair(l.primitive.x, l.primitive.y) <
                   std::pair(r.primitive.x, r.primitive.y);
        });
        return std::move(found_);
    }
    [[nodiscard]] long long beyondRange() const { return beyondRange_; }

private:
    std::string prefix_;
    std::vector<MeasureMatch> found_;
    long long beyondRange_ = 0;
};

std::string soXAndY(std::uint64_t x, std::uint64_t y) {
    return ", so x = " + text(x) + " and y = " + text(y);
}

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
        found.add(x, y, [&] {
            return text(value) + " = " + text(x) + Squared + " + " + text(y) + Squared +
                   soXAndY(x, y);
        });
    }
}

// a = (x - y)(x + y) = d·e with d < e odd and coprime; b = 2xy with xy = value / 2.
void addLegs(std::uint64_t value, const Factors& factors, Solutions& oddLegs, Solutions& evenLegs) {
    const std::vector<std::uint64_t> divisors = divisorsOf(factors);
    if (value % 2 == 1) {
        for (const std::uint64_t d : divisors) {
            const std::uint64_t e = value / d;
            if (d >= e) {
                break;
            }
            oddLegs.add((d + e) / 2, (e - d) / 2, [&] {
                return text(d) + " " + Times + " " + text(e) + soXAndY((d + e) / 2, (e - d) / 2);
            });
        }
    }
    if (value % 4 == 0) {
        const std::uint64_t product = value / 2;
        for (const std::uint64_t y : divisors) {
            const std::uint64_t x = product / y;
            if (y >= x) {
                break;
            }
            if (product % y == 0) {
                evenLegs.add(x, y, [&] {
                    return "xy = " + text(product) + " = " + text(x) + " " + Times + " " + text(y) +
                           soXAndY(x, y);
                });
            }
        }
    }
}

// x(x + y) = value / 2 with x < x + y < 2x.
void addPerimeters(std::uint64_t value, const Factors& factors, Solutions& found) {
    if (value % 2 == 1) {
        return;
    }
    const std::uint64_t half = value / 2;
    for (const std::uint64_t x : divisorsOf(dividedBy(factors, 2))) {
        const std::uint64_t sum = half / x; // x + y
        if (sum <= x) {
            break;
        }
        if (sum < 2 * x) {
            found.add(x, sum - x, [&] { return "x(x + y) = " + text(half) + soXAndY(x, sum - x); });
        }
    }
}

// y divides the area xy(x - y)(x + y), and x(x² - y²) = value / y rises with x: one x for each y.
void addAreas(std::uint64_t value, const Factors& factors, Solutions& found) {
    __extension__ using Wide = unsigned __int128;
    for (const std::uint64_t y : divisorsOf(factors)) {
        const std::uint64_t rest = value / y;
        const auto restOf = [y](Wide x) { return x * (x - y) * (x + y); };
        if (restOf(Wide{y} + 1) > rest) {
            break; // and for every larger y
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
            found.add(low, y, [&] {
                return "y = " + text(y) + " and x(x" + Squared + " " + Minus + " " + text(y * y) +
                       ") = " + text(rest) + ", so x = " + text(low);
            });
        }
    }
}

// y(x - y) = value: each divisor y gives x = y + value / y.
void addInradii(std::uint64_t value, const Factors& factors, Solutions& found) {
    for (const std::uint64_t y : divisorsOf(factors)) {
        const std::uint64_t difference = value / y;
        found.add(y + difference, y, [&] {
            return "y = " + text(y) + " and x " + Minus + " y = " + text(difference) +
                   ", so x = " + text(y + difference);
        });
    }
}

std::string formulaOf(Measure measure) {
    switch (measure) {
    case Measure::Perimeter:
        return "2x(x + y)";
    case Measure::Area:
        return "xy(x " + Minus + " y)(x + y)";
    case Measure::Inradius:
        return "y(x " + Minus + " y)";
    case Measure::Hypotenuse:
    case Measure::AnySide:
    case Measure::Leg:
        break;
    }
    return "x" + Squared + " + y" + Squared;
}

// The primitive triples with the measure equal to value, in search order.
MeasureMatches primitiveTriples(Measure measure, std::uint64_t value, const Factors& factors,
                                const std::string& multiplePrefix) {
    const std::string valueText = " = " + text(value) + ": ";
    const auto prefixOf = [&](std::string_view name, const std::string& formula) {
        return multiplePrefix + std::string(name) + " " + formula + valueText;
    };
    std::vector<Solutions> rules;
    switch (measure) {
    case Measure::AnySide:
    case Measure::Leg:
    case Measure::Hypotenuse: {
        Solutions oddLegs(prefixOf("leg", "x" + Squared + " " + Minus + " y" + Squared + " = (x " +
                                              Minus + " y)(x + y)"));
        Solutions evenLegs(prefixOf("leg", "2xy"));
        Solutions hypotenuses(prefixOf("hypotenuse", formulaOf(Measure::Hypotenuse)));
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
        rules.emplace_back(prefixOf(measureName(measure), formulaOf(measure)));
        addPerimeters(value, factors, rules.back());
        break;
    case Measure::Area:
        rules.emplace_back(prefixOf(measureName(measure), formulaOf(measure)));
        addAreas(value, factors, rules.back());
        break;
    case Measure::Inradius:
        rules.emplace_back(prefixOf(measureName(measure), formulaOf(measure)));
        addInradii(value, factors, rules.back());
        break;
    }
    MeasureMatches all;
    for (Solutions& rule : rules) {
        std::vector<MeasureMatch> matches = rule.take();
        all.matches.insert(all.matches.end(), std::make_move_iterator(matches.begin()),
                           std::make_move_iterator(matches.end()));
        all.beyondRange += rule.beyondRange();
    }
    std::stable_sort(all.matches.begin(), all.matches.end(),
                     [](const MeasureMatch& l, const MeasureMatch& r) {
                         return std::pair(l.primitive.x, l.primitive.y) <
                                std::pair(r.primitive.x, r.primitive.y);
                     });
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

std::string_view measureWithArticle(Measure measure) {
    switch (measure) {
    case Measure::Hypotenuse:
        return translatable("Measures", "a hypotenuse");
    case Measure::Leg:
        return translatable("Measures", "a leg");
    case Measure::Perimeter:
        return translatable("Measures", "a perimeter");
    case Measure::Area:
        return translatable("Measures", "an area");
    case Measure::Inradius:
        return translatable("Measures", "an inradius");
    case Measure::AnySide:
        break;
    }
    return translatable("Measures", "a side");
}

std::uint64_t largestValue(Measure measure) {
    return measure == Measure::Area ? LargestAreaValue : LargestLinearValue;
}

MeasureMatches triplesWithMeasure(Measure measure, std::uint64_t value, bool withMultiples) {
    const Factors factors = primeFactors(value);
    if (!withMultiples) {
        return primitiveTriples(measure, value, factors, {});
    }
    MeasureMatches all;
    for (const std::uint64_t factor : divisorsOf(factors)) {
        // An area grows with the square of k.
        if (measure == Measure::Area && (factor > value / factor || value / factor % factor != 0)) {
            continue;
        }
        const std::uint64_t divisor = measure == Measure::Area ? factor * factor : factor;
        const std::uint64_t primitiveValue = value / divisor;
        const std::string prefix =
            factor == 1 ? std::string()
                        : text(value) + " = " +
                              (measure == Measure::Area ? text(factor) + Squared : text(factor)) +
                              " " + Times + " " + text(primitiveValue) + ", ";
        MeasureMatches primitive =
            primitiveTriples(measure, primitiveValue, dividedBy(factors, divisor), prefix);
        for (MeasureMatch& match : primitive.matches) {
            match.factor = factor;
            all.matches.push_back(std::move(match));
        }
        all.beyondRange += primitive.beyondRange;
    }
    return all;
}

std::string whyNoPrimitiveTriple(Measure measure, std::uint64_t value) {
    switch (measure) {
    case Measure::Perimeter:
        if (value % 2 == 1) {
            return "a perimeter 2x(x + y) is even";
        }
        break;
    case Measure::Area:
        if (value % 6 != 0) {
            return "an area is a multiple of 6";
        }
        break;
    case Measure::Leg:
        if (value % 4 == 2) {
            return "a leg is odd, x" + Squared + " " + Minus + " y" + Squared +
                   ", or a multiple of 4, 2xy";
        }
        if (value == 1) {
            return "the smallest legs are 3 and 4";
        }
        break;
    case Measure::AnySide:
        if (value % 4 == 2) {
            return "a side is odd, or a multiple of 4";
        }
        if (value == 1) {
            return "the smallest triple is (3, 4, 5)";
        }
        break;
    case Measure::Hypotenuse:
        for (const PrimePower& factor : primeFactors(value)) {
            if (factor.prime % 4 != 1) {
                return "a hypotenuse x" + Squared + " + y" + Squared +
                       " has only prime factors 1 more than a multiple of 4, and " + text(value) +
                       " has " + text(factor.prime);
            }
        }
        if (value == 1) {
            return "the smallest hypotenuse is 5";
        }
        break;
    case Measure::Inradius:
        break;
    }
    return {};
}

std::vector<std::string> summaryLines(Measure measure, std::uint64_t value, bool withMultiples,
                                      const MeasureMatches& found) {
    const std::string_view named = measureWithArticle(measure);
    std::string count =
        countMessage(found.matches.size(), named, value, withMultiples, found.beyondRange > 0);
    if (found.matches.empty() && found.beyondRange == 0 && !withMultiples) {
        if (const std::string why = whyNoPrimitiveTriple(measure, value); !why.empty()) {
            count += ": " + why;
        }
    }
    std::vector<std::string> lines{count};
    if (found.beyondRange > 0) {
        lines.push_back(beyondRangeMessage(found.beyondRange, named, value, withMultiples));
    }
    return lines;
}

Expected<std::uint64_t> readMeasureValue(Measure measure, std::string_view text) {
    if (const auto value = wholeNumber<std::uint64_t>(text);
        value && *value >= 1 && *value <= largestValue(measure)) {
        return *value;
    }
    return Failure{"a number from 1 to " + std::to_string(largestValue(measure))};
}

} // namespace velmora

#pragma once

// The rules by which a measure's primitive pairs are found from the value's prime factors, one a
// measure, and what gathers the pairs each rule finds. Used by the search by a measure alone.

#include "search/generator_pair.h"
#include "search/measure_search.h"
#include "search/page_run.h"
#include "search/prime_factors.h"
#include "text/translatable.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velmora::measure_rules {

using Factors = std::vector<PrimePower>;

[[nodiscard]] inline std::string text(std::uint64_t number) {
    return std::to_string(number);
}

// Whether coprime x and y make the pair of a primitive triple: x > y >= 1, of opposite parity.
// Every rule makes x and y from coprime parts of the value (unitary divisors, a Gaussian prime
// chosen once for each prime), so their greatest common divisor is never computed: the tests'
// full scans confirm that every pair is primitive.
[[nodiscard]] inline bool isPrimitiveGenerator(std::uint64_t x, std::uint64_t y) {
    return y >= 1 && y < x && (x + y) % 2 == 1;
}

// The factors of value / divisor, from those of value. Expects divisor to divide value.
[[nodiscard]] Factors dividedBy(Factors factors, std::uint64_t divisor);

// "(a, b, c)".
[[nodiscard]] std::string tripleText(const TripleRow& row);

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

// c = x² + y² = (x + yi)(x - yi) with x, y coprime: every prime factor p of c is 1 (mod 4) and
// splits into Gaussian primes π and its conjugate; choosing one of them for all the powers of each
// p gives one x + yi, so k distinct primes give 2^(k - 1) pairs (the rest are their conjugates).
void addHypotenuses(std::uint64_t value, const Factors& factors, Solutions& found);

// a = (x - y)(x + y) = d·e with d < e odd and coprime; b = 2xy with xy = value / 2, x and y
// coprime. Coprime factors split the primes between them: the unitary divisors are the only
// candidates, 2^k of them for k primes, where all divisors would be far more.
void addLegs(std::uint64_t value, const Factors& factors, Solutions& oddLegs, Solutions& evenLegs);

// x(x + y) = value / 2 with x < x + y < 2x, x and x + y coprime: a unitary divisor x.
void addPerimeters(std::uint64_t value, const Factors& factors, Solutions& found);

// y divides the area xy(x - y)(x + y), and x(x² - y²) = value / y rises with x: one x for each y.
// The four factors are coprime, so y is a unitary divisor; and the area is at least
// y(y + 1)(2y + 1) > 2y³.
void addAreas(std::uint64_t value, const Factors& factors, Solutions& found);

// y(x - y) = value: each divisor y coprime to value / y (a unitary one) gives x = y + value / y.
void addInradii(std::uint64_t value, const Factors& factors, Solutions& found);

} // namespace velmora::measure_rules

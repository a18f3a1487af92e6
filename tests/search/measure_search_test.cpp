// Triples found by a side, hypotenuse, leg, perimeter, area or inradius, and the primes behind
// them.

#include "presentation/measure_wording.h"
#include "search/measure_search.h"
#include "search/prime_factors.h"
#include "tests/support/primitive_pairs.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace velmora::testing {
namespace {

using Match = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>; // k, x, y

// Values up to this are checked one by one against a scan of every pair that could give one.
constexpr std::uint64_t ScannedValues = 2000;

std::uint64_t measureOf(Measure measure, std::uint64_t x, std::uint64_t y, int which) {
    const std::uint64_t a = x * x - y * y;
    const std::uint64_t b = 2 * x * y;
    const std::uint64_t c = x * x + y * y;
    switch (measure) {
    case Measure::AnySide:
        return which == 0 ? a : which == 1 ? b : c;
    case Measure::Leg:
        return which == 0 ? a : b;
    case Measure::Hypotenuse:
        return c;
    case Measure::Perimeter:
        return a + b + c;
    case Measure::Area:
        return a * b / 2;
    case Measure::Inradius:
        return (a + b - c) / 2;
    }
    return 0;
}

int sidesMeasured(Measure measure) {
    return measure == Measure::AnySide ? 3 : measure == Measure::Leg ? 2 : 1;
}

// For every value up to ScannedValues, the (k, x, y) whose measure it is, by a scan: a pair with
// x above ScannedValues + 1 has every measure above ScannedValues (the inradius y(x - y) is the
// smallest, at least x - 1).
std::map<std::uint64_t, std::vector<Match>> scan(Measure measure) {
    std::map<std::uint64_t, std::vector<Match>> found;
    for (std::uint64_t x = 2; x <= ScannedValues + 1; ++x) {
        for (std::uint64_t y = 1; y < x; ++y) {
            if (!hasCoprimeLegs(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y))) {
                continue;
            }
            for (int which = 0; which < sidesMeasured(measure); ++which) {
                const std::uint64_t value = measureOf(measure, x, y, which);
                for (std::uint64_t k = 1;; ++k) {
                    const std::uint64_t multiple =
                        measure == Measure::Area ? k * k * value : k * value;
                    if (multiple > ScannedValues) {
                        break;
                    }
                    found[multiple].emplace_back(k, x, y);
                }
            }
        }
    }
    return found;
}

class EveryMeasure : public ::testing::TestWithParam<Measure> {};

// Every value up to ScannedValues, with and without multiples, lists exactly the scan's triples,
// primitive first, then by k, each k's in search order, with none beyond the range.
TEST_P(EveryMeasure, FindsExactlyWhatAScanFinds) {
    const Measure measure = GetParam();
    const std::map<std::uint64_t, std::vector<Match>> scanned = scan(measure);
    for (std::uint64_t value = 1; value <= ScannedValues; ++value) {
        const auto at = scanned.find(value);
        std::vector<Match> expected = at == scanned.end() ? std::vector<Match>{} : at->second;
        std::sort(expected.begin(), expected.end());
        std::vector<Match> primitiveOnly;
        std::copy_if(expected.begin(), expected.end(), std::back_inserter(primitiveOnly),
                     [](const Match& match) { return std::get<0>(match) == 1; });
        for (const bool multiples : {false, true}) {
            const MeasureMatches found = triplesWithMeasure(measure, value, multiples);
            std::vector<Match> listed;
            for (const MeasureMatch& match : found.matches) {
                listed.emplace_back(match.factor, match.primitive.x, match.primitive.y);
                EXPECT_FALSE(englishText(match.working).empty());
            }
            EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end())) << value;
            EXPECT_EQ(listed, multiples ? expected : primitiveOnly)
                << measureName(measure) << " " << value << (multiples ? " with multiples" : "");
            EXPECT_EQ(found.beyondRange, 0);
            if (!multiples && whyNoPrimitiveTriple(measure, value)) {
                EXPECT_TRUE(primitiveOnly.empty()) << measureName(measure) << " " << value;
            }
        }
    }
}

// Large values: each triple listed has the measure, and a primitive answer comes in milliseconds
// however many divisors the value has.
TEST_P(EveryMeasure, AnswersLargeValuesQuickly) {
    const Measure measure = GetParam();
    const std::uint64_t largest = largestValue(measure);
    for (const std::uint64_t value :
         {largest, largest - 1, std::uint64_t{963761198400}, std::uint64_t{999999999989},
          std::uint64_t{1} << 39, std::uint64_t{999966000289}, std::uint64_t{6983776800}}) {
        for (const bool multiples : {false, true}) {
            const auto start = std::chrono::steady_clock::now();
            const MeasureMatches found = triplesWithMeasure(measure, value, multiples);
            const auto took = std::chrono::steady_clock::now() - start;
            // Far above the millisecond a primitive answer takes, far below a scan's seconds; with
            // multiples, a value with thousands of divisors lists tens of thousands of triples.
            if (!multiples) {
                EXPECT_LT(took, std::chrono::milliseconds(100)) << value;
            }
            for (const MeasureMatch& match : found.matches) {
                const std::uint64_t k = match.factor;
                bool measured = false;
                for (int which = 0; which < sidesMeasured(measure); ++which) {
                    const std::uint64_t primitive =
                        measureOf(measure, match.primitive.x, match.primitive.y, which);
                    measured |= (measure == Measure::Area ? k * k : k) * primitive == value;
                }
                EXPECT_TRUE(measured) << value << ": " << englishText(match.working);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Measures, EveryMeasure, ::testing::ValuesIn(AllMeasures),
                         [](const auto& parameter) {
                             return std::string(measureName(parameter.param));
                         });

struct KnownValue {
    Measure measure;
    std::uint64_t value;
    std::size_t listed;
    long long beyond;
    std::string firstWorking;
};

class KnownValues : public ::testing::TestWithParam<KnownValue> {};

// Counts worked out by hand or from the literature, and the working a student reads.
TEST_P(KnownValues, AreFoundWithTheirWorking) {
    const KnownValue& known = GetParam();
    const MeasureMatches found = triplesWithMeasure(known.measure, known.value, false);
    ASSERT_EQ(found.matches.size(), known.listed);
    EXPECT_EQ(found.beyondRange, known.beyond);
    if (!known.firstWorking.empty()) {
        EXPECT_EQ(englishText(found.matches.front().working), known.firstWorking);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, KnownValues,
    ::testing::Values(
        KnownValue{Measure::Perimeter, 30, 1, 0,
                   "perimeter 2x(x + y) = 30: x(x + y) = 15, where x divides 15 and "
                   "x < x + y < 2x, so x = 3 and y = 2: (5, 12, 13)"},
        KnownValue{Measure::Area, 30, 1, 0,
                   "area xy(x \u2212 y)(x + y) = 30: y = 2 and x(x\u00b2 \u2212 4) = 15, so x = "
                   "3: (5, 12, 13)"},
        KnownValue{Measure::Inradius, 2, 1, 0,
                   "inradius y(x \u2212 y) = 2: y = 2 and x \u2212 y = 1, so x = 3: (5, 12, 13)"},
        KnownValue{Measure::Hypotenuse, 65, 2, 0,
                   "hypotenuse x\u00b2 + y\u00b2 = 65: 65 = 7\u00b2 + 4\u00b2, so x = 7 and y = 4: "
                   "(33, 56, 65)"},
        KnownValue{Measure::Leg, 15, 2, 0,
                   "leg x\u00b2 \u2212 y\u00b2 = (x \u2212 y)(x + y) = 15: 3 \u00d7 5, so x = 4 "
                   "and y = 1: (15, 8, 17)"},
        KnownValue{Measure::Leg, 12, 2, 0,
                   "leg 2xy = 12: xy = 6 = 3 \u00d7 2, so x = 3 and y = 2: (5, 12, 13)"},
        // 5·13·17·29 has 2^3 pairs as a hypotenuse.
        KnownValue{Measure::Hypotenuse, 32045, 8, 0, ""},
        // A prime leg p = (p+1)/2² − (p−1)/2²: x is far above the range.
        KnownValue{Measure::Leg, 999999999989, 0, 1, ""},
        KnownValue{Measure::Inradius, 1, 1, 0, ""}, KnownValue{Measure::AnySide, 2, 0, 0, ""},
        KnownValue{Measure::Area, 7, 0, 0, ""}));

// The multiple's working leads the primitive triple's.
TEST(MultipleWorking, ShowsTheFactorFirst) {
    const MeasureMatches found = triplesWithMeasure(Measure::Perimeter, 90, true);
    ASSERT_FALSE(found.matches.empty());
    const auto multiple = std::find_if(found.matches.begin(), found.matches.end(),
                                       [](const MeasureMatch& match) { return match.factor == 3; });
    ASSERT_NE(multiple, found.matches.end());
    EXPECT_EQ(englishText(multiple->working),
              "90 = 3 \u00d7 30, perimeter 2x(x + y) = 30: x(x + y) = 15, where x divides 15 "
              "and x < x + y < 2x, so x = 3 and y = 2: (5, 12, 13)");
}

struct ListedCase {
    const char* name;
    Measure measure;
    std::uint64_t value;
};

class ListedAndCounted : public ::testing::TestWithParam<ListedCase> {};

// A list cut at its first triples, the rest only counted (beyond the range from the value's
// primes alone where a rule allows), says the same as the whole list: the same first triples
// with their working, as many in range and as many beyond it.
TEST_P(ListedAndCounted, AgreeWithTheWholeList) {
    const ListedCase& c = GetParam();
    const MeasureMatches whole = triplesWithMeasure(c.measure, c.value, true);
    for (const std::size_t listed : {std::size_t{0}, std::size_t{1}, std::size_t{1000}}) {
        const MeasureMatches cut = triplesWithMeasure(c.measure, c.value, true, listed);
        EXPECT_EQ(cut.matches.size(), std::min(listed, whole.matches.size())) << listed;
        EXPECT_EQ(cut.matches.size() + static_cast<std::size_t>(cut.notListed),
                  whole.matches.size())
            << listed;
        EXPECT_EQ(cut.beyondRange, whole.beyondRange) << listed;
        for (std::size_t index = 0; index < cut.matches.size(); ++index) {
            EXPECT_EQ(cut.matches[index].factor, whole.matches[index].factor);
            EXPECT_EQ(englishText(cut.matches[index].working),
                      englishText(whole.matches[index].working));
        }
    }
    const MeasureMatches primitive = triplesWithMeasure(c.measure, c.value, false, 0);
    const MeasureMatches allPrimitive = triplesWithMeasure(c.measure, c.value, false);
    EXPECT_EQ(static_cast<std::size_t>(primitive.notListed), allPrimitive.matches.size());
    EXPECT_EQ(primitive.beyondRange, allPrimitive.beyondRange);
}

// Values with many divisors (963761198400 has 6720), odd ones, powers of 2, sums of two squares
// only, and ones just past the largest value in range.
INSTANTIATE_TEST_SUITE_P(
    Values, ListedAndCounted,
    ::testing::Values(ListedCase{"SideManyDivisors", Measure::AnySide, 963761198400},
                      ListedCase{"LegManyDivisors", Measure::Leg, 963761198400},
                      ListedCase{"HypotenuseManyDivisors", Measure::Hypotenuse, 963761198400},
                      ListedCase{"InradiusManyDivisors", Measure::Inradius, 963761198400},
                      ListedCase{"PerimeterManyDivisors", Measure::Perimeter, 963761198400},
                      ListedCase{"AreaManyDivisors", Measure::Area, 963761198400},
                      ListedCase{"SideOdd", Measure::AnySide,
                                 3ull * 5 * 7 * 11 * 13 * 17 * 19 * 23 * 29 * 31},
                      ListedCase{"InradiusOdd", Measure::Inradius,
                                 3ull * 5 * 7 * 11 * 13 * 17 * 19 * 23 * 29 * 31},
                      ListedCase{"HypotenuseOfPrimesOneMoreThanFours", Measure::Hypotenuse,
                                 5ull * 5 * 13 * 17 * 29 * 37 * 41 * 53},
                      ListedCase{"SidePowerOfTwo", Measure::AnySide, 1ull << 39},
                      ListedCase{"InradiusPowerOfTwo", Measure::Inradius, 1ull << 39},
                      ListedCase{"SideJustPastTheRange", Measure::AnySide, 2ull * 9999 * 9999 + 2},
                      ListedCase{"InradiusJustPastTheRange", Measure::Inradius, 9999ull * 9999 + 1},
                      ListedCase{"AreaLargeWithManyDivisors", Measure::Area, 897612484786617600}),
    [](const ::testing::TestParamInfo<ListedCase>& named) {
        return std::string(named.param.name);
    });

struct TypedValue {
    Measure measure;
    std::string text;
    std::optional<std::uint64_t> value;
};

class ReadMeasureValue : public ::testing::TestWithParam<TypedValue> {};

TEST_P(ReadMeasureValue, TakesDigitsInRange) {
    const TypedValue& typed = GetParam();
    const Expected<std::uint64_t> read = readMeasureValue(typed.measure, typed.text);
    ASSERT_EQ(read.has_value(), typed.value.has_value()) << typed.text;
    if (typed.value) {
        EXPECT_EQ(*read, *typed.value);
    } else {
        EXPECT_EQ(read.error(),
                  "a number from 1 to " + std::to_string(largestValue(typed.measure)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadMeasureValue,
    ::testing::Values(TypedValue{Measure::Perimeter, "30", 30},
                      TypedValue{Measure::Perimeter, "1000000000000", 1000000000000},
                      TypedValue{Measure::Perimeter, "1000000000001", std::nullopt},
                      TypedValue{Measure::Area, "1000000000000000000", 1000000000000000000},
                      TypedValue{Measure::Area, "1000000000000000001", std::nullopt},
                      TypedValue{Measure::Area, "99999999999999999999999", std::nullopt},
                      TypedValue{Measure::Leg, "0", std::nullopt},
                      TypedValue{Measure::Leg, "", std::nullopt},
                      TypedValue{Measure::Leg, "-5", std::nullopt},
                      TypedValue{Measure::Leg, " 5", std::nullopt}));

struct Factored {
    std::uint64_t number;
    std::vector<PrimePower> factors;
};

class PrimeFactors : public ::testing::TestWithParam<Factored> {};

TEST_P(PrimeFactors, MultiplyBackToTheNumber) {
    const Factored& expected = GetParam();
    EXPECT_EQ(primeFactors(expected.number), expected.factors);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, PrimeFactors,
    ::testing::Values(
        Factored{1, {}}, Factored{2, {{2, 1}}}, Factored{1024, {{2, 10}}},
        Factored{999999999989, {{999999999989, 1}}},
        // Two primes above the trial division's limit.
        Factored{999966000289, {{999983, 2}}},
        Factored{1000000016000000063, {{1000000007, 1}, {1000000009, 1}}},
        Factored{18446744073709551615u,
                 {{3, 1}, {5, 1}, {17, 1}, {257, 1}, {641, 1}, {65537, 1}, {6700417, 1}}},
        Factored{963761198400,
                 {{2, 6}, {3, 4}, {5, 2}, {7, 1}, {11, 1}, {13, 1}, {17, 1}, {19, 1}, {23, 1}}}));

// Divisors against division, and primality against a sieve.
TEST(Divisors, AreEveryDivisorInOrder) {
    for (std::uint64_t number = 1; number <= 5000; ++number) {
        std::vector<std::uint64_t> expected;
        for (std::uint64_t divisor = 1; divisor <= number; ++divisor) {
            if (number % divisor == 0) {
                expected.push_back(divisor);
            }
        }
        ASSERT_EQ(divisorsOf(primeFactors(number)), expected) << number;
        EXPECT_EQ(isPrime(number), expected.size() == 2) << number;
    }
}

} // namespace
} // namespace velmora::testing

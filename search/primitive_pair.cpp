#include "search/primitive_pair.h"

#include "search/generator_pair.h"

#include <array>
#include <limits>
#include <vector>

namespace velmora {

namespace {

// y is divisible by the odd number p exactly when y * inverse wraps to at most limit, where
// inverse is p's inverse modulo 2^32 and limit is (2^32 - 1) / p.
struct DivisibilityTest {
    std::uint32_t inverse = 0;
    std::uint32_t limit = 0;

    DivisibilityTest() = default;
    explicit DivisibilityTest(std::uint32_t oddPrime)
        : inverse(inverseModulo2To32(oddPrime)),
          limit(std::numeric_limits<std::uint32_t>::max() / oddPrime) {}

    [[nodiscard]] bool divides(std::uint32_t value) const { return value * inverse <= limit; }

    // An odd number is its own inverse modulo 8, and each step of Newton's iteration doubles the
    // correct low bits: four steps reach 48 bits.
    static std::uint32_t inverseModulo2To32(std::uint32_t odd) {
        std::uint32_t inverse = odd;
        for (int step = 0; step < 4; ++step) {
            inverse *= 2 - odd * inverse;
        }
        return inverse;
    }
};

// Below 3 * 5 * 7 * 11 * 13 = 15015 a number has at most four distinct odd prime factors.
struct OddPrimeFactors {
    std::array<DivisibilityTest, 4> tests{};
    std::uint32_t count = 0;
};

std::vector<OddPrimeFactors> factorTable() {
    std::vector<OddPrimeFactors> table(MaxX + 1);
    for (std::uint32_t x = 2; x <= MaxX; ++x) {
        std::uint32_t rest = x;
        while (rest % 2 == 0) {
            rest /= 2;
        }
        OddPrimeFactors& factors = table[x];
        for (std::uint32_t p = 3; p * p <= rest; p += 2) {
            if (rest % p == 0) {
                factors.tests[factors.count++] = DivisibilityTest(p);
                while (rest % p == 0) {
                    rest /= p;
                }
            }
        }
        if (rest > 1) {
            factors.tests[factors.count++] = DivisibilityTest(rest);
        }
    }
    return table;
}

} // namespace

bool isPrimitivePair(std::uint32_t x, std::uint32_t y) {
    if (((x ^ y) & 1u) == 0) {
        return false;
    }
    // Made once, on first use, and never changed.
    static const std::vector<OddPrimeFactors> oddPrimeFactorsOf = factorTable();
    const OddPrimeFactors& factors = oddPrimeFactorsOf[x];
    for (std::uint32_t index = 0; index < factors.count; ++index) {
        if (factors.tests[index].divides(y)) {
            return false;
        }
    }
    return true;
}

} // namespace velmora

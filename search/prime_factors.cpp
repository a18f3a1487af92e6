#include "search/prime_factors.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace velmora {

namespace {

// GCC and Clang's 128-bit integer, for products of two 64-bit residues.
__extension__ using Wide = unsigned __int128;

std::uint64_t multiplyModulo(std::uint64_t left, std::uint64_t right, std::uint64_t modulus) {
    return static_cast<std::uint64_t>(Wide{left} * right % modulus);
}

// Below this, factors are found by division alone.
constexpr std::uint64_t TrialDivisionLimit = 1000;

// Brent's variant of Pollard's rho, the differences multiplied together so that a gcd is taken
// only once in a batch: a nontrivial divisor of an odd composite number.
std::uint64_t someDivisor(std::uint64_t number) {
    constexpr std::uint64_t Batch = 128;
    const auto distance = [](std::uint64_t left, std::uint64_t right) {
        return left > right ? left - right : right - left;
    };
    for (std::uint64_t increment = 1;; ++increment) {
        const auto step = [&](std::uint64_t value) {
            return (multiplyModulo(value, value, number) + increment) % number;
        };
        std::uint64_t fast = 2;
        std::uint64_t slow = 2;
        std::uint64_t saved = 2;
        std::uint64_t product = 1;
        std::uint64_t divisor = 1;
        for (std::uint64_t length = 1; divisor == 1; length *= 2) {
            slow = fast;
            for (std::uint64_t index = 0; index < length; ++index) {
                fast = step(fast);
            }
            for (std::uint64_t done = 0; done < length && divisor == 1; done += Batch) {
                saved = fast;
                for (std::uint64_t index = 0; index < std::min(Batch, length - done); ++index) {
                    fast = step(fast);
                    product = multiplyModulo(product, distance(slow, fast), number);
                }
                divisor = std::gcd(product, number);
            }
        }
        if (divisor == number) {
            // The batch overshot: step through it one at a time.
            do {
                saved = step(saved);
                divisor = std::gcd(distance(slow, saved), number);
            } while (divisor == 1);
        }
        if (divisor != number) {
            return divisor;
        }
    }
}

void addPrimeFactors(std::uint64_t number, std::vector<std::uint64_t>& primes) {
    if (number == 1) {
        return;
    }
    if (isPrime(number)) {
        primes.push_back(number);
        return;
    }
    const std::uint64_t divisor = someDivisor(number);
    addPrimeFactors(divisor, primes);
    addPrimeFactors(number / divisor, primes);
}

} // namespace

std::uint64_t powerModulo(std::uint64_t base, std::uint64_t exponent, std::uint64_t modulus) {
    std::uint64_t result = 1 % modulus;
    base %= modulus;
    for (; exponent > 0; exponent >>= 1) {
        if ((exponent & 1) != 0) {
            result = multiplyModulo(result, base, modulus);
        }
        base = multiplyModulo(base, base, modulus);
    }
    return result;
}

bool isPrime(std::uint64_t number) {
    // These bases decide every number below 2^64.
    constexpr std::array<std::uint64_t, 12> Bases{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    if (number < 2) {
        return false;
    }
    for (const std::uint64_t prime : Bases) {
        if (number % prime == 0) {
            return number == prime;
        }
    }
    std::uint64_t odd = number - 1;
    int twos = 0;
    for (; odd % 2 == 0; odd /= 2) {
        ++twos;
    }
    return std::all_of(Bases.begin(), Bases.end(), [&](std::uint64_t base) {
        std::uint64_t value = powerModulo(base, odd, number);
        if (value == 1 || value == number - 1) {
            return true;
        }
        for (int square = 1; square < twos; ++square) {
            value = multiplyModulo(value, value, number);
            if (value == number - 1) {
                return true;
            }
        }
        return false;
    });
}

std::vector<PrimePower> primeFactors(std::uint64_t number) {
    std::vector<std::uint64_t> primes;
    for (std::uint64_t prime = 2; prime < TrialDivisionLimit && prime * prime <= number; ++prime) {
        for (; number % prime == 0; number /= prime) {
            primes.push_back(prime);
        }
    }
    if (number > 1) {
        addPrimeFactors(number, primes);
    }
    std::sort(primes.begin(), primes.end());
    std::vector<PrimePower> factors;
    for (const std::uint64_t prime : primes) {
        if (!factors.empty() && factors.back().prime == prime) {
            ++factors.back().exponent;
        } else {
            factors.push_back({prime, 1});
        }
    }
    return factors;
}

std::vector<std::uint64_t> divisorsOf(const std::vector<PrimePower>& factors) {
    std::vector<std::uint64_t> divisors{1};
    for (const PrimePower& factor : factors) {
        const std::size_t before = divisors.size();
        std::uint64_t power = 1;
        for (int exponent = 1; exponent <= factor.exponent; ++exponent) {
            power *= factor.prime;
            for (std::size_t index = 0; index < before; ++index) {
                divisors.push_back(divisors[index] * power);
            }
        }
    }
    std::sort(divisors.begin(), divisors.end());
    return divisors;
}

std::vector<std::uint64_t> unitaryDivisorsOf(const std::vector<PrimePower>& factors,
                                             std::uint64_t largest) {
    std::vector<std::uint64_t> divisors;
    divisors.reserve(std::size_t{1} << factors.size());
    divisors.push_back(1);
    for (const PrimePower& factor : factors) {
        std::uint64_t power = 1;
        for (int exponent = 0; exponent < factor.exponent; ++exponent) {
            power *= factor.prime;
        }
        // divisor * power <= largest, without overflow.
        const std::uint64_t largestBefore = largest / power;
        const std::size_t before = divisors.size();
        for (std::size_t index = 0; index < before; ++index) {
            if (divisors[index] <= largestBefore) {
                divisors.push_back(divisors[index] * power);
            }
        }
    }
    return divisors;
}

} // namespace velmora

#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

// One prime and how often it divides a number.
struct PrimePower {
    std::uint64_t prime = 0;
    int exponent = 0;
    friend constexpr bool operator==(const PrimePower&, const PrimePower&) = default;
};

// The prime factors of a number, smallest first; none for 0 and 1. Every 64-bit number in well
// under a millisecond: small primes by division, the rest by Pollard's rho with a deterministic
// Miller-Rabin test.
[[nodiscard]] std::vector<PrimePower> primeFactors(std::uint64_t number);

// Whether a number is prime; exact for every 64-bit number.
[[nodiscard]] bool isPrime(std::uint64_t number);

// Every divisor of the number with these prime factors, in rising order.
[[nodiscard]] std::vector<std::uint64_t> divisorsOf(const std::vector<PrimePower>& factors);

// Every unitary divisor d of the number with these prime factors (d and number / d coprime: each
// prime's whole power, or none of it), in no particular order: 2^k of them for k distinct primes.
// Only those up to largest are made, where a search needs no larger one.
[[nodiscard]] std::vector<std::uint64_t>
unitaryDivisorsOf(const std::vector<PrimePower>& factors,
                  std::uint64_t largest = static_cast<std::uint64_t>(-1));

// (base^exponent) mod modulus, without overflow for any 64-bit values; modulus >= 1.
[[nodiscard]] std::uint64_t powerModulo(std::uint64_t base, std::uint64_t exponent,
                                        std::uint64_t modulus);

} // namespace velmora

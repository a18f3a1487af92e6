#include "search/measure_rules.h"

#include "search/square_root.h"
#include "search/whole_number.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velmora::measure_rules {

// Works on its own copy, taking one off a prime's exponent each time the prime goes into divisor:
// 2²·3·5 divided by 2 leaves 2·3·5. A divisor of 1 changes nothing.
Factors dividedBy(Factors factors, std::uint64_t divisor) {
    for (PrimePower& factor : factors) {
        for (; divisor % factor.prime == 0; divisor /= factor.prime) {
            --factor.exponent;
        }
    }
    // A prime left with exponent 0 has to go, since callers look at the primes without their
    // exponents: for 10 / 2 = 5, a leftover 2 would make addHypotenuses turn the value away.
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

namespace {

// A prime p = 1 (mod 4) as u² + v², u > v: from a square root of -1 modulo p, by Euclid's
// algorithm stopped below the square root of p.
std::pair<std::uint64_t, std::uint64_t> twoSquares(std::uint64_t prime) {
    std::uint64_t rootOfMinusOne = 0;
    // By Euler's criterion base^((p - 1) / 2) is -1 for half of the bases below p, and then
    // base^((p - 1) / 4) is the root. For a prime 3 more than a multiple of 4 no root exists and
    // the loop would not end, so callers must rule those out first.
    for (std::uint64_t base = 2;; ++base) {
        rootOfMinusOne = powerModulo(base, (prime - 1) / 4, prime);
        if (powerModulo(rootOfMinusOne, 2, prime) == prime - 1) {
            break;
        }
    }
    const std::uint64_t limit = squareRoot(prime);
    std::uint64_t larger = prime;
    std::uint64_t smaller = rootOfMinusOne;
    // For 13 the root is 8 (8² = 64 = -1 modulo 13) and the limit 3: the remainders run 13, 8, 5,
    // 3 and stop at 3, leaving 13 - 9 = 2², so the pair is (3, 2).
    while (smaller > limit) {
        larger = std::exchange(smaller, larger % smaller);
    }
    const std::uint64_t other = squareRoot(prime - smaller * smaller);
    return {std::max(smaller, other), std::min(smaller, other)};
}

// A whole complex number. The default is 1, the empty product from which addHypotenuses starts
// multiplying.
struct Gaussian {
    long long real = 1;
    long long imaginary = 0;
};

Gaussian operator*(Gaussian left, Gaussian right) {
    return {left.real * right.real - left.imaginary * right.imaginary,
            left.real * right.imaginary + left.imaginary * right.real};
}

// The largest whole number whose cube is at most value.
std::uint64_t cubeRoot(std::uint64_t value) {
    __extension__ using Wide = unsigned __int128;
    // The floating-point root can be off by one either way, and a large value is itself rounded as
    // a double; the two loops settle it with exact 128-bit cubes.
    auto root = static_cast<std::uint64_t>(std::cbrt(static_cast<double>(value)));
    while (root > 0 && Wide{root} * root * root > value) {
        --root;
    }
    while (Wide{root + 1} * (root + 1) * (root + 1) <= value) {
        ++root;
    }
    return root;
}

} // namespace

// Builds x + yi prime by prime. For 65 = 5 · 13 it starts from 2 + i, then multiplies by 3 + 2i
// and 3 - 2i to get 4 + 7i and 8 - i: the pairs (7, 4) and (8, 1).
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
                // The same choice is used for all the powers of a prime: mixing it with its
                // conjugate would bring in their product p, a common factor of x and y.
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
        // Products come out with either sign and either part larger, so the signs are dropped and
        // the parts sorted to give x > y.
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

// An odd value can only be a and a multiple of 4 only b, so at most one of the two blocks runs; a
// value 2 more than a multiple of 4 gives no leg, as one of x and y is even in 2xy.
void addLegs(std::uint64_t value, const Factors& factors, Solutions& oddLegs, Solutions& evenLegs) {
    if (value % 2 == 1) {
        // d < (d + e) / 2 = x.
        const std::vector<std::uint64_t> divisors =
            unitaryDivisorsOf(factors, oddLegs.largestCandidate());
        for (const std::uint64_t d : divisors) {
            const std::uint64_t e = value / d;
            // A split turns up twice, as (d, e) and (e, d), and only d < e gives y >= 1. For 15, 1
            // × 15 gives (8, 7) and 3 × 5 gives (4, 1); for 1, d = e and nothing is found.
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
            // Drops the mirrored half of the splits: for 60, xy = 30 keeps y = 1, 2, 3, 5 with x =
            // 30, 15, 10, 6.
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
                              translatable("Working", "perimeter 2x(x + y) = %1: x(x + y) = %2, "
                                                      "where x divides %2 and x < x + y < 2x, so "
                                                      "x = %3 and y = %4: %5"),
                              {text(value), text(half), text(x), text(sum - x), std::move(triple)}};
            });
        }
    }
}

// Fixes y, then searches for the one x that can complete the area. For 60 the cap on y is 3: y = 1
// leaves 60, met by x = 4 (4 · 3 · 5), while y = 3 leaves 20, less than the 28 of the smallest x,
// 4.
void addAreas(std::uint64_t value, const Factors& factors, Solutions& found) {
    __extension__ using Wide = unsigned __int128;
    for (const std::uint64_t y : unitaryDivisorsOf(factors, cubeRoot(value / 2))) {
        const std::uint64_t rest = value / y;
        // Needs x > y, as the subtraction is unsigned; the search below starts at y + 1 and keeps
        // to that.
        const auto restOf = [y](Wide x) { return x * (x - y) * (x + y); };
        if (restOf(Wide{y} + 1) > rest) {
            continue;
        }
        // (x - y)³ <= x(x - y)(x + y), so x lies within the cube root of rest above y.
        std::uint64_t low = y + 1;
        std::uint64_t high = y + 1;
        // Doubles the distance from y until the product reaches rest, so that the answer, if there
        // is one, lies between low and high. With y = 1 and rest 60, high goes 2, 3, 5.
        while (restOf(high) < rest) {
            high = y + 2 * (high - y);
        }
        // Narrows to the smallest x whose product is at least rest; it is a solution only if the
        // product is exactly rest, which is tested afterwards.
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

// Both orders of a split are kept, since y and x - y play different parts. For 6, y = 2 gives (5,
// 2) and y = 6 gives (7, 6), while y = 1 and y = 3 leave an even x - y and are rejected by add.
// The cap bounds y alone; x can still pass MaxX, which add handles.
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

} // namespace velmora::measure_rules

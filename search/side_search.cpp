#include "search/side_search.h"

#include "search/page_run.h"
#include "search/whole_number.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

namespace velmora {

namespace {

// The legs of a primitive triple: coprime and of opposite parity.
bool isPrimitiveGenerator(std::uint64_t x, std::uint64_t y) {
    return y >= 1 && y < x && (x + y) % 2 == 1 && std::gcd(x, y) == 1;
}

class Collector {
public:
    void add(std::uint64_t x, std::uint64_t y) {
        if (!isPrimitiveGenerator(x, y)) {
            return;
        }
        if (x > MaxX) {
            ++matches_.beyondRange;
            return;
        }
        matches_.rows.push_back(
            tripleOf({static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)}));
    }

    SideMatches take() {
        std::sort(matches_.rows.begin(), matches_.rows.end(),
                  [](const TripleRow& left, const TripleRow& right) {
                      return left.x != right.x ? left.x < right.x : left.y < right.y;
                  });
        return std::move(matches_);
    }

private:
    SideMatches matches_;
};

} // namespace

std::uint64_t squareRoot(std::uint64_t value) {
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(value)));
    while (root * root > value) {
        --root;
    }
    while ((root + 1) * (root + 1) <= value) {
        ++root;
    }
    return root;
}

SideMatches triplesWithSide(std::uint32_t side) {
    Collector found;
    const std::uint64_t n = side;
    // a = (x - y)(x + y) = d * e with d < e, both odd.
    if (n % 2 == 1) {
        for (std::uint64_t d = 1; d * d < n; d += 2) {
            if (n % d == 0) {
                const std::uint64_t e = n / d;
                found.add((d + e) / 2, (e - d) / 2);
            }
        }
    }
    // b = 2xy: xy = n / 2 with y < x.
    if (n % 4 == 0) {
        const std::uint64_t product = n / 2;
        for (std::uint64_t y = 1; y * y < product; ++y) {
            if (product % y == 0) {
                found.add(product / y, y);
            }
        }
    }
    // c = x² + y² with y < x, so y² < n / 2.
    for (std::uint64_t y = 1; 2 * y * y < n; ++y) {
        const std::uint64_t x = squareRoot(n - y * y);
        if (x * x + y * y == n) {
            found.add(x, y);
        }
    }
    return found.take();
}

MultipleMatches triplesWithSideAndMultiples(std::uint32_t side) {
    std::vector<std::uint32_t> divisors;
    std::vector<std::uint32_t> largeDivisors;
    for (std::uint32_t divisor = 1; divisor <= side / divisor; ++divisor) {
        if (side % divisor == 0) {
            divisors.push_back(divisor);
            if (divisor != side / divisor) {
                largeDivisors.push_back(side / divisor);
            }
        }
    }
    divisors.insert(divisors.end(), largeDivisors.rbegin(), largeDivisors.rend());

    MultipleMatches found;
    for (const std::uint32_t factor : divisors) {
        const SideMatches primitive = triplesWithSide(side / factor);
        for (const TripleRow& row : primitive.rows) {
            found.matches.push_back({factor, row});
        }
        found.beyondRange += primitive.beyondRange;
    }
    return found;
}

Expected<std::uint32_t> readSide(std::string_view text) {
    if (const auto side = wholeNumber<std::uint64_t>(text);
        side && *side >= 1 && *side <= LargestSide) {
        return static_cast<std::uint32_t>(*side);
    }
    return Failure{"a number from 1 to " + std::to_string(LargestSide) +
                   ", the largest side of a triple with x up to " + std::to_string(MaxX)};
}

} // namespace velmora

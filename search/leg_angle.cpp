#include "search/leg_angle.h"

#include <numbers>

namespace velmora {

namespace {

// atan(u) = u + u z P(z) / Q(z) with z = u², for |u| <= 0.66: the rational function of Moshier's
// Cephes library, within about one unit in the last place. Q's leading coefficient is 1.
constexpr double P0 = -8.750608600031904122785e-1;
constexpr double P1 = -1.615753718733365076637e1;
constexpr double P2 = -7.500855792314704667340e1;
constexpr double P3 = -1.228866684490136173410e2;
constexpr double P4 = -6.485021904942025371773e1;
constexpr double Q0 = 2.485846490142306297962e1;
constexpr double Q1 = 1.650270098316988542046e2;
constexpr double Q2 = 4.328810604912902668951e2;
constexpr double Q3 = 4.853903996359136964868e2;
constexpr double Q4 = 1.945506571482613964425e2;

// tan(pi/8): atan(t) = pi/8 + atan((t - c) / (1 + t c)) brings every t = y / x between 0 and 1 to
// an argument between -c and c, where the rational function holds, with no branch.
constexpr double TanPiOver8 = std::numbers::sqrt2 - 1.0;

// pi/2 - 2 atan(y / x) for 0 < y < x: arithmetic alone, so that a loop of it runs in vector
// registers.
inline double angleOf(double x, double y) {
    const double u = (y - TanPiOver8 * x) / (x + TanPiOver8 * y);
    const double z = u * u;
    const double p = (((P0 * z + P1) * z + P2) * z + P3) * z + P4;
    const double q = ((((z + Q0) * z + Q1) * z + Q2) * z + Q3) * z + Q4;
    const double halfOfB = std::numbers::pi / 8 + (u + u * z * p / q);
    return std::numbers::pi / 2 - 2.0 * halfOfB;
}

} // namespace

double angleOppositeA(std::uint32_t x, std::uint32_t y) {
    return angleOf(static_cast<double>(x), static_cast<double>(y));
}

void anglesOppositeA(std::uint32_t x, std::uint32_t firstY, std::span<double> angles) {
    const auto wholeX = static_cast<double>(x);
    const auto startY = static_cast<double>(firstY);
    // A signed 32-bit count, which vector registers convert to doubles (a y below 2^31 is exact).
    const auto count = static_cast<std::int32_t>(angles.size());
    double* const out = angles.data();
    for (std::int32_t step = 0; step < count; ++step) {
        out[step] = angleOf(wholeX, startY + 2.0 * step);
    }
}

} // namespace velmora

#pragma once

#include "text/translatable.h"

// How large the window is drawn: a percentage of its designed size. Plain C++: the keys, the
// command line and the saved setting all go through these.

#include <algorithm>
#include <array>
#include <string>

namespace velmora::zoom {

// Below 100 % for the 1280 x 720 and 1024 x 768 screens of many projectors, which the designed
// window does not fit, and down to a third for a phone's page (390 pixels across hold 45 %).
inline constexpr int Smallest = 33;
// The designed size: where the window starts, and where Ctrl+0 goes back to.
inline constexpr int ActualSize = 100;
inline constexpr int Largest = 300;
// Where Ctrl+Plus and Ctrl+Minus stop, smallest first.
inline constexpr std::array<int, 12> Steps{33, 50, 67, 75, 90, 100, 125, 150, 175, 200, 250, 300};

[[nodiscard]] constexpr bool isValid(int percent) {
    return percent >= Smallest && percent <= Largest;
}

// The next step above percent, or Largest.
[[nodiscard]] constexpr int larger(int percent) {
    const auto* next = std::upper_bound(Steps.begin(), Steps.end(), percent);
    return next == Steps.end() ? Largest : *next;
}

// The next step below percent, or Smallest.
[[nodiscard]] constexpr int smaller(int percent) {
    const auto* next = std::lower_bound(Steps.begin(), Steps.end(), percent);
    return next == Steps.begin() ? Smallest : *(next - 1);
}

// A length of the designed layout at percent, rounded to whole pixels.
[[nodiscard]] constexpr int scaled(int length, int percent) {
    const long long product = static_cast<long long>(length) * percent;
    return static_cast<int>((product >= 0 ? product + 50 : product - 50) / 100);
}

struct Size {
    int width;
    int height;
};

// Whether a window of designed size at percent fits into available.
[[nodiscard]] constexpr bool fits(int percent, Size designed, Size available) {
    return scaled(designed.width, percent) <= available.width &&
           scaled(designed.height, percent) <= available.height;
}

// The largest zoom up to wanted at which a window of designed size fits into available: wanted
// itself when it fits, else the largest step that does, never less than Smallest.
[[nodiscard]] constexpr int fitting(int wanted, Size designed, Size available) {
    wanted = std::clamp(wanted, Smallest, Largest);
    if (fits(wanted, designed, available)) {
        return wanted;
    }
    for (auto step = Steps.rbegin(); step != Steps.rend(); ++step) {
        if (*step < wanted && fits(*step, designed, available)) {
            return *step;
        }
    }
    return Smallest;
}

// The largest zoom, to the percent and not only a step, at which a window of designed size fits
// into available: for a screen given wholly to the window, as when presenting. Within Smallest
// and Largest.
[[nodiscard]] constexpr int filling(Size designed, Size available) {
    const long long byWidth = 100LL * available.width / designed.width;
    const long long byHeight = 100LL * available.height / designed.height;
    int percent =
        static_cast<int>(std::clamp<long long>(std::min(byWidth, byHeight), Smallest, Largest));
    // Sizes are rounded to whole pixels, so a percent or two more may still fit.
    while (percent < Largest && fits(percent + 1, designed, available)) {
        ++percent;
    }
    return percent;
}

// The zoom a pinch gives: the zoom it started at, grown or shrunk as the fingers' distance from
// each other, to the percent, within Smallest and Largest. Distances of fingers that have not
// spread yet (zero or less) leave the zoom as it started.
[[nodiscard]] constexpr int pinched(int startPercent, double startDistance, double distance) {
    if (startDistance <= 0 || distance <= 0) {
        return startPercent;
    }
    const double percent = startPercent * distance / startDistance;
    return percent >= Largest    ? Largest
           : percent <= Smallest ? Smallest
                                 : static_cast<int>(percent + 0.5);
}

// Why the window opens at `used` (what fitting gave) when `wanted` was asked for: one line for
// standard error.
[[nodiscard]] inline Phrase fittedNote(int wanted, int used, Size designed, Size available) {
    return Phrase{"Messages",
                  fits(used, designed, available)
                      ? translatable("Messages", "the window opens at %1 % instead of %2 %, the "
                                                 "largest zoom at which it fits the screen's free "
                                                 "area of %3 x %4 pixels")
                      : translatable("Messages", "the window opens at %1 % instead of %2 %, its "
                                                 "smallest zoom, and is still larger than the "
                                                 "screen's free area of %3 x %4 pixels"),
                  {std::to_string(used), std::to_string(wanted), std::to_string(available.width),
                   std::to_string(available.height)}};
}

} // namespace velmora::zoom

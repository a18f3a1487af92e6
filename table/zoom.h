#pragma once

// How large the window is drawn: a percentage of its designed size. Plain C++: the keys, the
// command line and the saved setting all go through these.

#include <algorithm>
#include <array>

namespace velmora::zoom {

inline constexpr int Smallest = 100;
inline constexpr int Largest = 300;
// Where Ctrl+Plus and Ctrl+Minus stop, smallest first.
inline constexpr std::array<int, 7> Steps{100, 125, 150, 175, 200, 250, 300};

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

// The largest zoom up to wanted at which a window of designed size fits into available: wanted
// itself when it fits, else the largest step that does, never less than Smallest.
[[nodiscard]] constexpr int fitting(int wanted, Size designed, Size available) {
    const auto fits = [&](int percent) {
        return scaled(designed.width, percent) <= available.width &&
               scaled(designed.height, percent) <= available.height;
    };
    wanted = std::clamp(wanted, Smallest, Largest);
    if (fits(wanted)) {
        return wanted;
    }
    for (auto step = Steps.rbegin(); step != Steps.rend(); ++step) {
        if (*step < wanted && fits(*step)) {
            return *step;
        }
    }
    return Smallest;
}

} // namespace velmora::zoom

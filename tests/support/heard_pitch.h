#pragma once

#include "presentation/tones.h"

#include <cstdint>
#include <span>
#include <vector>

namespace velmora::testing {

// The pitch of samples in hertz, as a tuner hears it: from the times the wave rises through zero.
inline double pitchIn(std::span<const std::int16_t> samples) {
    std::vector<double> rises;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        if (samples[index - 1] < 0 && samples[index] >= 0) {
            rises.push_back(static_cast<double>(index));
        }
    }
    if (rises.size() < 2) {
        return 0;
    }
    return (static_cast<double>(rises.size()) - 1) * tones::SampleRate /
           (rises.back() - rises.front());
}

} // namespace velmora::testing

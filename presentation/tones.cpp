#include "presentation/tones.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::tones {

namespace {

constexpr int FadeMilliseconds = 5;
constexpr int LongestSweepMilliseconds = 2'500;
constexpr int SweepNoteMilliseconds = 120;

std::size_t samplesIn(double milliseconds) {
    return static_cast<std::size_t>(std::lround(milliseconds * SampleRate / 1000.0));
}

// Writes pitch from a phase on for count samples, returning the phase reached.
double addWave(Samples& samples, double pitch, std::size_t count, double phase) {
    const double step = 2 * std::numbers::pi * pitch / SampleRate;
    for (std::size_t index = 0; index < count; ++index) {
        samples.push_back(
            static_cast<std::int16_t>(std::lround(Loudness * 32'767 * std::sin(phase))));
        phase = std::fmod(phase + step, 2 * std::numbers::pi);
    }
    return phase;
}

// Fades both ends in and out along half a cosine.
void fadeEnds(Samples& samples) {
    const std::size_t fade = std::min(samplesIn(FadeMilliseconds), samples.size() / 2);
    for (std::size_t index = 0; index < fade; ++index) {
        const double gain = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(index) /
                                                 static_cast<double>(fade));
        const auto faded = [gain](std::int16_t sample) {
            return static_cast<std::int16_t>(std::lround(sample * gain));
        };
        samples[index] = faded(samples[index]);
        samples[samples.size() - 1 - index] = faded(samples[samples.size() - 1 - index]);
    }
}

} // namespace

double pitchOfHeight(double height, double top) {
    const double part = top > 0 ? std::clamp(height / top, 0.0, 1.0) : 0.0;
    return LowestPitch * std::pow(HighestPitch / LowestPitch, part);
}

double pitchOfDepth(int depth) {
    return std::max(LowestPitch, HighestPitch / 2 * std::pow(2.0, -2.0 * depth / 12.0));
}

Samples toneOf(double pitch, int milliseconds) {
    Samples samples;
    samples.reserve(samplesIn(milliseconds));
    addWave(samples, pitch, samplesIn(milliseconds), 0);
    fadeEnds(samples);
    return samples;
}

Samples sweepOf(std::span<const double> pitches) {
    Samples samples;
    if (pitches.empty()) {
        return samples;
    }
    const double total = std::min<double>(
        LongestSweepMilliseconds, SweepNoteMilliseconds * static_cast<double>(pitches.size()));
    const double each = total / static_cast<double>(pitches.size());
    samples.reserve(samplesIn(total));
    double phase = 0;
    for (std::size_t index = 0; index < pitches.size(); ++index) {
        // Counted from the sweep's start, so that short notes do not lose time to rounding.
        const std::size_t end = samplesIn(each * static_cast<double>(index + 1));
        phase = addWave(samples, pitches[index], end - samples.size(), phase);
    }
    fadeEnds(samples);
    return samples;
}

std::vector<std::uint8_t> waveFile(std::span<const std::int16_t> samples) {
    std::vector<std::uint8_t> bytes;
    const auto add = [&bytes](std::uint32_t value, int count) {
        for (int byte = 0; byte < count; ++byte) {
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
        }
    };
    const auto addText = [&bytes](const char(&text)[5]) {
        bytes.insert(bytes.end(), text, text + 4);
    };
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    addText("RIFF");
    add(36 + dataSize, 4);
    addText("WAVE");
    addText("fmt ");
    add(16, 4);             // the format's size
    add(1, 2);              // PCM
    add(1, 2);              // one channel
    add(SampleRate, 4);     // samples a second
    add(SampleRate * 2, 4); // bytes a second
    add(2, 2);              // bytes a sample
    add(16, 2);             // bits a sample
    addText("data");
    add(dataSize, 4);
    for (const std::int16_t sample : samples) {
        add(static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
}

} // namespace velmora::tones

#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Short tones for hearing the pictures: a pitch for a height or a depth, and the samples to play
// (mono, 16 bit), made here in plain C++ so that a test reads their frequencies without a sound
// card and every platform plays the same sound.
namespace velmora::tones {

inline constexpr int SampleRate = 22'050;
// A quarter of full scale, and short, so that a screen reader's speech stays clear over it.
inline constexpr double Loudness = 0.25;
inline constexpr int StepMilliseconds = 90;

using Samples = std::vector<std::int16_t>;

// Lowest and highest pitches in hertz: three octaves, from A3 to A6.
inline constexpr double LowestPitch = 220;
inline constexpr double HighestPitch = 1'760;
// Below every height's pitch: a step that found nothing that way.
inline constexpr double EndPitch = 110;

// The pitch of a height from 0 to top: the lowest at 0 rising evenly in octaves to the highest at
// top, so that a curve's rise is heard as its rise in pitch.
[[nodiscard]] double pitchOfHeight(double height, double top);

// The pitch of a depth in a tree: the highest at its root, a whole tone lower for each level
// down, no lower than the lowest.
[[nodiscard]] double pitchOfDepth(int depth);

// A tone of one pitch, faded in and out over a few milliseconds so that it does not click.
[[nodiscard]] Samples toneOf(double pitch, int milliseconds = StepMilliseconds);

// The pitches one after another without a break, the wave running on from one to the next: a
// sweep, at most about two and a half seconds long whatever the count.
[[nodiscard]] Samples sweepOf(std::span<const double> pitches);

// The samples as a WAV file's bytes (RIFF, PCM, mono, 16 bit at SampleRate), as a platform's
// sound plays a file from memory.
[[nodiscard]] std::vector<std::uint8_t> waveFile(std::span<const std::int16_t> samples);

} // namespace velmora::tones

// The walk through the Plot by the keys and the tones it is heard by: along a family in order of
// a, to the next family at the nearest a, and each tone's pitch read back from its samples.

#include "presentation/plot_walk.h"
#include "presentation/tones.h"
#include "search/leg_bound.h"
#include "tests/support/case_name.h"
#include "tests/support/heard_pitch.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace velmora::testing {
namespace {

using plot::Family;
using plot::Step;

std::size_t indexOf(const std::vector<TriplePoint>& points, GeneratorPair pair) {
    const auto found = std::ranges::find(points, pair, &TriplePoint::pair);
    EXPECT_NE(found, points.end()) << pair.x << ", " << pair.y;
    return static_cast<std::size_t>(found - points.begin());
}

std::optional<GeneratorPair> pairAt(const std::vector<TriplePoint>& points,
                                    std::optional<std::size_t> index) {
    if (!index) {
        return std::nullopt;
    }
    return points[*index].pair;
}

struct WalkCase {
    const char* name;
    Family family;
    GeneratorPair from;
    bool toFamily; // a step to the next family, else along the family
    Step step;
    std::optional<GeneratorPair> to;
};

class PlotWalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(PlotWalkTest, StepsToTheExpectedTriple) {
    const WalkCase& walk = GetParam();
    const std::vector<TriplePoint> points = triplesWithLegsUpTo(100);
    const std::size_t from = indexOf(points, walk.from);
    const std::optional<std::size_t> to =
        walk.toFamily ? plot::stepToFamily(points, walk.family, from, walk.step)
                      : plot::stepAlongFamily(points, walk.family, from, walk.step);
    EXPECT_EQ(pairAt(points, to), walk.to);
}

// Legs up to 100. y = 2: (3, 2) a = 5, (5, 2) a = 21, (7, 2) a = 45, (9, 2) a = 77.
// y = 1: (2, 1) a = 3, (4, 1) 15, (6, 1) 35; y = 3: (4, 3) 7, (8, 3) 55, (10, 3) 91.
// x = 7: (7, 6) a = 13, (7, 4) 33, (7, 2) 45.
INSTANTIATE_TEST_SUITE_P(
    Steps, PlotWalkTest,
    ::testing::Values(
        WalkCase{"y_on_to_the_next_a", Family::SameY, {5, 2}, false, Step::On, GeneratorPair{7, 2}},
        WalkCase{"y_back", Family::SameY, {5, 2}, false, Step::Back, GeneratorPair{3, 2}},
        WalkCase{
            "y_first_has_nothing_before", Family::SameY, {3, 2}, false, Step::Back, std::nullopt},
        WalkCase{"y_last_within_the_bound", Family::SameY, {9, 2}, false, Step::On, std::nullopt},
        WalkCase{
            "x_on_goes_down_in_y", Family::SameX, {7, 6}, false, Step::On, GeneratorPair{7, 4}},
        WalkCase{"x_back_from_the_largest_a",
                 Family::SameX,
                 {7, 2},
                 false,
                 Step::Back,
                 GeneratorPair{7, 4}},
        WalkCase{"up_a_family_at_the_nearest_a",
                 Family::SameY,
                 {7, 2},
                 true,
                 Step::On,
                 GeneratorPair{8, 3}},
        WalkCase{"down_a_family_at_the_nearest_a",
                 Family::SameY,
                 {7, 2},
                 true,
                 Step::Back,
                 GeneratorPair{6, 1}},
        WalkCase{"nothing_below_the_first_family",
                 Family::SameY,
                 {4, 1},
                 true,
                 Step::Back,
                 std::nullopt},
        WalkCase{
            "x_families_skip_none", Family::SameX, {7, 4}, true, Step::Back, GeneratorPair{6, 1}}),
    CaseName{});

TEST(PlotWalkTest, AFamilyInOrderRunsAlongItsParabola) {
    const std::vector<TriplePoint> points = triplesWithLegsUpTo(100);
    std::vector<GeneratorPair> pairs;
    for (const std::size_t index :
         plot::familyInOrder(points, Family::SameX, indexOf(points, {7, 2}))) {
        pairs.push_back(points[index].pair);
    }
    EXPECT_EQ(pairs, (std::vector<GeneratorPair>{{7, 6}, {7, 4}, {7, 2}}));
}

TEST(TonesTest, ATonePlaysItsPitchForItsTimeAndStartsAndEndsSilent) {
    for (const double pitch : {tones::LowestPitch, 440.0, 1'000.0, tones::HighestPitch}) {
        const tones::Samples tone = tones::toneOf(pitch);
        EXPECT_NEAR(pitchIn(tone), pitch, pitch * 0.02) << pitch;
        EXPECT_NEAR(static_cast<double>(tone.size()),
                    tones::SampleRate * tones::StepMilliseconds / 1000.0, 1);
        // No click: the wave starts and ends at rest, and never clips.
        EXPECT_EQ(tone.front(), 0);
        EXPECT_LE(std::abs(tone.back()), 300);
        const auto loudest = std::ranges::max(tone, {}, [](std::int16_t s) { return std::abs(s); });
        EXPECT_LE(std::abs(loudest), 32'767 * tones::Loudness + 1);
    }
}

TEST(TonesTest, HeightsRiseEvenlyInOctavesAndDepthsFallAWholeTone) {
    EXPECT_DOUBLE_EQ(tones::pitchOfHeight(0, 2'000), tones::LowestPitch);
    EXPECT_NEAR(tones::pitchOfHeight(2'000, 2'000), tones::HighestPitch, 1e-9);
    EXPECT_NEAR(tones::pitchOfHeight(1'000, 2'000), 2 * 2 * 110 * std::pow(2.0, 0.5), 1e-6);
    // A height past the top (a mirrored point's a) stays at the top, a bound of 0 at the bottom.
    EXPECT_NEAR(tones::pitchOfHeight(5'000, 2'000), tones::HighestPitch, 1e-9);
    EXPECT_DOUBLE_EQ(tones::pitchOfHeight(3, 0), tones::LowestPitch);
    EXPECT_DOUBLE_EQ(tones::pitchOfDepth(0), 880);
    EXPECT_NEAR(tones::pitchOfDepth(1) / tones::pitchOfDepth(0), std::pow(2.0, -2.0 / 12), 1e-12);
    EXPECT_DOUBLE_EQ(tones::pitchOfDepth(400), tones::LowestPitch);
}

TEST(TonesTest, ASweepPlaysEachPitchInTurnAndStaysShort) {
    const std::vector<double> pitches = {300, 600, 1'200};
    const tones::Samples sweep = tones::sweepOf(pitches);
    const std::size_t third = sweep.size() / 3;
    for (std::size_t note = 0; note < pitches.size(); ++note) {
        const std::span<const std::int16_t> part(sweep.data() + note * third, third);
        EXPECT_NEAR(pitchIn(part), pitches[note], pitches[note] * 0.05) << note;
    }
    const std::vector<double> many(5'000, 440.0);
    EXPECT_LE(tones::sweepOf(many).size(), static_cast<std::size_t>(tones::SampleRate * 2.5) + 1);
    EXPECT_TRUE(tones::sweepOf({}).empty());
}

} // namespace
} // namespace velmora::testing

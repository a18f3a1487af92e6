// The zoom's arithmetic: the keys' steps, lengths at a zoom, and the largest zoom a screen fits.

#include "presentation/zoom.h"
#include "tests/support/case_name.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

struct StepCase {
    const char* name;
    int percent;
    // At an end the key leaves the zoom where it is, so 300 stays 300, and 33 stays 33 for the
    // other key. A zoom between two steps goes to its neighbour on that side: 160 goes to 175 or
    // back to 150.
    int larger;  // Ctrl+Plus
    int smaller; // Ctrl+Minus
};

class ZoomStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(ZoomStepTest, KeysGoToTheNextStepAndStopAtTheEnds) {
    const StepCase& c = GetParam();
    EXPECT_EQ(zoom::larger(c.percent), c.larger);
    EXPECT_EQ(zoom::smaller(c.percent), c.smaller);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Steps, ZoomStepTest, ::testing::Values(
    StepCase{"smallest", 33, 50, 33},
    StepCase{"a_phone_between_steps", 45, 50, 33},
    StepCase{"the_projectors_step", 75, 90, 67},
    StepCase{"below_actual_size", 90, 100, 75},
    StepCase{"actual_size", 100, 125, 90},
    StepCase{"a_step", 150, 175, 125},
    StepCase{"between_steps", 160, 175, 150},
    StepCase{"the_last_gap", 200, 250, 175},
    StepCase{"largest", 300, 300, 250}),
    CaseName{});
// clang-format on

struct LengthCase {
    const char* name;
    int length;
    int percent;
    int scaled;
};

class ZoomLengthTest : public ::testing::TestWithParam<LengthCase> {};

// Halves go away from zero on both sides: 851 at 150 % is 1276.5 and gives 1277, -19 is -28.5 and
// gives -29. Adding a half and cutting off the fraction would give -28, so negative lengths need
// their own care.
TEST_P(ZoomLengthTest, RoundsHalvesAwayFromZero) {
    const LengthCase& c = GetParam();
    EXPECT_EQ(zoom::scaled(c.length, c.percent), c.scaled);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lengths, ZoomLengthTest, ::testing::Values(
    LengthCase{"unchanged_at_100", 851, 100, 851},
    LengthCase{"three_quarters_down", 851, 75, 638},
    LengthCase{"nine_tenths_up", 713, 90, 642},
    LengthCase{"half_up", 851, 150, 1277},
    LengthCase{"quarter_down", 713, 125, 891},
    LengthCase{"three_quarters_up", 713, 175, 1248},
    LengthCase{"negative_half_away_from_zero", -19, 150, -29},
    LengthCase{"negative_quarter_toward_zero", -5, 125, -6},
    LengthCase{"zero", 0, 300, 0}),
    CaseName{});
// clang-format on

struct FitCase {
    const char* name;
    int wanted;
    zoom::Size available;
    int fitting;
};

class ZoomFitTest : public ::testing::TestWithParam<FitCase> {};

// A wanted zoom that fits is kept even between steps, as 160 is. Otherwise the largest step that
// fits is taken: on 1920 x 1040, 150 % needs 1277 x 1070 and is too tall, so 125 % is used. 400
// ends at 250 because even 300 % needs a height of 2139, more than 2100. If nothing fits, the
// result is 33.
TEST_P(ZoomFitTest, TakesTheLargestStepThatFits) {
    const FitCase& c = GetParam();
    EXPECT_EQ(zoom::fitting(c.wanted, {851, 713}, c.available), c.fitting);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, ZoomFitTest, ::testing::Values(
    FitCase{"fits_as_wanted", 200, {3840, 2100}, 200},
    FitCase{"between_steps_fits_as_wanted", 160, {3840, 2100}, 160},
    FitCase{"full_HD_takes_125", 200, {1920, 1040}, 125},
    FitCase{"exactly_the_size", 150, {1277, 1070}, 150},
    FitCase{"one_pixel_short", 150, {1277, 1069}, 125},
    FitCase{"projector_1280_by_720_takes_90", 100, {1280, 660}, 90},
    FitCase{"projector_1024_by_768_takes_90", 200, {1024, 700}, 90},
    FitCase{"an_800_by_600_screen_takes_75", 150, {800, 560}, 75},
    FitCase{"a_600_by_400_screen_takes_50", 150, {600, 400}, 50},
    FitCase{"a_phone_turned_sideways_takes_33", 100, {844, 326}, 33},
    FitCase{"too_small_a_screen_still_33", 150, {200, 200}, 33},
    FitCase{"above_the_range_is_clamped", 400, {3840, 2100}, 250},
    FitCase{"below_the_range_is_clamped", 20, {3840, 2100}, 33}),
    CaseName{});
// clang-format on

struct FillCase {
    const char* name;
    zoom::Size screen;
    int filling;
};

class ZoomFillTest : public ::testing::TestWithParam<FillCase> {};

// Any whole percent may result here, not just the keys' steps. The test is on the rounded size:
// 720 / 713 is just under 101 %, yet 713 at 101 % is 720.13, which rounds to 720 and fits.
TEST_P(ZoomFillTest, TakesTheLargestPercentThatFits) {
    const FillCase& c = GetParam();
    const zoom::Size designed{851, 713};
    const int percent = zoom::filling(designed, c.screen);
    EXPECT_EQ(percent, c.filling);
    // At the limits neither check need hold: 33 % of the window is still larger than 200 x 200,
    // and on 3840 x 2160 even 301 % would fit.
    if (percent > zoom::Smallest && percent < zoom::Largest) {
        EXPECT_TRUE(zoom::fits(percent, designed, c.screen));
        EXPECT_FALSE(zoom::fits(percent + 1, designed, c.screen));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, ZoomFillTest, ::testing::Values(
    FillCase{"projector_1280_by_720_by_height_rounded", {1280, 720}, 101},
    FillCase{"full_HD_by_height", {1920, 1080}, 151},
    FillCase{"projector_1024_by_768_by_width_and_height", {1024, 768}, 107},
    FillCase{"tall_screen_by_width", {1080, 1920}, 126},
    FillCase{"exactly_twice_the_size", {1702, 1426}, 200},
    FillCase{"one_pixel_short_of_twice", {1701, 1426}, 199},
    FillCase{"4K_clamped_to_the_largest", {3840, 2160}, 300},
    FillCase{"a_phone_by_width", {390, 780}, 45},
    FillCase{"a_phone_turned_sideways_by_height", {844, 326}, 45},
    FillCase{"too_small_a_screen_still_33", {200, 200}, 33}),
    CaseName{});
// clang-format on

struct PinchCase {
    const char* name;
    int start;
    double startDistance;
    double distance;
    int pinched;
};

class ZoomPinchTest : public ::testing::TestWithParam<PinchCase> {};

// The zoom is the start times the ratio of the distances: 45 × 150 / 100 = 67.5, rounded to 68.
// The result is held to the range, so 200 × 400 / 50 = 1600 gives 300. A distance of 0 at either
// end leaves the start unchanged, since the ratio would be undefined or collapse the zoom to its
// smallest.
TEST_P(ZoomPinchTest, FollowsTheFingersWithinTheRange) {
    const PinchCase& c = GetParam();
    EXPECT_EQ(zoom::pinched(c.start, c.startDistance, c.distance), c.pinched);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fingers, ZoomPinchTest, ::testing::Values(
    PinchCase{"still", 45, 100, 100, 45},
    PinchCase{"spread_to_half_again", 45, 100, 150, 68},
    PinchCase{"closed_to_half", 100, 200, 100, 50},
    PinchCase{"rounded_to_the_percent", 45, 300, 301, 45},
    PinchCase{"spread_beyond_the_largest", 200, 50, 400, 300},
    PinchCase{"closed_beyond_the_smallest", 45, 400, 10, 33},
    PinchCase{"fingers_on_one_spot", 80, 0, 120, 80},
    PinchCase{"fingers_come_together", 80, 120, 0, 80}),
    CaseName{});
// clang-format on

TEST(ZoomFittedNote, SaysWhichZoomAndWhy) {
    // The arguments are the wanted zoom, the one taken, the window's size at 100 % and the
    // screen's free area. At 90 % the window is 766 x 642 and fits.
    EXPECT_EQ(englishText(zoom::fittedNote(200, 90, {851, 713}, {1280, 660})),
              "the window opens at 90 % instead of 200 %, the largest zoom at which it fits the "
              "screen's free area of 1280 x 660 pixels");
    // At 33 % the window is still 281 x 235, so the note must not claim that it fits and gives the
    // smallest zoom as the reason.
    EXPECT_EQ(englishText(zoom::fittedNote(100, 33, {851, 713}, {200, 200})),
              "the window opens at 33 % instead of 100 %, its smallest zoom, and is still larger "
              "than the screen's free area of 200 x 200 pixels");
}

} // namespace
} // namespace velmora::testing

// The Plot's markers: every family's shape unlike every other's, filled or hollow, at a pixel
// ratio of 1 and of 2, so that a picture without colour still tells the families apart.

#include "presentation/plot_markers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace velmora::testing {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels pixelsOf(plot::MarkerShape shape, int size, bool hollow) {
    Pixels pixels;
    for (const plot::PixelOffset offset : plot::markerPixels(shape, size, hollow)) {
        pixels.insert({offset.dx, offset.dy});
    }
    return pixels;
}

class MarkerTest : public ::testing::TestWithParam<int> {};

TEST_P(MarkerTest, EveryShapeFilledOrHollowIsUnlikeEveryOther) {
    const int size = GetParam();
    std::vector<Pixels> drawn;
    for (const plot::MarkerShape shape : plot::FamilyShapes) {
        for (const bool hollow : {false, true}) {
            drawn.push_back(pixelsOf(shape, size, hollow));
        }
    }
    for (std::size_t one = 0; one < drawn.size(); ++one) {
        for (std::size_t other = one + 1; other < drawn.size(); ++other) {
            EXPECT_NE(drawn[one], drawn[other]) << one << " and " << other;
        }
    }
}

TEST_P(MarkerTest, AHollowMarkerIsItsShapesOutlineAndStaysInItsSquare) {
    const int size = GetParam();
    for (const plot::MarkerShape shape : plot::FamilyShapes) {
        const Pixels filled = pixelsOf(shape, size, false);
        const Pixels hollow = pixelsOf(shape, size, true);
        EXPECT_TRUE(std::includes(filled.begin(), filled.end(), hollow.begin(), hollow.end()));
        // Its inside, left out, is a line at least half the marker long, so that hollow shows.
        EXPECT_GE(filled.size() - hollow.size(), static_cast<std::size_t>(size / 2))
            << static_cast<int>(shape);
        for (const auto& [dx, dy] : filled) {
            EXPECT_LE(std::max(std::abs(dx), std::abs(dy)), size / 2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MarkerTest, ::testing::Values(9, 17));

TEST(FamilyShapeTest, TheShapesRepeatWithTheColoursFromElevenOn) {
    EXPECT_EQ(plot::familyShape(1), plot::MarkerShape::Disc);
    EXPECT_EQ(plot::familyShape(10), plot::FamilyShapes.back());
    EXPECT_EQ(plot::familyShape(11), plot::familyShape(1));
    EXPECT_EQ(plot::familyShape(23), plot::familyShape(3));
}

} // namespace
} // namespace velmora::testing

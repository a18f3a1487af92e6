// The angle's text as rows get it (their angle in double precision, with extended precision near a
// tie) against the text of the extended-precision arctangent, for every primitive pair up to the
// limit.

#include "presentation/row_text.h"
#include "search/page_run.h"
#include "search/pair_order.h"
#include "search/primitive_pair.h"

#include <cmath>
#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

TEST(AngleTextSweep, DoublePrecisionGivesTheExtendedPrecisionTextForEveryTriple) {
    long long triples = 0;
    long long mismatches = 0;
    for (GeneratorPair pair = DefaultPair; pair.x <= MaxX; pair = nextPair(pair)) {
        if (!isPrimitivePair(pair.x, pair.y)) {
            continue;
        }
        const TripleRow row = tripleOf(pair);
        const auto extended = static_cast<double>(
            std::atan(static_cast<long double>(row.a) / static_cast<long double>(row.b)));
        const std::string fast = angleText(row);
        const std::string exact = formatAngle(extended);
        if (fast != exact && mismatches++ < 5) {
            ADD_FAILURE() << "(" << pair.x << ", " << pair.y << "): " << fast << " instead of "
                          << exact;
        }
        ++triples;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(triples, 20'261'819);
}

} // namespace
} // namespace velmora::testing

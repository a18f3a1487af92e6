// A search by a measure told in words: why none is found, and how many are.

#include "presentation/measure_wording.h"
#include "search/measure_search.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

TEST(WhyNoPrimitiveTriple, NamesTheRule) {
    const auto why = [](Measure measure, std::uint64_t value) {
        const std::optional<Phrase> reason = whyNoPrimitiveTriple(measure, value);
        return reason ? englishText(*reason) : std::string();
    };
    EXPECT_EQ(why(Measure::Perimeter, 31), "a perimeter 2x(x + y) is even");
    EXPECT_EQ(why(Measure::Area, 20), "an area is a multiple of 6");
    EXPECT_EQ(why(Measure::Hypotenuse, 21),
              "a hypotenuse x\u00b2 + y\u00b2 has only prime factors of the form 4k + 1, "
              "and 21 has 3");
    EXPECT_EQ(why(Measure::Perimeter, 30), "");
}

struct SideCountCase {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores, and must be unique in the suite.
    const char* name;
    Measure measure;
    bool multiples; // multiples of primitive triples counted too
    // Triples with x up to 9999, the ones that are listed; those counted in beyond are only
    // mentioned.
    std::size_t inRange;
    long long beyond;
    std::string said; // the count line, then the line about those beyond, if any
};

class SideCountMessages : public ::testing::TestWithParam<SideCountCase> {};

// The counts go straight into the phrases without a search, so they need not be true of 65. They
// are picked for the wording: none, one and two, "has" or "have", "a side" or "an area".
TEST_P(SideCountMessages, AgreeInNumber) {
    const SideCountCase& c = GetParam();
    // The last argument tells the count line that more lie beyond. With none in range it then says
    // "with x up to 9999", since a plain "no primitive triple has" would contradict the second
    // line.
    std::string said =
        englishText(countPhrase(c.inRange, c.measure, 65, c.multiples, c.beyond > 0));
    if (c.beyond > 0) {
        said += '\n';
        said += englishText(beyondRangePhrase(c.beyond, c.measure, 65, c.multiples));
    }
    EXPECT_EQ(said, c.said);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Counts, SideCountMessages, ::testing::Values(
    SideCountCase{"none_at_all", Measure::AnySide, false, 0, 0, "no primitive triple has a side of 65"},
    SideCountCase{"none_here_one_beyond", Measure::AnySide, false, 0, 1, "no primitive triple with x up to 9999 has a side of 65\n1 more triple with a side of 65 has x above 9999 and is not listed"},
    SideCountCase{"one_here_two_beyond", Measure::AnySide, false, 1, 2, "1 triple with a side of 65\n2 more triples with a side of 65 have x above 9999 and are not listed"},
    SideCountCase{"two_here", Measure::AnySide, false, 2, 0, "2 triples with a side of 65"},
    SideCountCase{"multiples_none_at_all", Measure::AnySide, true, 0, 0, "no triple has a side of 65"},
    SideCountCase{"multiples_none_here_one_beyond", Measure::AnySide, true, 0, 1, "no multiple of a primitive triple with x up to 9999 has a side of 65\n1 more triple with a side of 65 is a multiple of a triple with x above 9999 and not listed"},
    SideCountCase{"multiples_one_here_two_beyond", Measure::AnySide, true, 1, 2, "1 triple with a side of 65, multiples of primitive ones included\n2 more triples with a side of 65 are multiples of triples with x above 9999 and not listed"},
    SideCountCase{"area_one_beyond", Measure::Area, false, 0, 1, "no primitive triple with x up to 9999 has an area of 65\n1 more triple with an area of 65 has x above 9999 and is not listed"},
    SideCountCase{"perimeter_multiples_two_here", Measure::Perimeter, true, 2, 0, "2 triples with a perimeter of 65, multiples of primitive ones included"}),
    [](const auto& parameter) { return std::string(parameter.param.name); });
// clang-format on

// A count with no triple and a rule that says why: the reason follows the count.
TEST(SummaryLines, GiveTheReasonForNone) {
    // Here a real search supplies the counts. The reason joins the count after a colon, in one
    // line, and no line about triples beyond the range follows.
    const MeasureMatches found = triplesWithMeasure(Measure::Perimeter, 31, false);
    EXPECT_EQ(englishTexts(summaryLines(Measure::Perimeter, 31, false, found)),
              std::vector<std::string>{
                  "no primitive triple has a perimeter of 31: a perimeter 2x(x + y) is even"});
}

} // namespace
} // namespace velmora::testing

// A hundred thousand GO presses with random box texts, checked against rules worked out apart
// from the program: which texts are numbers, what pairs the boxes may hold, which triples a page
// must show.

#include "presentation/row_text.h"
#include "search/messages.h"
#include "search/page_run.h"
#include "search/pair_entry.h"
#include "tests/support/primitive_pairs.h"
#include "tests/support/row_check.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// Characters a pasted text may hold: digits, signs, blanks, letters, punctuation and non-ASCII
// characters (UTF-8), each counting as one character of a box.
const std::vector<std::string>& characterPool() {
    static const std::vector<std::string> pool = [] {
        std::vector<std::string> characters;
        for (char ch = '0'; ch <= '9'; ++ch) {
            // Digits drawn more often, so that many texts are numbers.
            characters.insert(characters.end(), 4, std::string(1, ch));
        }
        for (const char* other :
             {"+",      "-",      "-",      " ",      "\t",     "a",         "Z", "x",
              "e",      ".",      ",",      "$",      "'",      "%",         "<", "&",
              "\u00b2", "\u0661", "\uff15", "\u00e9", "\u20ac", "\U0001F600"}) {
            characters.emplace_back(other);
        }
        return characters;
    }();
    return pool;
}

std::string randomBoxText(std::mt19937& random) {
    std::uniform_int_distribution<int> length(0, 4);
    std::uniform_int_distribution<std::size_t> pick(0, characterPool().size() - 1);
    std::string text;
    for (int count = length(random); count > 0; --count) {
        text += characterPool()[pick(random)];
    }
    return text;
}

// An optional sign and then one or more ASCII digits.
bool isNumberText(const std::string& text) {
    const std::size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    return text.size() > start && text.find_first_not_of("0123456789", start) == std::string::npos;
}

// The pairs from `from` on, in search order, that a page must accept: the next primitive pairs
// by the definition, up to RowCount of them or the limit.
std::vector<GeneratorPair> expectedPairs(GeneratorPair from) {
    std::vector<GeneratorPair> pairs;
    for (GeneratorPair pair = from; pair.x <= MaxX && pairs.size() < RowCount;
         pair = pair.y + 1 < pair.x ? GeneratorPair{pair.x, pair.y + 1}
                                    : GeneratorPair{pair.x + 1, 1}) {
        if (hasCoprimeLegs(pair.x, pair.y)) {
            pairs.push_back(pair);
        }
    }
    return pairs;
}

TEST(GoCampaign, RandomEntriesNeverGiveABadPairOrABadRow) {
    std::mt19937 random(20261215);
    int errors = 0;
    int corrected = 0;
    int pages = 0;
    for (int press = 0; press < 100'000; ++press) {
        const std::string xEntered = randomBoxText(random);
        const std::string yEntered = randomBoxText(random);
        const Expected<PairEntry> entry = readPair(xEntered, yEntered);
        const bool anyEmpty = xEntered.empty() || yEntered.empty();
        const std::string* badText = anyEmpty                  ? nullptr
                                     : !isNumberText(xEntered) ? &xEntered
                                     : !isNumberText(yEntered) ? &yEntered
                                                               : nullptr;
        const std::string context = "'" + xEntered + "', '" + yEntered + "'";
        if (badText != nullptr) {
            ASSERT_FALSE(entry) << "no error for " << context;
            ASSERT_EQ(entry.error(), conversionErrorText(*badText)) << context;
            ++errors;
            continue;
        }

        ASSERT_TRUE(entry) << entry.error() << " for " << context;
        const GeneratorPair pair = entry->pair;
        ASSERT_TRUE(2 <= pair.x && pair.x <= MaxX && 1 <= pair.y && pair.y < pair.x)
            << "(" << pair.x << ", " << pair.y << ") from " << context;
        if (entry->corrected) {
            ++corrected;
            continue;
        }
        const Page page = runPage(pair);
        const std::vector<GeneratorPair> wanted = expectedPairs(pair);
        ASSERT_EQ(page.rows().size(), wanted.size()) << context;
        for (std::size_t row = 0; row < wanted.size(); ++row) {
            const TripleRow& values = page.rows()[row];
            ASSERT_EQ((GeneratorPair{values.x, values.y}), wanted[row]) << context;
            const std::optional<std::string> problem = rowProblem(formatRow(values));
            ASSERT_FALSE(problem) << *problem << " for " << context;
        }
        ASSERT_TRUE(2 <= page.next.x && page.next.x <= MaxX && 1 <= page.next.y &&
                    page.next.y < page.next.x);
        ++pages;
    }
    // The draw gave every kind of outcome plenty of times.
    EXPECT_GT(errors, 10'000);
    EXPECT_GT(corrected, 1'000);
    EXPECT_GT(pages, 1'000);
}

} // namespace
} // namespace velmora::testing

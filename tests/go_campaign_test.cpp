// A hundred thousand GO presses with random box texts, checked against rules worked out apart
// from the program: which texts are numbers, what pairs the boxes may hold, which rows a table
// may show.

#include "search/commands.h"
#include "search/convert.h"
#include "search/messages.h"
#include "tests/recording_window.h"
#include "tests/row_check.h"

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

TEST(GoCampaign, RandomEntriesNeverLeaveABadPairOrABadRow) {
    std::mt19937 random(20261215);
    SearchState state;
    RecordingWindow window;
    startSearch(state, window);

    int errors = 0;
    int corrected = 0;
    int pages = 0;
    for (int press = 0; press < 100'000; ++press) {
        const std::string xEntered = randomBoxText(random);
        const std::string yEntered = randomBoxText(random);
        window.setBoxes(xEntered, yEntered);
        const std::string messageBefore = window.message;
        const auto rowsBefore = window.rows;
        const bool anyEmpty = xEntered.empty() || yEntered.empty();
        const std::string* badText = anyEmpty                  ? nullptr
                                     : !isNumberText(xEntered) ? &xEntered
                                     : !isNumberText(yEntered) ? &yEntered
                                                               : nullptr;
        try {
            nextPage(state, window);
            ASSERT_EQ(badText, nullptr)
                << "no error for '" << xEntered << "', '" << yEntered << "'";
        } catch (const NotAnIntegerError& error) {
            ASSERT_NE(badText, nullptr) << "error for '" << xEntered << "', '" << yEntered << "'";
            ASSERT_EQ(std::string(error.what()), notAnIntegerMessage(*badText));
            ASSERT_EQ(window.xBox, xEntered);
            ASSERT_EQ(window.yBox, yEntered);
            ASSERT_EQ(window.message, messageBefore);
            ASSERT_EQ(window.rows, rowsBefore);
            ++errors;
            continue;
        }

        const int x = std::stoi(window.xBox);
        const int y = std::stoi(window.yBox);
        ASSERT_TRUE(2 <= x && x <= 9999 && 1 <= y && y < x)
            << "boxes (" << window.xBox << ", " << window.yBox << ") after '" << xEntered << "', '"
            << yEntered << "'";
        if (window.message == PairCorrectedMessage) {
            ASSERT_EQ(window.rows, rowsBefore);
            ++corrected;
        } else {
            ASSERT_TRUE(window.message == PageFullMessage || window.message == LimitReachedMessage)
                << window.message;
            ++pages;
        }
        if (window.rows != rowsBefore) {
            for (const RowTexts& cells : window.rows) {
                ASSERT_EQ(rowProblem(cells), "")
                    << "after '" << xEntered << "', '" << yEntered << "'";
            }
        }
    }
    // The draw gave every kind of outcome plenty of times.
    EXPECT_GT(errors, 10'000);
    EXPECT_GT(corrected, 1'000);
    EXPECT_GT(pages, 1'000);
}

} // namespace
} // namespace velmora::testing

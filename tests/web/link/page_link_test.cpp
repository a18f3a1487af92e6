// The pair a page's link carries: read as GO reads the boxes, and nothing from anything else.

#include "search/pair_order.h"
#include "tests/support/case_name.h"
#include "web/link/page_link.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace velmora::testing {
namespace {

// Tests both directions of a page's link: pairFromPageLink and languageFromPageLink read a query
// string, and pageLinkQuery writes one. Two tables of queries fix what is read, what is corrected
// and what is ignored. A walk over the pairs then checks that a written link reads back unchanged,
// and a last check on the writer fixes its exact text.
struct LinkCase {
    const char* name;
    std::string query;
    std::optional<GeneratorPair> pair; // empty: the link is ignored
    // Whether the numbers in the link had to be changed to give pair, which holds the result after
    // the change: "5,5" expects 5,4 and true. Not compared when pair is empty.
    bool corrected = false;
};

class PageLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(PageLinkTest, ReadsTheStartPairAsGoReadsTheBoxes) {
    const LinkCase& c = GetParam();
    const std::optional<PairEntry> entry = pairFromPageLink(c.query);
    // Stops the test on a mismatch, so that inside the if below c.pair is known to hold a value
    // and can be dereferenced.
    ASSERT_EQ(entry.has_value(), c.pair.has_value());
    if (entry) {
        EXPECT_EQ(entry->pair.x, c.pair->x);
        EXPECT_EQ(entry->pair.y, c.pair->y);
        EXPECT_EQ(entry->corrected, c.corrected);
    }
}

// Serves twice: as the value of another parameter, which must be passed over to reach from, and as
// the value of from itself, which must be refused. The parentheses matter, as braces would ask for
// a list of characters.
const std::string LongJunk(100'000, 'x');

// A number out of range is corrected, but text that is no number, or one beyond 32 bits, voids the
// link: 12345 becomes 9999, while 99999999999 gives nothing. An empty x counts as too small, so
// ",3" becomes 2,1, y having to stay below x. A plus is read as a sign and not as an escaped
// blank, since a blank before the 4 is refused.
INSTANTIATE_TEST_SUITE_P(
    Queries, PageLinkTest,
    ::testing::Values(
        LinkCase{"plain", "?from=13,4", GeneratorPair{13, 4}},
        LinkCase{"without_the_question_mark", "from=13,4", GeneratorPair{13, 4}},
        LinkCase{"escaped_comma", "?from=13%2C4", GeneratorPair{13, 4}},
        LinkCase{"escaped_digits", "?from=%31%33,4", GeneratorPair{13, 4}},
        LinkCase{"among_other_parameters", "?lang=de&from=13,4&x=<b>", GeneratorPair{13, 4}},
        LinkCase{"the_first_from_counts", "?from=13,4&from=7,2", GeneratorPair{13, 4}},
        LinkCase{"after_a_long_parameter", "?junk=" + LongJunk + "&from=13,4",
                 GeneratorPair{13, 4}},
        LinkCase{"last_pair", "?from=9999,9998", GeneratorPair{9999, 9998}},
        LinkCase{"y_corrected", "?from=5,5", GeneratorPair{5, 4}, true},
        LinkCase{"both_corrected", "?from=0,0", GeneratorPair{2, 1}, true},
        LinkCase{"x_beyond_the_limit", "?from=12345,2", GeneratorPair{9999, 2}, true},
        LinkCase{"negative", "?from=-3,1", GeneratorPair{2, 1}, true},
        LinkCase{"empty_x_as_an_empty_box", "?from=,3", GeneratorPair{2, 1}, true},
        LinkCase{"empty_query", "", std::nullopt},
        LinkCase{"question_mark_alone", "?", std::nullopt},
        LinkCase{"no_from", "?lang=de", std::nullopt},
        LinkCase{"from_without_value", "?from", std::nullopt},
        LinkCase{"from_empty", "?from=", std::nullopt},
        LinkCase{"name_in_capitals", "?FROM=13,4", std::nullopt},
        LinkCase{"name_within_another", "?xfrom=13,4", std::nullopt},
        LinkCase{"no_comma", "?from=134", std::nullopt},
        LinkCase{"semicolon", "?from=13;4", std::nullopt},
        LinkCase{"three_numbers", "?from=13,4,5", std::nullopt},
        LinkCase{"blank_inside", "?from=13,%204", std::nullopt},
        LinkCase{"plus_sign", "?from=13,+4", GeneratorPair{13, 4}},
        LinkCase{"exponent", "?from=1e3,2", std::nullopt},
        LinkCase{"beyond_32_bits", "?from=99999999999,1", std::nullopt},
        LinkCase{"markup", "?from=<script>alert(1)</script>", std::nullopt},
        LinkCase{"escaped_markup", "?from=%3Cscript%3E,1", std::nullopt},
        LinkCase{"lone_percent", "?from=13,4%", std::nullopt},
        LinkCase{"bad_escape", "?from=%zz,1", std::nullopt},
        LinkCase{"escaped_nul", "?from=13%00,4", std::nullopt},
        LinkCase{"not_utf8", "?from=13\xff,4", std::nullopt},
        LinkCase{"very_long_value", "?from=" + LongJunk, std::nullopt},
        LinkCase{"fragment_left_in", "?from=13,4#top", std::nullopt}),
    CaseName{});

TEST(PageLinkQueryTest, EveryPairComesBackFromItsLink) {
    for (GeneratorPair pair = DefaultPair; pair.x <= MaxX; pair = nextPair(pair)) {
        // Keeps x up to 12, then 97, 194 and so on: 13 is skipped because 13 % 97 is 13. The walk
        // still steps through the pairs between, as nextPair needs the one before.
        if (pair.x % 97 != 0 && pair.x > 12) {
            continue; // a sample of every size, and every pair of the first rows
        }
        const std::string query = pageLinkQuery(pair);
        const std::optional<PairEntry> entry = pairFromPageLink(query);
        ASSERT_TRUE(entry.has_value()) << query;
        EXPECT_EQ(entry->pair.x, pair.x) << query;
        EXPECT_EQ(entry->pair.y, pair.y) << query;
        // A pair from nextPair must already be one the reader accepts as it stands; a correction
        // here would mean that the two disagree on which pairs are valid.
        EXPECT_FALSE(entry->corrected) << query;
    }
}

// The round trip above would still pass if writer and reader changed their format together; this
// holds the text itself, with the comma left unescaped.
TEST(PageLinkQueryTest, IsTheFromParameter) {
    EXPECT_EQ(pageLinkQuery({13, 4}), "?from=13,4");
}

struct LanguageCase {
    const char* name;
    std::string query;
    // Empty when the link asks for no language, which is also what an empty value or a bad escape
    // gives.
    std::optional<std::string> language;
};

class PageLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(PageLanguageTest, ReadsTheLanguageAsked) {
    // Comparing the optionals whole covers both a missing language and a wrong one, so nothing
    // needs to be dereferenced.
    EXPECT_EQ(languageFromPageLink(GetParam().query), GetParam().language);
}

// The language comes back as written, apart from its escapes: "pt-BR" keeps its hyphen and
// "pt%5FBR" becomes "pt_BR".
INSTANTIATE_TEST_SUITE_P(
    Queries, PageLanguageTest,
    ::testing::Values(LanguageCase{"alone", "?lang=de", "de"},
                      LanguageCase{"after_a_pair", "?from=13,4&lang=pt-BR", "pt-BR"},
                      LanguageCase{"escaped", "?lang=pt%5FBR", "pt_BR"},
                      LanguageCase{"first_of_two", "?lang=fr&lang=de", "fr"},
                      LanguageCase{"none", "?from=13,4", std::nullopt},
                      LanguageCase{"empty", "?lang=", std::nullopt},
                      LanguageCase{"bad_escape", "?lang=%G1", std::nullopt},
                      LanguageCase{"only_a_name_like_it", "?language=de", std::nullopt}),
    CaseName{});

struct CheckCase {
    const char* name;
    std::string query;
    std::optional<std::string> code;
};

class CheckLinkTest : public ::testing::TestWithParam<CheckCase> {};

// The value is given as it stands, decoded: the caller reads it as a sheet's code or not at all.
TEST_P(CheckLinkTest, ReadsTheCodeAsWritten) {
    EXPECT_EQ(checkCodeFromPageLink(GetParam().query), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, CheckLinkTest,
    ::testing::Values(CheckCase{"alone", "?check=13-4-9592-AC", "13-4-9592-AC"},
                      CheckCase{"with_a_language", "?lang=de&check=13-4-9592", "13-4-9592"},
                      CheckCase{"escaped_blank", "?check=13%204", "13 4"},
                      CheckCase{"markup_as_text", "?check=%3Cb%3E", "<b>"},
                      CheckCase{"empty", "?check=", std::nullopt},
                      CheckCase{"bad_escape", "?check=13-4%", std::nullopt},
                      CheckCase{"none", "?from=13,4", std::nullopt}),
    CaseName{});

TEST(CheckLinkQueryTest, CarriesTheCodeAndComesBack) {
    EXPECT_EQ(checkLinkQuery("13-4-9592-AC-S-17"), "?check=13-4-9592-AC-S-17");
    for (const std::string code : {"13-4-9592-AC", "a b&c=d#e", "\xC3\xA7%"}) {
        EXPECT_EQ(checkCodeFromPageLink(checkLinkQuery(code)), code);
    }
}

struct AddressCase {
    const char* name;
    std::string address;
    bool web;
};

class WebAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressTest, OnlyHttpAndHttpsAddressesAreWebPages) {
    EXPECT_EQ(isWebAddress(GetParam().address), GetParam().web);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, WebAddressTest,
    ::testing::Values(AddressCase{"https", "https://school.example/velmora/", true},
                      AddressCase{"http", "http://192.168.1.5/", true},
                      AddressCase{"in_capitals", "HTTPS://SCHOOL.EXAMPLE/", true},
                      AddressCase{"a_script", "javascript:alert(1)//", false},
                      AddressCase{"a_file", "file:///etc/passwd", false},
                      AddressCase{"no_slashes", "https:school.example", false},
                      AddressCase{"a_scheme_alone", "http", false},
                      AddressCase{"empty", "", false}),
    CaseName{});

} // namespace
} // namespace velmora::testing

// A worksheet's code: made from all that made the sheet, read back to the same, typed loosely as
// a pupil types it, and anything else refused with one message.

#include "presentation/sheet_code.h"

#include <gtest/gtest.h>
#include <string>

namespace velmora::testing {
namespace {

struct CodeCase {
    std::string name;
    WorksheetOptions options;
    std::string code;
};

WorksheetOptions options(unsigned long columns, bool random, bool shuffled,
                         std::uint32_t version = 9592, std::size_t rows = RowCount) {
    return {BlankColumns(columns), random, shuffled, version, rows};
}

class SheetCodeRoundTrip : public ::testing::TestWithParam<CodeCase> {};

TEST_P(SheetCodeRoundTrip, NamesTheSameSheet) {
    const CodeCase& sheet = GetParam();
    const std::optional<std::string> code = sheetCode({13, 4}, sheet.options);
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, sheet.code);
    const Expected<SheetRecipe> read = readSheetCode(*code);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->first, (GeneratorPair{13, 4}));
    EXPECT_EQ(read->options, sheet.options);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetCodeRoundTrip,
    ::testing::Values(
        CodeCase{"a_and_c", options(0b010100, false, false), "13-4-9592-AC"},
        CodeCase{"every_column_fixed", options(0b111111, false, false), "13-4-9592-XYABCD"},
        CodeCase{"the_angle_shuffled", options(0b100000, false, true), "13-4-9592-D-S"},
        CodeCase{"random_from_all", options(0b111111, true, false), "13-4-9592"},
        CodeCase{"random_shuffled", options(0b111111, true, true), "13-4-9592-S"},
        CodeCase{"random_from_a_b_c", options(0b011100, true, false), "13-4-9592-RABC"},
        CodeCase{"ten_rows", options(0b001000, false, true, 1000, 10), "13-4-1000-B-S-10"},
        CodeCase{"seventeen_at_random", options(0b111111, true, false, 9999, 17), "13-4-9999-17"},
        CodeCase{"one_row", options(0b000011, true, false, 1234, 1), "13-4-1234-RXY-1"}),
    [](const ::testing::TestParamInfo<CodeCase>& named) { return named.param.name; });

TEST(SheetCode, NoneForASheetWithNothingBlank) {
    EXPECT_FALSE(sheetCode({13, 4}, options(0, false, false)));
    EXPECT_FALSE(sheetCode({13, 4}, options(0, false, true)));
    // At random from no column chosen: from every one.
    EXPECT_EQ(sheetCode({13, 4}, options(0, true, true)), "13-4-9592-S");
}

struct TypedCase {
    std::string name;
    std::string typed;
    std::optional<GeneratorPair> first;
    WorksheetOptions options;
};

class SheetCodeTyped : public ::testing::TestWithParam<TypedCase> {};

TEST_P(SheetCodeTyped, IsReadAsThePupilMeantIt) {
    const TypedCase& typed = GetParam();
    const Expected<SheetRecipe> read = readSheetCode(typed.typed);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->first, typed.first);
    EXPECT_EQ(read->options, typed.options);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SheetCodeTyped,
    ::testing::Values(
        TypedCase{"lower_case", "13-4-9592-ac", GeneratorPair{13, 4},
                  options(0b010100, false, false)},
        TypedCase{"spaces", " 13 4  9592 CA ", GeneratorPair{13, 4},
                  options(0b010100, false, false)},
        TypedCase{"letters_together", "13-4-9592-SAC", GeneratorPair{13, 4},
                  options(0b010100, false, true)},
        TypedCase{"en_dash", "13\u20134\u20139592\u2013AC", GeneratorPair{13, 4},
                  options(0b010100, false, false)},
        TypedCase{"minus_sign", "13\u22124\u22129592", GeneratorPair{13, 4},
                  options(0b111111, true, false)},
        TypedCase{"r_alone", "13-4-9592-R", GeneratorPair{13, 4}, options(0b111111, true, false)},
        // What sheets printed before codes carry: the version, at random from the shown page.
        TypedCase{"a_version_alone", "9592", std::nullopt, options(0b111111, true, false)},
        TypedCase{"a_version_shuffled", "9592 s", std::nullopt, options(0b111111, true, true)},
        TypedCase{"the_last_pair", "9999-9998-1000-b", GeneratorPair{9999, 9998},
                  options(0b001000, false, false, 1000)}),
    [](const ::testing::TestParamInfo<TypedCase>& named) { return named.param.name; });

class SheetCodeRefused : public ::testing::TestWithParam<std::string> {};

TEST_P(SheetCodeRefused, SaysHowACodeLooks) {
    const Expected<SheetRecipe> read = readSheetCode(GetParam());
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), "That is not a sheet code: type it as the sheet prints it, for example "
                            "13-4-9592-AC.");
}

INSTANTIATE_TEST_SUITE_P(
    Typed, SheetCodeRefused,
    ::testing::Values("", "   ", "-", "13-4", "13-4-999", "13-4-10000", "13-13-9592", "13-0-9592",
                      "1-0-9592", "10000-4-9592", "13-4-9592-AQ", "13-4-9592-AC-0",
                      "13-4-9592-AC-35", "13-4-9592-17-AC", "13-4-9592-AC-17-S",
                      "13-4-9592-AC-17-1", "13-4-99999999999999999999", "+13-4-9592", "13,4,9592",
                      "13-4-9592-A\xC3\xA7", "\xE2\x80", "9592-\xFF",
                      std::string("13-4-9592-AC\0", 13), std::string(65, '1'), "13-4-9592-<b>"));

} // namespace
} // namespace velmora::testing

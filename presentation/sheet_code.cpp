#include "presentation/sheet_code.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace velmora {

namespace {

// A column's letter, left to right: D for the angle, in degrees.
constexpr std::array<char, ColumnCount> ColumnLetters = {'X', 'Y', 'A', 'B', 'C', 'D'};
constexpr char RandomLetter = 'R';
constexpr char ShuffleLetter = 'S';
// Longer than any code, with room for spaces: what is longer is not one.
constexpr std::size_t LongestTyped = 64;

// The groups of a code: letters upper case, every dash or space between them one break.
std::vector<std::string> groupsOf(std::string_view typed) {
    std::vector<std::string> groups(1);
    const auto breakGroup = [&groups] {
        if (!groups.back().empty()) {
            groups.emplace_back();
        }
    };
    for (std::size_t at = 0; at < typed.size(); ++at) {
        const char ch = typed[at];
        // U+2010 to U+2015 (hyphens and dashes) and U+2212 (minus), which phones type for '-'.
        const std::string_view rest = typed.substr(at);
        const bool unicodeDash = rest.size() >= 3 && rest[0] == '\xE2' &&
                                 ((rest[1] == '\x80' && rest[2] >= '\x90' && rest[2] <= '\x95') ||
                                  (rest[1] == '\x88' && rest[2] == '\x92'));
        if (unicodeDash) {
            breakGroup();
            at += 2;
        } else if (ch == '-' || ch == ' ' || ch == '\t') {
            breakGroup();
        } else {
            groups.back() += (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
        }
    }
    if (groups.back().empty()) {
        groups.pop_back();
    }
    return groups;
}

std::optional<std::uint32_t> numberOf(std::string_view group) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(group.data(), group.data() + group.size(), value);
    if (group.empty() || error != std::errc() || end != group.data() + group.size()) {
        return std::nullopt;
    }
    return value;
}

bool isNumber(std::string_view group) {
    return !group.empty() && group.find_first_not_of("0123456789") == std::string_view::npos;
}

// Adds a group of letters to what the code says; false for a letter that says nothing.
bool readLetters(std::string_view group, WorksheetOptions& options) {
    for (const char letter : group) {
        if (letter == RandomLetter) {
            options.randomCells = true;
        } else if (letter == ShuffleLetter) {
            options.shuffleRows = true;
        } else if (const auto* column =
                       std::find(ColumnLetters.begin(), ColumnLetters.end(), letter);
                   column != ColumnLetters.end()) {
            options.columns.set(static_cast<std::size_t>(column - ColumnLetters.begin()));
        } else {
            return false;
        }
    }
    return true;
}

std::optional<SheetRecipe> recipeOf(const std::vector<std::string>& groups) {
    std::size_t next = 0;
    SheetRecipe recipe;
    const bool pairGiven =
        groups.size() >= 3 && isNumber(groups[0]) && isNumber(groups[1]) && isNumber(groups[2]);
    if (pairGiven) {
        const auto x = numberOf(groups[0]);
        const auto y = numberOf(groups[1]);
        if (!x || !y || *x < 2 || *x > MaxX || *y < 1 || *y >= *x) {
            return std::nullopt;
        }
        recipe.first = GeneratorPair{*x, *y};
        next = 2;
    }
    const auto version = next < groups.size() ? numberOf(groups[next]) : std::nullopt;
    if (!version || *version < FirstVersion || *version > LastVersion) {
        return std::nullopt;
    }
    recipe.options.version = *version;
    for (++next; next < groups.size() && !isNumber(groups[next]); ++next) {
        if (!readLetters(groups[next], recipe.options)) {
            return std::nullopt;
        }
    }
    if (next < groups.size()) {
        const auto rows = numberOf(groups[next]);
        if (!rows || *rows < 1 || *rows > RowCount || next + 1 != groups.size()) {
            return std::nullopt;
        }
        recipe.options.rowCount = *rows;
    }
    // No column named: at random, from every column, as a version alone always was.
    if (recipe.options.columns.none()) {
        recipe.options.randomCells = true;
        recipe.options.columns = AllColumns;
    }
    return recipe;
}

} // namespace

std::optional<std::string> sheetCode(GeneratorPair first, const WorksheetOptions& options) {
    const BlankColumns columns = blankableColumns(options);
    if (columns.none()) {
        return std::nullopt;
    }
    std::string code = std::to_string(first.x);
    code.append(1, '-').append(std::to_string(first.y));
    code.append(1, '-').append(std::to_string(options.version));
    if (!options.randomCells || columns != AllColumns) {
        code += '-';
        if (options.randomCells) {
            code += RandomLetter;
        }
        for (std::size_t column = 0; column < ColumnCount; ++column) {
            if (columns.test(column)) {
                code += ColumnLetters[column];
            }
        }
    }
    if (options.shuffleRows) {
        code.append(1, '-').append(1, ShuffleLetter);
    }
    if (options.rowCount < RowCount) {
        code.append(1, '-').append(std::to_string(options.rowCount));
    }
    return code;
}

Expected<SheetRecipe> readSheetCode(std::string_view typed) {
    const std::optional<SheetRecipe> recipe =
        typed.size() <= LongestTyped ? recipeOf(groupsOf(typed)) : std::nullopt;
    if (!recipe) {
        return Failure{Phrase{"Worksheet", NotASheetCode, {}}};
    }
    return *recipe;
}

} // namespace velmora

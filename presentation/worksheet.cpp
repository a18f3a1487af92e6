#include "presentation/worksheet.h"

#include "text/translatable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>

namespace velmora {

namespace {

// The cells a row may leave blank when they are drawn at random.
constexpr std::array<unsigned long, 9> RandomBlanks = {
    0b000100, // a
    0b001000, // b
    0b010000, // c
    0b100000, // angle
    0b001100, // a and b
    0b011000, // b and c
    0b010100, // a and c
    0b110000, // c and angle
    0b000011, // x and y, from a, b and c
};

constexpr int AngleColumn = 5;
constexpr int ColumnA = 2;
constexpr int ColumnB = 3;

// The patterns a row at random draws from when only some columns may be left blank: those of
// RandomBlanks within the columns, in its order, then each column no such pattern covers alone
// (x without y, say). With every column, RandomBlanks itself, so sheets printed before the
// columns could be chosen draw as they did.
std::vector<BlankCells> randomPatterns(BlankColumns columns) {
    std::vector<BlankCells> patterns;
    BlankColumns covered;
    for (const unsigned long pattern : RandomBlanks) {
        const BlankCells cells(pattern);
        if ((cells & ~columns).none()) {
            patterns.push_back(cells);
            covered |= cells;
        }
    }
    for (std::size_t column = 0; column < ColumnCount; ++column) {
        if (columns.test(column) && !covered.test(column)) {
            patterns.push_back(BlankCells().set(column));
        }
    }
    return patterns;
}

// A draw from 0 to count - 1. mt19937's numbers are the same everywhere; the standard's
// distributions are not, so the draw is made here.
std::size_t draw(std::mt19937& random, std::size_t count) {
    return static_cast<std::size_t>(random() % count);
}

// A decimal number as typed, "36.87" or "36,87": digits with one point or comma; nothing else.
// Read by hand: the C library's reading follows the desktop's locale.
std::optional<double> decimalValue(std::string_view text) {
    double value = 0;
    double scale = 1;
    bool point = false;
    bool digit = false;
    for (const char ch : text) {
        if (ch >= '0' && ch <= '9') {
            digit = true;
            if (point) {
                scale /= 10;
                value += (ch - '0') * scale;
            } else {
                value = value * 10 + (ch - '0');
            }
        } else if ((ch == '.' || ch == ',') && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    return digit ? std::optional(value) : std::nullopt;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

BlankColumns blankableColumns(const WorksheetOptions& options) {
    return options.randomCells && options.columns.none() ? AllColumns : options.columns;
}

Worksheet makeWorksheet(const Handout& page, const WorksheetOptions& options) {
    Worksheet sheet;
    sheet.first = page.first;
    sheet.options = options;
    sheet.answers.assign(page.rows.begin(),
                         page.rows.begin() + static_cast<std::ptrdiff_t>(
                                                 std::min(options.rowCount, page.rows.size())));
    std::mt19937 random(options.version);
    if (options.shuffleRows) {
        // Fisher and Yates, by the draws above.
        for (std::size_t index = sheet.answers.size(); index > 1; --index) {
            std::swap(sheet.answers[index - 1], sheet.answers[draw(random, index)]);
        }
    }
    const std::vector<BlankCells> patterns =
        options.randomCells ? randomPatterns(blankableColumns(options)) : std::vector<BlankCells>();
    for (std::size_t row = 0; row < sheet.answers.size(); ++row) {
        if (!options.randomCells) {
            sheet.blanks.push_back(options.columns);
        } else if (patterns.empty()) {
            sheet.blanks.emplace_back();
        } else {
            sheet.blanks.push_back(patterns[draw(random, patterns.size())]);
        }
    }
    return sheet;
}

std::vector<RowTexts> exerciseRows(const Worksheet& sheet) {
    std::vector<RowTexts> rows = sheet.answers;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < ColumnCount; ++column) {
            if (sheet.blanks[row].test(column)) {
                rows[row][column].clear();
            }
        }
    }
    return rows;
}

std::vector<WorksheetOptions> classSet(const WorksheetOptions& first, std::size_t count) {
    std::vector<WorksheetOptions> set;
    WorksheetOptions next = first;
    for (std::size_t sheet = 0; sheet < count; ++sheet) {
        set.push_back(next);
        next.version = next.version >= LastVersion ? FirstVersion : next.version + 1;
    }
    return set;
}

std::uint32_t versionFrom(std::uint64_t anyNumber) {
    return FirstVersion + static_cast<std::uint32_t>(anyNumber % (LastVersion - FirstVersion + 1));
}

CellCheck checkCell(std::string_view typed, const RowTexts& answers, int column) {
    const std::string text = trimmed(typed);
    if (text.empty()) {
        return CellCheck::Empty;
    }
    const std::string& answer = answers[static_cast<std::size_t>(column)];
    if (column == AngleColumn) {
        const std::optional<double> value = decimalValue(text);
        if (!value) {
            return CellCheck::NotANumber;
        }
        const std::size_t point = text.find_first_of(".,");
        const std::size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
        if (decimals < 2) {
            return CellCheck::TooFewDecimals;
        }
        const double a = decimalValue(answers[ColumnA]).value_or(0);
        const double b = decimalValue(answers[ColumnB]).value_or(1);
        const double degrees = std::atan2(a, b) * 180 / std::numbers::pi;
        // Half a unit of the last decimal typed, and a hair for the decimal's binary error.
        const double halfUnit = 0.5 * std::pow(10.0, -static_cast<double>(decimals));
        return std::abs(*value - degrees) <= halfUnit * (1 + 1e-9) ? CellCheck::Right
                                                                   : CellCheck::Wrong;
    }
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    if (!std::all_of(text.begin(), text.end(), isDigit)) {
        // A signed or decimal number is a number, but not a whole one; anything else is none.
        const bool numberLike = std::any_of(text.begin(), text.end(), isDigit) &&
                                text.find_first_not_of("0123456789.,+-") == std::string::npos;
        return numberLike ? CellCheck::NotAWholeNumber : CellCheck::NotANumber;
    }
    // Leading zeros change no number.
    const std::string number = text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
    return number == answer ? CellCheck::Right : CellCheck::Wrong;
}

std::string_view checkText(CellCheck check, int column) {
    switch (check) {
    case CellCheck::Right:
        return translatable("Checks", "right");
    case CellCheck::Wrong:
        return translatable("Checks", "not right: try again");
    case CellCheck::NotAWholeNumber:
        return translatable("Checks", "not a whole number: type digits only");
    case CellCheck::NotANumber:
        return column == AngleColumn
                   ? translatable("Checks", "not a number: type digits and a decimal point")
                   : translatable("Checks", "not a number: type digits only");
    case CellCheck::TooFewDecimals:
        return translatable("Checks", "round it to two decimals or more");
    case CellCheck::Empty:
        break;
    }
    return translatable("Checks", "empty");
}

Phrase checkHint(const RowTexts& answers, int column) {
    const std::string& x = answers[0];
    const std::string& y = answers[1];
    const std::string& a = answers[ColumnA];
    const std::string& b = answers[ColumnB];
    const std::string& c = answers[ColumnB + 1];
    switch (column) {
    case 0:
        return formulaLine("x = \u221a((c + a) / 2) = \u221a((" + c + " + " + a + ") / 2)");
    case 1:
        return formulaLine("y = \u221a((c \u2212 a) / 2) = \u221a((" + c + " \u2212 " + a +
                           ") / 2)");
    case ColumnA:
        return formulaLine("a = x\u00b2 \u2212 y\u00b2 = " + x + "\u00b2 \u2212 " + y + "\u00b2");
    case ColumnB:
        return formulaLine("b = 2xy = 2 \u00d7 " + x + " \u00d7 " + y);
    case ColumnB + 1:
        return formulaLine("c = x\u00b2 + y\u00b2 = " + x + "\u00b2 + " + y + "\u00b2");
    default:
        break;
    }
    // The function's name as the class writes it (arctg in some languages).
    return Phrase{
        ChecksContext, translatable("Checks", "angle = arctan(a / b) = arctan(%1 / %2)"), {a, b}};
}

SetPage setPage(std::size_t page, std::size_t count, SetOrder order) {
    if (order == SetOrder::EachWithItsAnswers) {
        return {page / 2, page % 2 == 1};
    }
    return {page % count, page >= count};
}

} // namespace velmora

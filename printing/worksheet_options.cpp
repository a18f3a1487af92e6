#include "printing/worksheet_options.h"

#include "presentation/row_text.h"
#include "printing/command_line_messages.h"
#include "printing/print_options.h"
#include "search/page_run.h"
#include "search/whole_number.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace velmora {

namespace {

// The columns' names as the options take them, left to right.
constexpr std::array<std::string_view, ColumnCount> ColumnNames = {"x", "y", "a",
                                                                   "b", "c", "angle"};

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return lower;
}

bool endsWith(const std::string& text, std::string_view ending) {
    return text.size() > ending.size() && text.ends_with(ending);
}

} // namespace

Expected<PairEntry> readWorksheetPair(std::string_view value) {
    if (value.find(',') == std::string_view::npos) {
        return Failure{withHelpHint(
            commandLinePhrase(translatable("CommandLine", "--worksheet takes a pair X,Y")))};
    }
    return readStartPair(value);
}

Expected<BlankColumns> readColumns(std::string_view option, std::string_view value) {
    const Failure refused{withHelpHint(commandLinePhrase(
        translatable("CommandLine",
                     "%1 takes columns among x, y, a, b, c and angle, such as a,c, or all"),
        {std::string(option)}))};
    const std::string lower = lowerCase(value);
    if (lower == "all") {
        return AllColumns;
    }
    BlankColumns columns;
    std::string_view rest = lower;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = rest.substr(0, comma);
        const auto* found = std::find(ColumnNames.begin(), ColumnNames.end(), name);
        if (found == ColumnNames.end()) {
            return refused;
        }
        columns.set(static_cast<std::size_t>(found - ColumnNames.begin()));
        if (comma == std::string_view::npos) {
            return columns;
        }
        rest.remove_prefix(comma + 1);
    }
}

Expected<std::size_t> readSheetRows(std::string_view value) {
    if (const auto rows = wholeNumber<long long>(value); rows && *rows >= 1 && *rows <= RowCount) {
        return static_cast<std::size_t>(*rows);
    }
    return Failure{withHelpHint(
        commandLinePhrase(translatable("CommandLine", "--rows takes a number of rows from 1 to %1"),
                          {std::to_string(RowCount)}))};
}

Expected<std::uint32_t> readSheetVersion(std::string_view value) {
    if (const auto version = wholeNumber<long long>(value);
        version && *version >= FirstVersion && *version <= LastVersion) {
        return static_cast<std::uint32_t>(*version);
    }
    return Failure{withHelpHint(commandLinePhrase(
        translatable("CommandLine", "--sheet-version takes a version from %1 to %2"),
        {std::to_string(FirstVersion), std::to_string(LastVersion)}))};
}

Expected<std::size_t> readVersionCount(std::string_view value) {
    if (const auto count = wholeNumber<long long>(value);
        count && *count >= 1 && static_cast<std::size_t>(*count) <= LargestClassSet) {
        return static_cast<std::size_t>(*count);
    }
    return Failure{withHelpHint(commandLinePhrase(
        translatable("CommandLine", "--versions takes a number of sheets from 1 to %1"),
        {std::to_string(LargestClassSet)}))};
}

Expected<SetOrder> readSetOrder(std::string_view value) {
    if (value == "each") {
        return SetOrder::EachWithItsAnswers;
    }
    if (value == "sheets") {
        return SetOrder::SheetsThenAnswers;
    }
    return Failure{withHelpHint(
        commandLinePhrase(translatable("CommandLine", "--order takes each or sheets")))};
}

Expected<std::string> readWorksheetFile(std::string_view value) {
    const std::string lower = lowerCase(value);
    if (endsWith(lower, ".pdf") || endsWith(lower, ".csv") || endsWith(lower, ".html") ||
        endsWith(lower, ".htm") || endsWith(lower, ".brf")) {
        return std::string(value);
    }
    return Failure{withHelpHint(commandLinePhrase(translatable(
        "CommandLine", "--output takes a file name ending in .pdf, .csv, .html or .brf")))};
}

} // namespace velmora

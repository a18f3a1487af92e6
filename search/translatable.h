#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// Marks an English text of the core for translators and gives it back as it is. lupdate collects
// translatable("Context", "text") as it does Qt's QT_TRANSLATE_NOOP (the translations' build names
// it so); the windows look the text up in that context, while the command line, the saved files
// and the tests keep it as it stands.
consteval std::string_view translatable(std::string_view /*context*/, std::string_view text) {
    return text;
}

// A pattern's places %1 to %9 filled with arguments, in English; a window fills the translated
// pattern instead.
[[nodiscard]] inline std::string filledPattern(std::string_view pattern,
                                               const std::vector<std::string>& arguments) {
    std::string filled;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const auto place = static_cast<std::size_t>(next - '1');
        if (pattern[at] == '%' && next >= '1' && next <= '9' && place < arguments.size()) {
            filled += arguments[place];
            ++at;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}

// A sentence of the core: its pattern (marked with translatable() in context, or, for a line
// of formulas alone, "%1" with the line as its argument) and the texts of its places.
struct Phrase {
    const char* context;
    std::string_view pattern;
    std::vector<std::string> arguments;
};

[[nodiscard]] inline std::string englishText(const Phrase& phrase) {
    return filledPattern(phrase.pattern, phrase.arguments);
}

[[nodiscard]] inline std::vector<std::string> englishTexts(const std::vector<Phrase>& phrases) {
    std::vector<std::string> texts;
    texts.reserve(phrases.size());
    for (const Phrase& phrase : phrases) {
        texts.push_back(englishText(phrase));
    }
    return texts;
}

// A line of formulas alone, the same in every language.
[[nodiscard]] inline Phrase formulaLine(std::string line) {
    return Phrase{"", "%1", {std::move(line)}};
}

// The contexts, as the windows name them when they look a text up.
inline constexpr char MessagesContext[] = "Messages";
inline constexpr char HeadingsContext[] = "Headings";
inline constexpr char MeasuresContext[] = "Measures";
inline constexpr char ChecksContext[] = "Checks";
inline constexpr char WorksheetContext[] = "Worksheet";
inline constexpr char WorkingContext[] = "Working";

} // namespace velmora

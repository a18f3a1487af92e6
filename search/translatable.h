#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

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
                                               std::initializer_list<std::string> arguments) {
    std::string filled;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const auto place = static_cast<std::size_t>(next - '1');
        if (pattern[at] == '%' && next >= '1' && next <= '9' && place < arguments.size()) {
            filled += *(arguments.begin() + place);
            ++at;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}

// The contexts, as the windows name them when they look a text up.
inline constexpr char MessagesContext[] = "Messages";
inline constexpr char HeadingsContext[] = "Headings";
inline constexpr char MeasuresContext[] = "Measures";
inline constexpr char ChecksContext[] = "Checks";
inline constexpr char WorksheetContext[] = "Worksheet";

} // namespace velmora

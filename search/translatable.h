#pragma once

#include <string_view>

namespace velmora {

// Marks an English text of the core for translators and gives it back as it is. lupdate collects
// translatable("Context", "text") as it does Qt's QT_TRANSLATE_NOOP (the translations' build names
// it so); the windows look the text up in that context, while the command line, the saved files
// and the tests keep it as it stands.
consteval std::string_view translatable(std::string_view /*context*/, std::string_view text) {
    return text;
}

// The contexts, as the windows name them when they look a text up.
inline constexpr char MessagesContext[] = "Messages";
inline constexpr char HeadingsContext[] = "Headings";
inline constexpr char MeasuresContext[] = "Measures";

} // namespace velmora

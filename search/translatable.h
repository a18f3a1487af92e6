#pragma once

#include <cstddef>
#include <functional>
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
        const bool isPlace = pattern[at] == '%' && next >= '1' && next <= '9' &&
                             static_cast<std::size_t>(next - '1') < arguments.size();
        if (isPlace) {
            filled += arguments[static_cast<std::size_t>(next - '1')];
            ++at;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}

struct Phrase;

// What fills one place of a phrase: a text as it stands (a number, a formula), or a phrase of its
// own (a measure's name, a reason), which a window translates before it fills the place.
// (Its constructors are defined below Phrase, where the vector of phrases can be made.)
struct PhraseArgument {
    PhraseArgument(std::string plain); // NOLINT: a text is an argument
    PhraseArgument(Phrase inner);      // NOLINT: so is a phrase
    std::string text;
    std::vector<Phrase> phrase; // empty, or the one phrase
};

// A sentence of the core: its pattern (marked with translatable() in context, or, for a line
// of formulas alone, "%1" with the line as its argument) and what fills its places. A phrase
// without places is a translatable text alone.
struct Phrase {
    const char* context;
    std::string_view pattern;
    std::vector<PhraseArgument> arguments;
};

inline PhraseArgument::PhraseArgument(std::string plain) : text(std::move(plain)) {
}
inline PhraseArgument::PhraseArgument(Phrase inner) : phrase{std::move(inner)} {
}

// The phrase filled in, each text given by textOf(context, text): the English text as it stands,
// or its translation.
template <typename TextOf>
[[nodiscard]] std::string filledPhrase(const Phrase& phrase, const TextOf& textOf) {
    std::vector<std::string> arguments;
    arguments.reserve(phrase.arguments.size());
    for (const PhraseArgument& argument : phrase.arguments) {
        arguments.push_back(argument.phrase.empty()
                                ? argument.text
                                : filledPhrase(argument.phrase.front(), textOf));
    }
    return filledPattern(textOf(phrase.context, phrase.pattern), arguments);
}

[[nodiscard]] inline std::string englishText(const Phrase& phrase) {
    return filledPhrase(
        phrase, [](const char* /*context*/, std::string_view text) { return std::string(text); });
}

[[nodiscard]] inline std::vector<std::string> englishTexts(const std::vector<Phrase>& phrases) {
    std::vector<std::string> texts;
    texts.reserve(phrases.size());
    for (const Phrase& phrase : phrases) {
        texts.push_back(englishText(phrase));
    }
    return texts;
}

// How a phrase is said: in English (englishText), or in the language a translation speaks.
using SayPhrase = std::function<std::string(const Phrase&)>;

// A line of formulas alone, the same in every language.
[[nodiscard]] inline Phrase formulaLine(std::string line) {
    return Phrase{"", "%1", {std::move(line)}};
}

// The contexts, as the windows name them when they look a text up.
inline constexpr char MessagesContext[] = "Messages";
inline constexpr char HeadingsContext[] = "Headings";
inline constexpr char MeasuresContext[] = "Measures";
inline constexpr char MeasuresAfterWithContext[] = "MeasuresAfterWith";
inline constexpr char ChecksContext[] = "Checks";
inline constexpr char WorksheetContext[] = "Worksheet";
inline constexpr char WorkingContext[] = "Working";

} // namespace velmora

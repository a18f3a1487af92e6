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

// A counted text of the core: what it says of one, and of any other number, where %n stands for
// the number. lupdate collects countedTranslatable("Context", "of many", "of one") as Qt's
// QT_TRANSLATE_N_NOOP3 (the translations' build names it so): the text of many, translated with
// each plural form of a language, and the text of one as the translators' comment.
struct CountedText {
    std::string_view many;
    std::string_view one;
};
consteval CountedText countedTranslatable(std::string_view /*context*/, std::string_view many,
                                          std::string_view one) {
    return {many, one};
}

// A pattern's places %1 to %9 filled with arguments, and %n with count where it is not negative,
// in English; a window fills the translated pattern instead.
[[nodiscard]] inline std::string filledPattern(std::string_view pattern,
                                               const std::vector<std::string>& arguments,
                                               long long count = -1) {
    std::string filled;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const bool isPlace = pattern[at] == '%' && next >= '1' && next <= '9' &&
                             static_cast<std::size_t>(next - '1') < arguments.size();
        if (isPlace) {
            filled += arguments[static_cast<std::size_t>(next - '1')];
            ++at;
        } else if (pattern[at] == '%' && next == 'n' && count >= 0) {
            filled += std::to_string(count);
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
// without places is a translatable text alone. A counted phrase (countedPhrase) says a number:
// its pattern is a CountedText's text of many, said in the plural form the count takes.
struct Phrase {
    const char* context;
    std::string_view pattern;
    std::vector<PhraseArgument> arguments;
    long long count = -1;   // %n, where it is not negative
    std::string_view one{}; // the English pattern when the count is one
};

// The English pattern a phrase is said with: a counted one's of one for the count one.
[[nodiscard]] inline std::string_view englishPattern(const Phrase& phrase) {
    return phrase.count == 1 && !phrase.one.empty() ? phrase.one : phrase.pattern;
}

inline PhraseArgument::PhraseArgument(std::string plain) : text(std::move(plain)) {
}
inline PhraseArgument::PhraseArgument(Phrase inner) : phrase{std::move(inner)} {
}

// A phrase that says count (%n) of something, with arguments for %1 to %9.
[[nodiscard]] inline Phrase countedPhrase(const char* context, CountedText text, long long count,
                                          std::vector<PhraseArgument> arguments) {
    return Phrase{context, text.many, std::move(arguments), count, text.one};
}

// The phrase filled in, each pattern given by patternOf(phrase): the English pattern
// (englishPattern), or its translation in the form the phrase's count takes.
template <typename PatternOf>
[[nodiscard]] std::string filledPhrase(const Phrase& phrase, const PatternOf& patternOf) {
    std::vector<std::string> arguments;
    arguments.reserve(phrase.arguments.size());
    for (const PhraseArgument& argument : phrase.arguments) {
        arguments.push_back(argument.phrase.empty()
                                ? argument.text
                                : filledPhrase(argument.phrase.front(), patternOf));
    }
    return filledPattern(patternOf(phrase), arguments, phrase.count);
}

[[nodiscard]] inline std::string englishText(const Phrase& phrase) {
    return filledPhrase(phrase,
                        [](const Phrase& said) { return std::string(englishPattern(said)); });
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

#include "presentation/measure_wording.h"

#include "search/generator_pair.h"
#include "search/prime_factors.h"

#include <array>
#include <string>
#include <utility>

namespace velmora {

namespace {

std::string text(std::uint64_t number) {
    return std::to_string(number);
}

// For patterns where the measure follows "has"; those with "with" take measureWith, and swapping
// the two would give the wrong form in a language with cases.
Phrase measureObject(Measure measure) {
    return Phrase{MeasuresContext, measureWithArticle(measure), {}};
}

Phrase measureWith(Measure measure) {
    return Phrase{MeasuresAfterWithContext, measureAfterWith(measure), {}};
}

} // namespace

// AnySide leaves the switch for the last return, which also names a value outside the enumeration,
// so there is a result on every path.
std::string_view measureWithArticle(Measure measure) {
    switch (measure) {
    case Measure::Hypotenuse:
        return translatable("Measures", "a hypotenuse");
    case Measure::Leg:
        return translatable("Measures", "a leg");
    case Measure::Perimeter:
        return translatable("Measures", "a perimeter");
    case Measure::Area:
        return translatable("Measures", "an area");
    case Measure::Inradius:
        return translatable("Measures", "an inradius");
    case Measure::AnySide:
        break;
    }
    return translatable("Measures", "a side");
}

std::string_view measureAfterWith(Measure measure) {
    switch (measure) {
    case Measure::Hypotenuse:
        return translatable("MeasuresAfterWith", "a hypotenuse");
    case Measure::Leg:
        return translatable("MeasuresAfterWith", "a leg");
    case Measure::Perimeter:
        return translatable("MeasuresAfterWith", "a perimeter");
    case Measure::Area:
        return translatable("MeasuresAfterWith", "an area");
    case Measure::Inradius:
        return translatable("MeasuresAfterWith", "an inradius");
    case Measure::AnySide:
        break;
    }
    return translatable("MeasuresAfterWith", "a side");
}

std::optional<Phrase> whyNoPrimitiveTriple(Measure measure, std::uint64_t value) {
    const auto reason = [](std::string_view text) { return Phrase{MessagesContext, text, {}}; };
    switch (measure) {
    case Measure::Perimeter:
        if (value % 2 == 1) {
            return reason(translatable("Messages", "a perimeter 2x(x + y) is even"));
        }
        break;
    case Measure::Area:
        if (value % 6 != 0) {
            return reason(translatable("Messages", "an area is a multiple of 6"));
        }
        break;
    case Measure::Leg:
        if (value % 4 == 2) {
            return reason(translatable(
                "Messages", "a leg is odd, x\u00b2 \u2212 y\u00b2, or a multiple of 4, 2xy"));
        }
        if (value == 1) {
            return reason(translatable("Messages", "the smallest legs are 3 and 4"));
        }
        break;
    case Measure::AnySide:
        if (value % 4 == 2) {
            return reason(translatable("Messages", "a side is odd, or a multiple of 4"));
        }
        if (value == 1) {
            return reason(translatable("Messages", "the smallest triple is (3, 4, 5)"));
        }
        break;
    case Measure::Hypotenuse:
        for (const PrimePower& factor : primeFactors(value)) {
            if (factor.prime % 4 != 1) {
                return Phrase{MessagesContext,
                              translatable("Messages", "a hypotenuse x\u00b2 + y\u00b2 has only "
                                                       "prime factors of the form 4k + 1, and %1 "
                                                       "has %2"),
                              {text(value), text(factor.prime)}};
            }
        }
        if (value == 1) {
            return reason(translatable("Messages", "the smallest hypotenuse is 5"));
        }
        break;
    case Measure::Inradius:
        break;
    }
    return std::nullopt;
}

Phrase countPhrase(std::size_t count, Measure measure, std::uint64_t value, bool withMultiples,
                   bool moreBeyondRange) {
    if (count == 0) {
        if (!moreBeyondRange) {
            return Phrase{MessagesContext,
                          withMultiples
                              ? translatable("Messages", "no triple has %1 of %2")
                              : translatable("Messages", "no primitive triple has %1 of %2"),
                          {measureObject(measure), text(value)}};
        }
        // The limit has to be named, as triples do exist past it; %1 is now MaxX, which moves the
        // measure and the value to %2 and %3.
        return Phrase{MessagesContext,
                      withMultiples
                          ? translatable("Messages", "no multiple of a primitive triple "
                                                     "with x up to %1 has %2 of %3")
                          : translatable("Messages", "no primitive triple with x up to %1 "
                                                     "has %2 of %3"),
                      {text(MaxX), measureObject(measure), text(value)}};
    }
    const CountedText pattern =
        withMultiples ? countedTranslatable("Messages",
                                            "%n triples with %1 of %2, multiples of primitive "
                                            "ones included",
                                            "%n triple with %1 of %2, multiples of primitive "
                                            "ones included")
                      : countedTranslatable("Messages", "%n triples with %1 of %2",
                                            "%n triple with %1 of %2");
    return countedPhrase(MessagesContext, pattern, static_cast<long long>(count),
                         {measureWith(measure), text(value)});
}

Phrase beyondRangePhrase(long long count, Measure measure, std::uint64_t value,
                         bool withMultiples) {
    const CountedText pattern =
        withMultiples ? countedTranslatable("Messages",
                                            "%n more triples with %1 of %2 are multiples of "
                                            "triples with x above %3 and not listed",
                                            "%n more triple with %1 of %2 is a multiple of a "
                                            "triple with x above %3 and not listed")
                      : countedTranslatable("Messages",
                                            "%n more triples with %1 of %2 have x above %3 and "
                                            "are not listed",
                                            "%n more triple with %1 of %2 has x above %3 and is "
                                            "not listed");
    return countedPhrase(MessagesContext, pattern, count,
                         {measureWith(measure), text(value), text(MaxX)});
}

std::vector<Phrase> summaryLines(Measure measure, std::uint64_t value, bool withMultiples,
                                 const MeasureMatches& found) {
    // notListed counts towards the number in range, so the first line gives the full count even
    // when matches holds fewer.
    Phrase count = countPhrase(found.matches.size() + static_cast<std::size_t>(found.notListed),
                               measure, value, withMultiples, found.beyondRange > 0);
    // The rules speak of primitive triples only, so they explain nothing once multiples count: no
    // primitive triple has a hypotenuse of 15, but 3 · (3, 4, 5) = (9, 12, 15) does.
    if (found.matches.empty() && found.beyondRange == 0 && !withMultiples) {
        if (std::optional<Phrase> why = whyNoPrimitiveTriple(measure, value)) {
            // A statement and the reason for it.
            count = Phrase{MessagesContext,
                           translatable("Messages", "%1: %2"),
                           {std::move(count), std::move(*why)}};
        }
    }
    std::vector<Phrase> lines{std::move(count)};
    if (found.beyondRange > 0) {
        lines.push_back(beyondRangePhrase(found.beyondRange, measure, value, withMultiples));
    }
    return lines;
}

std::string largestValueText(Measure measure) {
    constexpr std::array<std::string_view, 10> Superscripts = {
        "\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
        "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::uint64_t value = largestValue(measure);
    int exponent = 0;
    while (value >= 10 && value % 10 == 0) {
        value /= 10;
        ++exponent;
    }
    if (value != 1 || exponent < 2) {
        return std::to_string(largestValue(measure));
    }
    std::string text = "10";
    for (const char digit : std::to_string(exponent)) {
        text += Superscripts[static_cast<std::size_t>(digit - '0')];
    }
    return text;
}

} // namespace velmora

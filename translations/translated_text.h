#pragma once

#include "text/translatable.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

namespace velmora {

// The program's UTF-8 texts as Qt strings, as they are: numbers, names, what the search says.
[[nodiscard]] inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text of the core (marked by translatable()) in the language the program speaks, looked up
// in its context; a text no translation knows comes back as it is.
[[nodiscard]] inline QString translatedCore(const char* context, std::string_view text) {
    return QCoreApplication::translate(context, std::string(text).c_str());
}

// The count as Qt's plural forms take it: the counts said are far below the largest int, and a
// larger one takes the form of many.
[[nodiscard]] inline int pluralCount(long long count) {
    return static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()));
}

// A counted text in the language the program speaks, in the plural form that count takes there,
// %n filled. Where no translation has it (in English), Qt gives back the text of many: then the
// English text for the count is said.
[[nodiscard]] inline QString translatedCounted(const char* context, CountedText text,
                                               long long count) {
    const std::string many(text.many);
    const std::string one(text.one);
    const int n = pluralCount(count);
    QString translated = QCoreApplication::translate(context, many.c_str(), one.c_str(), n);
    if (translated ==
        QString::fromStdString(many).replace(QStringLiteral("%n"), QString::number(n))) {
        translated =
            QString::fromStdString(filledPattern(count == 1 ? text.one : text.many, {}, count));
    }
    return translated;
}

// A phrase's pattern in the language the program speaks (a counted one's with %n filled).
[[nodiscard]] inline std::string translatedPattern(const Phrase& phrase) {
    if (phrase.count >= 0) {
        return translatedCounted(phrase.context, {phrase.pattern, phrase.one}, phrase.count)
            .toStdString();
    }
    return translatedCore(phrase.context, phrase.pattern).toStdString();
}

// A phrase of the core in the language the program speaks: its pattern and the phrases among its
// arguments translated, then filled.
[[nodiscard]] inline QString translatedPhrase(const Phrase& phrase) {
    return QString::fromStdString(filledPhrase(phrase, translatedPattern));
}

// The same as UTF-8, for what says a phrase in plain C++ (a SayPhrase).
[[nodiscard]] inline std::string saidInProgramLanguage(const Phrase& phrase) {
    return translatedPhrase(phrase).toStdString();
}

} // namespace velmora

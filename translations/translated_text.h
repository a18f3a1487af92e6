#pragma once

#include "search/translatable.h"

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

namespace velmora {

// A text of the core (marked by translatable()) in the language the program speaks, looked up
// in its context; a text no translation knows comes back as it is.
[[nodiscard]] inline QString translatedCore(const char* context, std::string_view text) {
    return QCoreApplication::translate(context, std::string(text).c_str());
}

// A phrase of the core in the language the program speaks: its pattern and the phrases among its
// arguments translated, then filled.
[[nodiscard]] inline QString translatedPhrase(const Phrase& phrase) {
    return QString::fromStdString(
        filledPhrase(phrase, [](const char* context, std::string_view text) {
            return translatedCore(context, text).toStdString();
        }));
}

// The same as UTF-8, for what says a phrase in plain C++ (a SayPhrase).
[[nodiscard]] inline std::string saidInProgramLanguage(const Phrase& phrase) {
    return translatedPhrase(phrase).toStdString();
}

} // namespace velmora

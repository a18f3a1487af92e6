#pragma once

#include "search/translatable.h"
#include "window/common/window_texts.h"

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

namespace velmora {

// The program's UTF-8 texts as Qt strings, as they are: numbers, names, what the search says.
[[nodiscard]] inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A window's text in the language the program speaks.
[[nodiscard]] inline QString translated(UiText text) {
    return QCoreApplication::translate(UiTextContext, text.source);
}

// A text of the core (marked by translatable()) in the language the program speaks; a text no
// translation knows, as it is.
[[nodiscard]] inline QString translatedCore(const char* context, std::string_view text) {
    return QCoreApplication::translate(context, std::string(text).c_str());
}

} // namespace velmora

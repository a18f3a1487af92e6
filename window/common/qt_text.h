#pragma once

#include "text/translatable.h"
#include "translations/translated_text.h"
#include "window/common/window_texts.h"

#include <QCoreApplication>
#include <QString>
#include <string_view>

namespace velmora {

// A window's text in the language the program speaks.
[[nodiscard]] inline QString translated(UiText text) {
    return QCoreApplication::translate(UiTextContext, text.source);
}

// A text of a window whose texts have a context of their own ("Help"): lupdate collects it from
// QT_TRANSLATE_NOOP in that context, and translated() looks it up there.
template <const char* Context> struct TextIn { const char* source; };

template <const char* Context> [[nodiscard]] QString translated(TextIn<Context> text) {
    return QCoreApplication::translate(Context, text.source);
}

// A counted text of a window whose texts have a context of their own ("Plot").
template <const char* Context> struct CountedTextIn {
    const char* many;
    const char* one;
};

template <const char* Context>
[[nodiscard]] QString translated(CountedTextIn<Context> text, long long count) {
    return translatedCounted(Context, {text.many, text.one}, count);
}

// A window's counted text in the language the program speaks, in the form count takes there.
[[nodiscard]] inline QString translated(CountedUiText text, long long count) {
    return translatedCounted(UiTextContext, {text.many, text.one}, count);
}

// A caption without its mnemonic marks, as it is read: "Save &picture..." is "Save picture...",
// "&&" one "&".
[[nodiscard]] inline QString withoutMnemonics(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] == u'&' && at + 1 < caption.size()) {
            ++at;
        }
        plain.append(caption[at]);
    }
    return plain;
}

} // namespace velmora

#include "translations/translation.h"

#include <QTranslator>
#include <algorithm>
#include <limits>

namespace velmora {

Translation::Translation(const QString& language) {
    if (language.isEmpty()) {
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/translations/velmora_") + language +
                         QStringLiteral(".qm"))) {
        translator_ = std::move(translator);
    }
}

Translation::~Translation() = default;

QString Translation::text(const char* context, std::string_view source) const {
    const std::string sourceText(source);
    if (translator_) {
        if (QString translated = translator_->translate(context, sourceText.c_str());
            !translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromStdString(sourceText);
}

std::string Translation::said(const Phrase& phrase) const {
    return filledPhrase(phrase, [this](const Phrase& said) {
        if (said.count < 0) {
            return text(said.context, said.pattern).toStdString();
        }
        const std::string many(said.pattern);
        const std::string one(said.one);
        // The counts said are far below the largest int; a larger one takes the form of many.
        const int n =
            static_cast<int>(std::min<long long>(said.count, std::numeric_limits<int>::max()));
        if (translator_) {
            if (QString translated =
                    translator_->translate(said.context, many.c_str(), one.c_str(), n);
                !translated.isEmpty()) {
                return translated.toStdString(); // %n is filled with the phrase's places
            }
        }
        return std::string(englishPattern(said));
    });
}

} // namespace velmora

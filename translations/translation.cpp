#include "translations/translation.h"

#include <QTranslator>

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
    return filledPhrase(phrase, [this](const char* context, std::string_view source) {
        return text(context, source).toStdString();
    });
}

} // namespace velmora

/*
 * Loads one language's .qm resource and looks texts up in it directly. Without a loaded file
 * translator_ stays null and lookups fall back to the source text. said() only chooses patterns;
 * filledPhrase fills them.
 */
#include "translations/translation.h"

#include "translations/translated_text.h"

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

// Defined here because unique_ptr's deleter needs the complete QTranslator, which the header only
// forward-declares.
Translation::~Translation() = default;

QString Translation::text(const char* context, std::string_view source) const {
    // The copy guarantees the terminating null that translate() needs and a string_view may lack.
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
        // A count of 0 is still counted; only a negative one means no plural forms.
        if (said.count < 0) {
            return text(said.context, said.pattern).toStdString();
        }
        const std::string many(said.pattern);
        const std::string one(said.one);
        if (translator_) {
            // Unlike QCoreApplication::translate, QTranslator picks the plural form but leaves %n
            // in place.
            if (QString translated = translator_->translate(said.context, many.c_str(), one.c_str(),
                                                            pluralCount(said.count));
                !translated.isEmpty()) {
                return translated.toStdString(); // %n is filled with the phrase's places
            }
        }
        return std::string(englishPattern(said));
    });
}

} // namespace velmora

/*
 * Picks the language to speak from a list of wanted names and installs its translators. Names are
 * first brought to one form, then compared with TranslatedLanguages, where an empty string stands
 * for English or for no match. The chosen name goes to InstalledLanguage, which loads the files
 * and owns the translators for as long as they are installed.
 */
#include "translations/program_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <memory>

namespace velmora {

namespace {

// "pt-BR", "pt_BR.UTF-8" and "de_DE@euro" as "pt_BR" and "de_DE".
QString canonicalName(const QString& name) {
    QString canonical = name.trimmed();
    // Where a mark is absent, indexOf gives -1 and left(-1) keeps the whole text. Both positions
    // are measured in the uncut name, which is fine as each cut keeps the front.
    canonical = canonical.left(canonical.indexOf(u'.')).left(canonical.indexOf(u'@'));
    canonical.replace(u'-', u'_');
    return canonical;
}

QString languagePart(const QString& canonical) {
    return canonical.left(canonical.indexOf(u'_')).toLower();
}

// The locale names C and POSIX count as English too.
bool isEnglish(const QString& canonical) {
    const QString language = languagePart(canonical);
    return language == u"en" || language == u"c" || language == u"posix";
}

// The translated language a wanted one names, or an empty string.
QString translationFor(const QString& wanted) {
    const QString canonical = canonicalName(wanted);
    const auto matches = [&canonical](bool wholeName) {
        return std::find_if(TranslatedLanguages.begin(), TranslatedLanguages.end(),
                            [&](std::string_view translated) {
                                const QString name = QString::fromLatin1(translated);
                                return wholeName ? name.compare(canonical, Qt::CaseInsensitive) == 0
                                                 : languagePart(name) == languagePart(canonical);
                            });
    };
    // The whole name goes first, then the language alone: "pt_PT" has no entry of its own, so its
    // "pt" finds "pt_BR".
    auto found = matches(true);
    if (found == TranslatedLanguages.end()) {
        found = matches(false);
    }
    return found == TranslatedLanguages.end() ? QString() : QString::fromLatin1(*found);
}

// The named translation from the program's resources or, failing that, from folder; or none.
std::unique_ptr<QTranslator> loadedTranslation(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    const QString file = name + QStringLiteral(".qm");
    if (translator->load(QStringLiteral(":/translations/") + file) ||
        translator->load(file, folder)) {
        return translator;
    }
    return nullptr;
}

} // namespace

QString languageFor(const QStringList& wanted) {
    for (const QString& language : wanted) {
        // English ends the search, so a later language cannot win over it: "en_US", "de" gives
        // English, while "nl", "de" gives "de".
        if (isEnglish(canonicalName(language))) {
            return {};
        }
        if (QString translation = translationFor(language); !translation.isEmpty()) {
            return translation;
        }
    }
    return {};
}

bool speaksLanguage(const QString& asked) {
    // languageFor gives an empty result both for English and for an unknown language, so the two
    // are told apart here.
    return isEnglish(canonicalName(asked)) || !translationFor(asked).isEmpty();
}

LanguageChoice chooseLanguage(const std::optional<QString>& asked, const QStringList& wanted) {
    if (asked) {
        return {languageFor({*asked}), !speaksLanguage(*asked)};
    }
    return {languageFor(wanted), false};
}

QStringList desktopLanguages() {
    return QLocale::system().uiLanguages();
}

InstalledLanguage::InstalledLanguage(const QString& language) {
    if (language.isEmpty()) {
        return;
    }
    // Qt's own come with the program on Windows and in a page, and from the system on Linux.
    for (const QString& name :
         {QStringLiteral("qtbase_") + language, QStringLiteral("velmora_") + language}) {
        // Qt searches the translator installed last first, so the program's texts come before Qt's
        // own. A file that does not load is skipped without stopping the other.
        if (auto translator =
                loadedTranslation(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            // The application does not take ownership; moving the pointer into the vector leaves
            // the translator itself in place, so the installed address stays valid.
            QCoreApplication::installTranslator(translator.get());
            translators_.push_back(std::move(translator));
        }
    }
}

// Each translator leaves the application as it is destroyed.
InstalledLanguage::~InstalledLanguage() = default;

} // namespace velmora

#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QTranslator;

namespace velmora {

// The languages the program is translated into, as its translation files name them. English is
// the language of the source and needs no file.
inline constexpr std::array<std::string_view, 7> TranslatedLanguages = {"de", "es",    "fr", "it",
                                                                        "pl", "pt_BR", "uk"};

// The language to speak, from languages wanted in order of preference ("de-AT", "pt_BR.UTF-8",
// "fr"; a desktop's or a browser's list, or one asked for by name): the first that is English or
// has a translation, where a country that has none takes its language's ("de_AT" is "de", "pt" is
// "pt_BR"). An empty result is English, also when none matches.
[[nodiscard]] QString languageFor(const QStringList& wanted);

// Whether a language asked for by name is one the program speaks (English counts).
[[nodiscard]] bool speaksLanguage(const QString& asked);

// The language to speak, and whether the one asked for by name is unknown.
struct LanguageChoice {
    QString language; // empty for English
    bool askedIsUnknown = false;
};

// The language asked for by name (on the command line, in the page's address), English when the
// program does not speak it; or, when none is asked for, the first of the wanted ones it speaks.
[[nodiscard]] LanguageChoice chooseLanguage(const std::optional<QString>& asked,
                                            const QStringList& wanted);

// The languages the desktop's user interface is set to, in order (on Linux the LANGUAGE and
// LC_MESSAGES variables, on Windows the user's display language, in a browser its languages).
[[nodiscard]] QStringList desktopLanguages();

// The program's translation into a language and Qt's own (its dialogs' buttons), installed in
// the application while this lives. English, or a language without a file, installs nothing.
class InstalledLanguage {
public:
    explicit InstalledLanguage(const QString& language);
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;
    ~InstalledLanguage();

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

} // namespace velmora

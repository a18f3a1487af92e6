// The language spoken, from the languages a desktop, a browser or the command line asks for.

#include "translations/program_language.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct Wanted {
    std::vector<const char*> languages;
    const char* spoken; // "" for English
};

class LanguageForTest : public ::testing::TestWithParam<Wanted> {};

TEST_P(LanguageForTest, TakesTheFirstItSpeaks) {
    QStringList wanted;
    for (const char* language : GetParam().languages) {
        wanted.append(QString::fromUtf8(language));
    }
    EXPECT_EQ(languageFor(wanted).toStdString(), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageForTest,
    ::testing::Values(Wanted{{"de"}, "de"}, Wanted{{"de-AT", "en"}, "de"},
                      Wanted{{"de_CH.UTF-8"}, "de"}, Wanted{{"pt-BR"}, "pt_BR"},
                      Wanted{{"pt_PT"}, "pt_BR"}, Wanted{{"pt"}, "pt_BR"}, Wanted{{"UK"}, "uk"},
                      Wanted{{"uk_UA@euro"}, "uk"},
                      // English, named before a translation, is spoken, as is a C locale.
                      Wanted{{"en-GB", "de"}, ""}, Wanted{{"C"}, ""}, Wanted{{"POSIX", "fr"}, ""},
                      // Unknown languages are passed over; with none known, English.
                      Wanted{{"nl", "sv", "it"}, "it"}, Wanted{{"nl"}, ""}, Wanted{{}, ""},
                      Wanted{{""}, ""}, Wanted{{"-"}, ""}));

TEST(SpeaksLanguage, KnowsItsLanguagesAndEnglish) {
    for (const char* spoken : {"en", "en_US", "de", "fr-FR", "es", "it", "pl", "pt_BR", "uk"}) {
        EXPECT_TRUE(speaksLanguage(QString::fromUtf8(spoken))) << spoken;
    }
    for (const char* unknown : {"nl", "xx", "", "ukr"}) {
        EXPECT_FALSE(speaksLanguage(QString::fromUtf8(unknown))) << unknown;
    }
}

struct Choice {
    const char* asked; // nullptr when none is asked for by name
    const char* spoken;
    bool askedIsUnknown;
};

class ChooseLanguageTest : public ::testing::TestWithParam<Choice> {};

// The desktop wants French; a language asked for by name wins, even one the program lacks.
TEST_P(ChooseLanguageTest, PrefersTheOneAskedFor) {
    const Choice& choice = GetParam();
    const LanguageChoice chosen =
        chooseLanguage(choice.asked ? std::optional(QString::fromUtf8(choice.asked)) : std::nullopt,
                       {QStringLiteral("fr_FR")});
    EXPECT_EQ(chosen.language.toStdString(), choice.spoken);
    EXPECT_EQ(chosen.askedIsUnknown, choice.askedIsUnknown);
}

INSTANTIATE_TEST_SUITE_P(Choices, ChooseLanguageTest,
                         ::testing::Values(Choice{nullptr, "fr", false}, Choice{"de", "de", false},
                                           Choice{"en", "", false}, Choice{"xx", "", true}));

} // namespace
} // namespace velmora

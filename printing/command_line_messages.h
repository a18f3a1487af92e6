#pragma once

#include "system/program_identity.h"
#include "text/translatable.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// The context of the command line's texts, as translators see it.
inline constexpr char CommandLineContext[] = "CommandLine";

// A message of the command line with places filled by arguments.
[[nodiscard]] inline Phrase commandLinePhrase(std::string_view pattern,
                                              std::vector<PhraseArgument> arguments = {}) {
    return Phrase{CommandLineContext, pattern, std::move(arguments)};
}

// A message about how the command line is written, with the pointer to where that is told.
[[nodiscard]] inline Phrase withHelpHint(Phrase message) {
    return commandLinePhrase(translatable("CommandLine", "%1 (see %2 --help)"),
                             {std::move(message), std::string(program::Name)});
}

// The worksheet job's complaints about its file: %1 the file, %2 why it could not be written; and
// a braille file asked for in a language that has no braille here.
inline constexpr std::string_view CannotWriteFile =
    translatable("CommandLine", "cannot write %1: %2");
inline constexpr std::string_view NoBrailleInLanguage =
    translatable("CommandLine", "cannot write %1: braille is written in English, German or French "
                                "(--language en, de or fr)");

} // namespace velmora

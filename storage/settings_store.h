#pragma once

#include "search/expected.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The program's settings, each a text under a group and a name, kept where the desktop keeps
// settings: on Linux a small INI file under the settings folder (XDG_CONFIG_HOME, ~/.config),
// on Windows the registry, in a web page the browser's storage for the page.
//
// The file is read and written here as text, whole: Qt's QSettings writes it through a save file
// whose failed buffered writes go unseen, so that a full disk left an empty file and no error.
// A file that is not a regular file (a FIFO, which would block the window for ever, a socket, a
// device, a folder) or is larger than any settings file of ours can be is neither read nor
// written.
namespace velmora::settings {

// Where the settings are, as the user can look for them: the file, or the registry's key.
[[nodiscard]] QString place();

// The context of the settings' messages, as translators see it, and a message in it.
inline constexpr char SettingsContext[] = "Settings";
[[nodiscard]] inline Phrase settingsPhrase(std::string_view pattern,
                                           std::vector<PhraseArgument> arguments = {}) {
    return Phrase{SettingsContext, pattern, std::move(arguments)};
}

// Why the settings must be neither read nor written, or nothing when they can be.
[[nodiscard]] std::optional<Phrase> unusable();

// The text held for name in group, as the settings hold it (the last one, where a file names it
// twice), or nothing when none is held; fails when the settings cannot be read.
[[nodiscard]] Expected<std::optional<std::string>> heldText(std::string_view group,
                                                            std::string_view name);

// Keeps text for name in group, everything else held as it was; fails with why not. A text is
// kept as given: it holds only what a settings file keeps as it is (letters, digits, '-', '.',
// '_', '~', '/' and '%').
[[nodiscard]] Expected<std::string> keep(std::string_view group, std::string_view name,
                                         std::string_view text);

} // namespace velmora::settings

#pragma once

#include <QString>

namespace velmora {

// The folder a file dialog for saving opens in: the one the last file was saved to, kept for the
// next start, or else the user's documents folder (their home where there is none).
[[nodiscard]] QString folderToSaveIn();

// Remembers the folder a file was just saved to; a folder that cannot be remembered is not worth
// a word to the user, who chose it a moment ago.
void rememberFolderSavedIn(const QString& folder);

} // namespace velmora

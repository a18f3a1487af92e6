#pragma once

#include <QString>
#include <functional>
#include <string_view>

class QIODevice;

namespace velmora {

// Why a file was not written when the system gave no reason: its content could not be made.
inline constexpr std::string_view ContentNotMade = "the content could not be made";

// What came of writing a file whole: written, or why not, in the system's words.
struct WholeFileWrite {
    bool written = false;
    QString failure; // empty when written
};

// Writes what write puts into the open device (a buffer in memory) to path, whole or not at all:
// when any part of it cannot be written (a full disk, a folder that is not there), an older file at
// path keeps every byte it had, no new file is left, and failure says why in the system's words.
// write returns false when it could not make the content.
//
// Every file the program writes goes through here: Qt's QSaveFile::commit() alone reports
// success after a write that stopped short, and replaces the older file with a cut one.
[[nodiscard]] WholeFileWrite writeWholeFile(const QString& path,
                                            const std::function<bool(QIODevice&)>& write);

} // namespace velmora

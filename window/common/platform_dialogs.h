#pragma once

// What a desktop and a web page (Qt for WebAssembly) do differently with the dialogs the windows
// open: a page cannot wait in a nested event loop for a box to close, and has no folders to save
// into. One source file for each: the build takes the one of its platform.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;
class QMessageBox;
class QWidget;

namespace velmora {

// Shows a message box and, on a desktop, waits until it is closed; a page cannot wait, so there
// it is shown (modal to its parent) and deletes itself when closed.
void showMessageBox(std::unique_ptr<QMessageBox> box);

// A kind of file the user may save: its file dialog filter, "PNG picture (*.png)", and ending.
struct FileKind {
    QString filter;
    QString suffix;
};

// Saves a file the user asked for: on a desktop where the file dialog says (a name typed
// without an ending gets the chosen kind's, and replacing a file is asked about first), starting
// in the folder the last file was saved to, and in a page, which has no folders to choose from,
// as a download under suggestedName (whose ending picks the kind). write(device, suffix) writes
// the content of a kind; when it fails, the error box says failedText, %1 being the file, and on
// the next line why. True once written; false when the user cancelled or it failed.
bool saveFileAs(QWidget* parent, const QString& title, const QString& suggestedName,
                const std::vector<FileKind>& kinds,
                const std::function<bool(QIODevice&, const QString& suffix)>& write,
                const QString& failedText);

// The address of the web page the program runs in, without its query: where a worksheet's QR
// code leads for its check. None on a desktop, which is told the school's (check_site).
[[nodiscard]] std::optional<QString> runningPageAddress();

} // namespace velmora

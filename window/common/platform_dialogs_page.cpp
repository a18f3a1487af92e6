#include "storage/whole_file.h"
#include "window/common/error_box.h"
#include "window/common/platform_dialogs.h"
#include "window/common/qt_text.h"
#include "window/common/window_texts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMessageBox>
#include <cstddef>
#include <emscripten/val.h>
#include <string>

namespace velmora {

namespace {

// The browser saves a file as a download of its bytes: a link to a copy of them, clicked. Qt's
// file dialog would do the same but brings its whole dialog into the page's download.
void downloadFile(const QByteArray& content, const QString& name) {
    const emscripten::val window = emscripten::val::global("window");
    const emscripten::val document = emscripten::val::global("document");
    const emscripten::val bytes =
        emscripten::val::global("Uint8Array")
            .new_(emscripten::typed_memory_view(
                static_cast<std::size_t>(content.size()),
                reinterpret_cast<const unsigned char*>(content.constData())));
    emscripten::val parts = emscripten::val::array();
    parts.call<void>("push", bytes);
    const emscripten::val file = emscripten::val::global("Blob").new_(parts);
    const emscripten::val address = window["URL"].call<emscripten::val>("createObjectURL", file);
    emscripten::val link = document.call<emscripten::val>("createElement", std::string("a"));
    link.set("href", address);
    link.set("download", name.toStdString());
    link.call<void>("click");
    // Some browsers read the bytes after the click has returned: the link is let go later.
    const emscripten::val letGo =
        window["URL"]["revokeObjectURL"].call<emscripten::val>("bind", window["URL"], address);
    window.call<void>("setTimeout", letGo, 60'000);
}

} // namespace

void showMessageBox(std::unique_ptr<QMessageBox> box) {
    // open() returns at once, so a box still held by the unique_ptr would be destroyed as this
    // function ends.
    QMessageBox* shown = box.release(); // deletes itself when closed
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->open();
}

bool saveFileAs(QWidget* parent, const QString& /*title*/, const QString& suggestedName,
                const std::vector<FileKind>& /*kinds*/,
                const std::function<bool(QIODevice&, const QString& suffix)>& write,
                const QString& failedText) {
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    if (!write(content, QFileInfo(suggestedName).suffix())) {
        showErrorBox(parent, failedText.arg(suggestedName) + u'\n' + qtText(ContentNotMade));
        return false;
    }
    downloadFile(content.data(), suggestedName);
    return true;
}

std::optional<QString> runningPageAddress() {
    const emscripten::val location = emscripten::val::global("location");
    return QString::fromStdString(location["origin"].as<std::string>() +
                                  location["pathname"].as<std::string>());
}

} // namespace velmora

#include "storage/whole_file.h"
#include "window/common/error_box.h"
#include "window/common/platform_dialogs.h"
#include "window/common/qt_text.h"
#include "window/common/window_texts.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <emscripten/val.h>
#include <string>

namespace velmora {

void showMessageBox(std::unique_ptr<QMessageBox> box) {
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
    QFileDialog::saveFileContent(content.data(), suggestedName);
    return true;
}

std::optional<QString> runningPageAddress() {
    const emscripten::val location = emscripten::val::global("location");
    return QString::fromStdString(location["origin"].as<std::string>() +
                                  location["pathname"].as<std::string>());
}

} // namespace velmora

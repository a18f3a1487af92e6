/*
 * Builds a critical message box with an OK button that shows its text without markup, and hands
 * its ownership to showMessageBox.
 */
#include "window/common/error_box.h"

#include "window/common/platform_dialogs.h"
#include "window/common/window_texts.h"

#include <QMessageBox>
#include <memory>
#include <utility>

namespace velmora {

void showErrorBox(QWidget* parent, const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QString::fromUtf8(AppTitle),
                                             text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    showMessageBox(std::move(box));
}

} // namespace velmora

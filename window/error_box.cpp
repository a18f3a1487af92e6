/*
 * Builds a critical message box and hands its ownership to showMessageBox.
 */
#include "window/error_box.h"

#include "window/page_window.h"
#include "window/window_texts.h"

#include <QMessageBox>
#include <memory>
#include <utility>

namespace velmora {

void showErrorBox(QWidget* parent, const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QString::fromUtf8(AppTitle),
                                             text, QMessageBox::Ok, parent);
    // Without this Qt guesses the format and could render markup found in the text.
    box->setTextFormat(Qt::PlainText);
    showMessageBox(std::move(box));
}

} // namespace velmora

#include "window/error_box.h"

#include "search/messages.h"

#include <QMessageBox>

namespace velmora {

QString withClosingFullStop(const QString& text) {
    if (!text.isEmpty() && text.back() > u'.') {
        return text + u'.';
    }
    return text;
}

void showErrorBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(AppTitle), withClosingFullStop(text),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace velmora

#include "error_box.h"

#include "program_info.h"

#include <QMessageBox>

namespace velmora {

QString WithClosingFullStop(const QString& text) {
    if (!text.isEmpty() && text.back() > u'.') {
        return text + u'.';
    }
    return text;
}

void ShowErrorBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(AppTitle), WithClosingFullStop(text),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace velmora

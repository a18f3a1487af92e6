#include "window/page_window.h"

#include "window/error_box.h"
#include "window/window_position.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>
#include <QString>
#include <QWidget>

namespace velmora {

bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (!write(file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

#ifdef Q_OS_WASM

void addCarriedFonts() {
    for (const char* face :
         {"LiberationSans-Regular", "LiberationSans-Bold", "LiberationMono-Regular"}) {
        QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(face)));
    }
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

void showMainWindow(QWidget& window) {
    // The browser's tab is the window: its title is the page's.
    window.setWindowFlag(Qt::FramelessWindowHint);
    const auto centre = [&window] {
        if (const QScreen* page = window.screen()) {
            QRect placed(QPoint(0, 0), window.size());
            placed.moveCenter(page->availableGeometry().center());
            // A page smaller than the window shows its top-left corner, and scrolls to the rest.
            window.move(placed.topLeft().expandedTo(page->availableGeometry().topLeft()));
        }
    };
    window.show();
    centre();
    if (QScreen* page = window.screen()) {
        QObject::connect(page, &QScreen::availableGeometryChanged, &window, centre);
    }
}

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
        showErrorBox(parent, failedText.arg(suggestedName));
        return false;
    }
    QFileDialog::saveFileContent(content.data(), suggestedName);
    return true;
}

#else

void addCarriedFonts() {
}

void showMainWindow(QWidget& window) {
    window.show();
}

void showMessageBox(std::unique_ptr<QMessageBox> box) {
    box->exec();
}

bool saveFileAs(QWidget* parent, const QString& title, const QString& suggestedName,
                const std::vector<FileKind>& kinds,
                const std::function<bool(QIODevice&, const QString& suffix)>& write,
                const QString& failedText) {
    QStringList filters;
    for (const FileKind& kind : kinds) {
        filters.append(kind.filter);
    }
    QString chosenFilter = filters.value(0);
    QString path = QFileDialog::getSaveFileName(parent, title, suggestedName,
                                                filters.join(QStringLiteral(";;")), &chosenFilter);
    if (path.isEmpty()) {
        return false;
    }
    QString suffix = QFileInfo(path).suffix();
    // A name typed without its ending gets the chosen kind's.
    if (suffix.isEmpty()) {
        for (const FileKind& kind : kinds) {
            if (kind.filter == chosenFilter) {
                suffix = kind.suffix;
            }
        }
        path += u'.' + suffix;
    }
    if (!writeWholeFile(path, [&](QIODevice& file) { return write(file, suffix); })) {
        showErrorBox(parent, failedText.arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

#endif

} // namespace velmora

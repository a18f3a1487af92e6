/*
 * Gives desktop and WebAssembly builds the same functions for fonts, message boxes and saving,
 * with the bodies chosen at compile time by Q_OS_WASM, so that callers need no branches of their
 * own. PageBackdrop remembers the window passed to showAround and centres it again after its own
 * resizes and, through an event filter, after the window's resizes and moves.
 */
#include "window/page_window.h"

#include "window/error_box.h"
#include "window/window_position.h"

#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPalette>
#include <QSaveFile>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <algorithm>

namespace velmora {

// QSaveFile writes to a temporary file and puts it in place of path on commit, so a failure at any
// step leaves a file already there as it was.
bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (!write(file)) {
        file.cancelWriting();
        return false;
    }
    // Also false when an earlier write to the device failed, even if the callback did not notice.
    return file.commit();
}

#ifdef Q_OS_WASM

void addCarriedFonts() {
    for (const char* face :
         {"LiberationSans-Regular", "LiberationSans-Bold", "LiberationMono-Regular"}) {
        QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(face)));
    }
    // The second name has to be the family name inside the font file, not the file's name.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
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
    // Written to memory first, so a failure offers no download.
    if (!write(content, QFileInfo(suggestedName).suffix())) {
        showErrorBox(parent, failedText.arg(suggestedName));
        return false;
    }
    QFileDialog::saveFileContent(content.data(), suggestedName);
    // True means the content was handed to the browser, not that the user kept it.
    return true;
}

#else

void addCarriedFonts() {
}

void showMessageBox(std::unique_ptr<QMessageBox> box) {
    // exec returns once the box is closed, and box then deletes it.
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
    // The first kind is preselected; value gives an empty string if there are no kinds. The dialog
    // then stores the user's choice here.
    QString chosenFilter = filters.value(0);
    QString path = QFileDialog::getSaveFileName(parent, title, suggestedName,
                                                filters.join(QStringLiteral(";;")), &chosenFilter);
    if (path.isEmpty()) {
        return false;
    }
    // "plot.svg" gives "svg", which is passed to write whatever kind was chosen. "plot" gives
    // nothing, and becomes "plot.png" if the chosen kind's suffix is "png".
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

void showMainWindow(QWidget& window) {
    window.show();
}

PageBackdrop::PageBackdrop(QWidget* parent) : QWidget(parent) {
    // The page's grey around the window.
    setAutoFillBackground(true);
    QPalette around = palette();
    around.setColor(QPalette::Window, QColor(0xe8, 0xe8, 0xe8));
    setPalette(around);
}

void PageBackdrop::showAround(QWidget& window) {
    // Set before the filter goes in, because eventFilter compares against it while the window is
    // being shown.
    window_ = &window;
    // A child draws no background of its own unless asked: the window's, as on a desktop.
    window.setAutoFillBackground(true);
    window.installEventFilter(this);
    window.show();
    showFullScreen();
    centre();
}

void PageBackdrop::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    centre();
}

bool PageBackdrop::eventFilter(QObject* watched, QEvent* event) {
    // The window resizes itself when it is zoomed, and moves itself to stay on the screen.
    if (watched == window_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        centre();
    }
    return QWidget::eventFilter(watched, event);
}

void PageBackdrop::centre() {
    // A resize can come before showAround has set the window.
    if (window_ == nullptr) {
        return;
    }
    QRect placed(QPoint(0, 0), window_->size());
    // A 400 by 300 window in a 1000 by 800 page lands at (300, 250). One 1200 wide would start at
    // -100, which becomes 0 below.
    placed.moveCenter(rect().center());
    // A page smaller than the window shows its top-left corner.
    const QPoint corner(std::max(placed.left(), 0), std::max(placed.top(), 0));
    // Moving the window sends a Move event that leads back here; the second time the position
    // matches and the round ends.
    if (window_->pos() != corner) {
        window_->move(corner);
    }
}

} // namespace velmora

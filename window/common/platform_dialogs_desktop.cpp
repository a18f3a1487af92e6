#include "storage/save_folder.h"
#include "storage/whole_file.h"
#include "window/common/error_box.h"
#include "window/common/platform_dialogs.h"
#include "window/common/window_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

namespace velmora {

void showMessageBox(std::unique_ptr<QMessageBox> box) {
    box->exec();
}

namespace {

// The chosen kind's ending for a name typed without one; a name typed with a dot at its end (which
// the file dialog leaves as it is) has the dots taken off first.
QString withEnding(const QString& path, const QString& ending) {
    if (!QFileInfo(path).suffix().isEmpty()) {
        return path;
    }
    QString named = path;
    while (named.endsWith(u'.')) {
        named.chop(1);
    }
    return named + u'.' + ending;
}

bool replacingAllowed(QWidget* parent, const QString& path) {
    if (!QFileInfo::exists(path)) {
        return true;
    }
    // The file dialog's own question, in its own words and their translation, for a name it
    // did not see. (Named here so that our own translations do not collect it.)
    constexpr char FileDialogContext[] = "QFileDialog";
    constexpr char ReplaceQuestion[] = "%1 already exists.\nDo you want to replace it?";
    const QString question = QCoreApplication::translate(FileDialogContext, ReplaceQuestion);
    return QMessageBox::question(parent, QString::fromUtf8(AppTitle),
                                 question.arg(QFileInfo(path).fileName())) == QMessageBox::Yes;
}

} // namespace

bool saveFileAs(QWidget* parent, const QString& title, const QString& suggestedName,
                const std::vector<FileKind>& kinds,
                const std::function<bool(QIODevice&, const QString& suffix)>& write,
                const QString& failedText) {
    QStringList filters;
    for (const FileKind& kind : kinds) {
        filters.append(kind.filter);
    }
    SaveFolder& folder = SaveFolder::ofApplication();
    QFileDialog dialog(parent, title, folder.folderToSaveIn(), filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets the chosen kind's before the dialog looks for a file
    // of that name to ask about replacing.
    dialog.setDefaultSuffix(kinds.front().suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &kinds](const QString& filter) {
                         for (const FileKind& kind : kinds) {
                             if (kind.filter == filter) {
                                 dialog.setDefaultSuffix(kind.suffix);
                             }
                         }
                     });
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    const QString path = withEnding(chosen, dialog.defaultSuffix());
    if (path != chosen && !replacingAllowed(parent, path)) {
        return false;
    }
    folder.remember(QFileInfo(path).absolutePath());
    const QString suffix = QFileInfo(path).suffix();
    const WholeFileWrite written =
        writeWholeFile(path, [&](QIODevice& file) { return write(file, suffix); });
    if (!written.written) {
        showErrorBox(parent,
                     failedText.arg(QDir::toNativeSeparators(path)) + u'\n' + written.failure);
        return false;
    }
    return true;
}

std::optional<QString> runningPageAddress() {
    return std::nullopt;
}

} // namespace velmora

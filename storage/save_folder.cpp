#include "storage/save_folder.h"

#include "storage/settings_store.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora {

namespace {

constexpr char FolderGroup[] = "files";
constexpr char FolderName[] = "folder";

} // namespace

QString folderToSaveIn() {
    // Percent-encoded, since a settings file keeps only some characters as they are.
    if (!settings::unusable()) {
        if (const auto held = settings::heldText(FolderGroup, FolderName); held && *held) {
            const QString folder = QString::fromUtf8(
                QByteArray::fromPercentEncoding(QByteArray::fromStdString(**held)));
            if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
                return folder;
            }
        }
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void rememberFolderSavedIn(const QString& folder) {
    if (settings::unusable()) {
        return;
    }
    const QByteArray encoded = QDir::cleanPath(folder).toUtf8().toPercentEncoding("/");
    (void)settings::keep(FolderGroup, FolderName, encoded.toStdString());
}

} // namespace velmora

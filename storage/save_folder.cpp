/*
 * Finds a folder for save dialogs to open in and records the one last saved to. Recording sets a
 * member for this run and writes a percent-encoded settings entry for the next. Lookup tries the
 * member, then that entry, and passes over a folder that no longer exists. Both settings helpers
 * ask settings::unusable() before they touch the store.
 */
#include "storage/save_folder.h"

#include "storage/settings_store.h"
#include "system/error_lines.h"
#include "system/program_identity.h"
#include "text/visible_text.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

namespace velmora {

namespace {

constexpr char FolderGroup[] = "files";
constexpr char FolderName[] = "folder";

// The folder kept from an earlier run, when there is one and it is still there.
QString keptFolder() {
    // heldText() opens the file without this check, so a FIFO there would block the caller.
    if (settings::unusable()) {
        return {};
    }
    // Percent-encoded, since a settings file keeps only some characters as they are.
    if (const auto held = settings::heldText(FolderGroup, FolderName); held && *held) {
        const QString folder =
            QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray::fromStdString(**held)));
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return {};
}

// Why the folder cannot be kept for the next start, or nothing once it is kept.
std::optional<Phrase> keepFolder(const QString& folder) {
    if (const auto why = settings::unusable()) {
        return why;
    }
    // The encoding leaves only characters that settings::keep() accepts: "/home/a b/" is cleaned
    // to "/home/a b" and kept as "/home/a%20b".
    const QByteArray encoded = QDir::cleanPath(folder).toUtf8().toPercentEncoding("/");
    const Expected<std::string> kept =
        settings::keep(FolderGroup, FolderName, encoded.toStdString());
    if (!kept) {
        return kept.failure();
    }
    return std::nullopt;
}

} // namespace

SaveFolder::SaveFolder(SayPhrase say, QObject* application)
    : QObject(application), say_(std::move(say)) {
}

SaveFolder& SaveFolder::ofApplication() {
    QCoreApplication* const application = QCoreApplication::instance();
    // Needs a living application object. A new SaveFolder becomes its direct child, so the next
    // call finds it here and the application deletes it.
    auto* const found = application->findChild<SaveFolder*>(QString(), Qt::FindDirectChildrenOnly);
    return found != nullptr ? *found : *new SaveFolder(englishText, application);
}

QString SaveFolder::folderToSaveIn() const {
    if (!savedInThisRun_.isEmpty() && QFileInfo(savedInThisRun_).isDir()) {
        return savedInThisRun_;
    }
    if (const QString kept = keptFolder(); !kept.isEmpty()) {
        return kept;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void SaveFolder::remember(const QString& folder) {
    // Set before the settings are tried, so a failure there still leaves this run with the new
    // folder.
    savedInThisRun_ = folder;
    const std::optional<Phrase> why = keepFolder(folder);
    if (!why || toldKeepFailure_) {
        return;
    }
    toldKeepFailure_ = true;
    // The inner phrase takes the reason as %1 and the settings' place as %2, and itself becomes %2
    // after the program's name.
    printErrorLine(say_(
        Phrase{"",
               "%1: %2",
               {std::string(program::Name),
                settings::settingsPhrase(
                    translatable("Settings",
                                 "the folder saved in cannot be kept in %2 for the next start: %1"),
                    {*why, visibleText(settings::place().toStdString())})}}));
}

} // namespace velmora

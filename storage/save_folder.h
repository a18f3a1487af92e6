#pragma once

#include "text/translatable.h"

#include <QObject>
#include <QString>
#include <optional>

namespace velmora {

// The folder the file dialogs for saving open in, for one run of the program: the one the last
// file was saved to, kept for the next start, or else the user's documents folder (their home
// where there is none). The application owns it; every saving window asks it.
class SaveFolder : public QObject {
    Q_OBJECT

public:
    // What it says on standard error, it says with say (in the window's language).
    SaveFolder(SayPhrase say, QObject* application);

    // The application's, made (speaking English) when it has none yet.
    [[nodiscard]] static SaveFolder& ofApplication();

    // Where to open: the folder saved in this run, else the one kept from an earlier run, else
    // the documents folder.
    [[nodiscard]] QString folderToSaveIn() const;

    // Remembers the folder a file was just saved to, for the rest of the run and for the next
    // start. When it cannot be kept for the next start, the first time is told on standard
    // error, and no later one.
    void remember(const QString& folder);

private:
    SayPhrase say_;
    QString savedInThisRun_;
    bool toldKeepFailure_ = false;
};

} // namespace velmora

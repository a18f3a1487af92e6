#include "storage/whole_file.h"

#include <QSaveFile>

namespace velmora {

WholeFileWrite writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {false, file.errorString()};
    }
    const bool made = write(file);
    // A write that failed in the buffer shows only here: commit() would not see it.
    const bool flushed = made && file.flush() && file.error() == QFileDevice::NoError;
    if (!flushed) {
        const QString why = file.error() != QFileDevice::NoError
                                ? file.errorString()
                                : QString::fromUtf8(ContentNotMade);
        file.cancelWriting();
        return {false, why};
    }
    if (!file.commit()) {
        return {false, file.errorString()};
    }
    return {true, {}};
}

} // namespace velmora

#pragma once

#include <QString>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

namespace velmora::testing {

// What the code run by action writes to standard error (a POSIX system's), while it runs.
template <typename Action> QString standardErrorOf(Action action) {
    QTemporaryFile file;
    if (!file.open()) {
        return QStringLiteral("(no temporary file)");
    }
    std::fflush(stderr);
    const int kept = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    action();
    std::fflush(stderr);
    ::dup2(kept, STDERR_FILENO);
    ::close(kept);
    file.seek(0);
    return QString::fromUtf8(file.readAll());
}

} // namespace velmora::testing

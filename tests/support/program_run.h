#pragma once

// The program run as a separate process, and the lines it prints.

#include "presentation/row_text.h"
#include "search/generator_pair.h"
#include "search/pair_order.h"
#include "tests/support/primitive_pairs.h"

#include <QDebug>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cmath>

namespace velmora::testing {

struct ProgramRun {
    int exitCode = -1;
    QStringList lines; // standard output
    QString errors;    // standard error
};

// The environment of a machine without a desktop, whose user speaks English (or, on Linux, the
// language named).
inline QProcessEnvironment withoutDisplay(const QString& language = QStringLiteral("en")) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), language);
    return environment;
}

inline ProgramRun runProgram(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment = withoutDisplay()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun result;
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit) {
        // What went wrong, for a failure that does not come again when run by hand.
        qWarning().noquote() << "no normal exit from" << program << arguments.join(u' ')
                             << "| error" << process.error() << process.errorString() << "| state"
                             << process.state() << "| status" << process.exitStatus()
                             << "| exit code" << Qt::hex << static_cast<quint32>(process.exitCode())
                             << "| standard error" << process.readAllStandardError();
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    if (result.lines.back().isEmpty()) {
        result.lines.removeLast();
    }
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// A row as the program prints it: its cells separated by tabs.
inline QString printedLine(const RowTexts& cells) {
    QStringList texts;
    for (const std::string& text : cells) {
        texts.append(QString::fromStdString(text));
    }
    return texts.join(u'\t');
}

// The first line the pages from (x, y) print: the first pair from there on with coprime legs.
inline QString firstPrintedLineFrom(GeneratorPair from) {
    for (GeneratorPair pair = from;; pair = nextPair(pair)) {
        if (hasCoprimeLegs(pair.x, pair.y)) {
            const std::uint32_t a = pair.x * pair.x - pair.y * pair.y;
            const std::uint32_t b = 2 * pair.x * pair.y;
            return printedLine(formatRow({pair.x, pair.y, a, b, pair.x * pair.x + pair.y * pair.y,
                                          std::atan2(double(a), double(b))}));
        }
    }
}

} // namespace velmora::testing

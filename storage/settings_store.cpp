#include "storage/settings_store.h"

#include "system/program_identity.h"
#include "text/visible_text.h"

#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
#include <QSettings>
#else
#include "storage/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QList>
#include <QStandardPaths>
#endif

#include <algorithm>

namespace velmora::settings {

namespace {

bool keptAsItIs(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
               std::string_view("-._~/%").find(ch) != std::string_view::npos;
    });
}

} // namespace

#if defined(Q_OS_WIN) || defined(Q_OS_WASM)

namespace {

// Windows' registry, or in a web page the browser's storage for the page (where a file would
// live in memory and be gone at the next visit): nothing there can block a read or be a file of
// any size.
QSettings programSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromUtf8(program::Name), QString::fromUtf8(program::Name));
}

// Qt says so itself, quoting the value, when it reads a stored value of a type it does not know;
// the caller's complaint quotes it instead, made visible. For the reads and writes of the
// settings below, on the thread that makes the window.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {
}

class QtMessagesDropped {
public:
    QtMessagesDropped() : previous_(qInstallMessageHandler(dropMessage)) {}
    ~QtMessagesDropped() { qInstallMessageHandler(previous_); }
    QtMessagesDropped(const QtMessagesDropped&) = delete;
    QtMessagesDropped& operator=(const QtMessagesDropped&) = delete;

private:
    QtMessageHandler previous_;
};

QString key(std::string_view group, std::string_view name) {
    return QString::fromUtf8(group) + u'/' + QString::fromUtf8(name);
}

} // namespace

QString place() {
    return programSettings().fileName();
}

std::optional<Phrase> unusable() {
    return std::nullopt;
}

Expected<std::optional<std::string>> heldText(std::string_view group, std::string_view name) {
    const QtMessagesDropped quiet;
    const QSettings settings = programSettings();
    if (settings.status() != QSettings::NoError) {
        return Failure{settingsPhrase(translatable("Settings", "the settings cannot be read"))};
    }
    if (!settings.contains(key(group, name))) {
        return std::optional<std::string>();
    }
    return std::optional(settings.value(key(group, name)).toString().toStdString());
}

Expected<std::string> keep(std::string_view group, std::string_view name, std::string_view text) {
    if (!keptAsItIs(text)) {
        return Failure{
            settingsPhrase(translatable("Settings", "the setting's text cannot be kept as it is"))};
    }
    const QtMessagesDropped quiet;
    QSettings settings = programSettings();
    settings.setValue(key(group, name), QString::fromUtf8(text));
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        return Failure{settingsPhrase(translatable("Settings", "the settings cannot be written"))};
    }
    return std::string(text);
}

#else

namespace {

// Far more than a settings file of ours ever holds.
constexpr qint64 LargestSettingsFile = 64 * 1024;

// The settings file's lines, and where in them a setting stands. As Qt reads the file: a group
// runs from its heading to the next one, a group can have several headings, and of two lines
// that name the setting the last one counts.
struct SettingLines {
    QList<QByteArray> lines;
    std::optional<qsizetype> groupHeading; // the group's first heading
    std::optional<qsizetype> setting;      // the line "name=text" that counts
};

SettingLines findSetting(const QByteArray& text, std::string_view group, std::string_view name) {
    SettingLines found{text.split('\n'), {}, {}};
    const QByteArray heading = '[' + QByteArray(group.data(), qsizetype(group.size())) + ']';
    const QByteArray named(name.data(), qsizetype(name.size()));
    bool inGroup = false;
    for (qsizetype index = 0; index < found.lines.size(); ++index) {
        const QByteArray line = found.lines[index].trimmed();
        if (line.startsWith('[')) {
            inGroup = line == heading;
            if (inGroup && !found.groupHeading) {
                found.groupHeading = index;
            }
        } else if (const qsizetype equals = line.indexOf('=');
                   inGroup && equals > 0 && line.first(equals).trimmed() == named) {
            found.setting = index;
        }
    }
    return found;
}

Expected<QByteArray> fileText() {
    QFile file(place());
    if (!file.exists()) {
        return QByteArray();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return Failure{settingsPhrase(translatable("Settings", "the settings cannot be read"))};
    }
    return file.read(LargestSettingsFile);
}

} // namespace

// The file Qt's own settings would keep in the desktop's settings folder, named here so that
// what stands there can be looked at before it is opened.
QString place() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString name = QString::fromUtf8(program::Name);
    return folder + u'/' + name + u'/' + name + QStringLiteral(".conf");
}

// Opening a FIFO blocks until a writer comes; a huge file takes seconds and memory at every read.
std::optional<Phrase> unusable() {
    const QFileInfo file(place());
    if (!file.exists()) {
        return std::nullopt;
    }
    if (!file.isFile()) {
        return settingsPhrase(translatable("Settings", "the settings are not in a regular file"));
    }
    if (file.size() > LargestSettingsFile) {
        return settingsPhrase(translatable("Settings", "the settings file is larger than %1 KiB"),
                              {std::to_string(LargestSettingsFile / 1024)});
    }
    return std::nullopt;
}

Expected<std::optional<std::string>> heldText(std::string_view group, std::string_view name) {
    const Expected<QByteArray> text = fileText();
    if (!text) {
        return Failure{text.failure()};
    }
    const SettingLines found = findSetting(*text, group, name);
    if (!found.setting) {
        return std::optional<std::string>();
    }
    const QByteArray& line = found.lines[*found.setting];
    return std::optional(line.mid(line.indexOf('=') + 1).trimmed().toStdString());
}

Expected<std::string> keep(std::string_view group, std::string_view name, std::string_view text) {
    if (!keptAsItIs(text)) {
        return Failure{
            settingsPhrase(translatable("Settings", "the setting's text cannot be kept as it is"))};
    }
    const Expected<QByteArray> before = fileText();
    if (!before) {
        return Failure{before.failure()};
    }
    SettingLines found = findSetting(*before, group, name);
    const QByteArray line = QByteArray(name.data(), qsizetype(name.size())) + '=' +
                            QByteArray(text.data(), qsizetype(text.size()));
    QByteArray after;
    if (found.setting || found.groupHeading) {
        if (found.setting) {
            found.lines[*found.setting] = line;
        } else {
            found.lines.insert(*found.groupHeading + 1, line);
        }
        after = found.lines.join('\n');
    } else {
        after = *before;
        if (!after.isEmpty()) {
            after += after.endsWith('\n') ? "\n" : "\n\n";
        }
        after += '[' + QByteArray(group.data(), qsizetype(group.size())) + "]\n" + line + '\n';
    }
    if (!QDir().mkpath(QFileInfo(place()).path())) {
        return Failure{
            settingsPhrase(translatable("Settings", "the settings folder cannot be made"))};
    }
    const WholeFileWrite written = writeWholeFile(
        place(), [&after](QIODevice& file) { return file.write(after) == after.size(); });
    if (!written.written) {
        // The system's own words, in its language.
        return Failure{visibleText(written.failure.toStdString())};
    }
    return std::string(text);
}

#endif

} // namespace velmora::settings

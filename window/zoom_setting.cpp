#include "window/zoom_setting.h"

#include "system/error_lines.h"
#include "system/program_identity.h"
#include "table/zoom.h"
#include "window/qt_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <string>

namespace velmora {

namespace {

constexpr char ZoomGroup[] = "window";
constexpr char ZoomName[] = "zoom";
#if defined(Q_OS_WIN) || defined(Q_OS_WASM)
// Windows' registry, or in a web page the browser's storage for the page (where a file would
// live in memory and be gone at the next visit): nothing there can block a read or be a file of
// any size.
QSettings programSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, qtText(program::Name),
                     qtText(program::Name));
}

QString settingsPlace() {
    return programSettings().fileName();
}

std::optional<std::string> unusable() {
    return std::nullopt;
}

std::optional<std::string> heldText(const QSettings&) {
    return std::nullopt;
}
#else
// Far more than a settings file of ours ever holds.
constexpr qint64 LargestSettingsFile = 64 * 1024;

// The file Qt's native format keeps in the desktop's settings folder (XDG_CONFIG_HOME), named
// here so that it can be looked at before Qt opens it: QSettings reads it as it is made.
QString settingsPlace() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString name = qtText(program::Name);
    return folder + u'/' + name + u'/' + name + QStringLiteral(".conf");
}

QSettings programSettings() {
    return QSettings(settingsPlace(), QSettings::IniFormat);
}

// Why the settings file must not be opened, or nothing when it is absent or a small regular file.
// Opening a FIFO blocks until a writer comes; a huge file takes seconds and memory at every read.
std::optional<std::string> unusable() {
    const QFileInfo file(settingsPlace());
    if (!file.exists()) {
        return std::nullopt;
    }
    if (!file.isFile()) {
        return "the settings are not in a regular file";
    }
    if (file.size() > LargestSettingsFile) {
        return "the settings file is larger than " + std::to_string(LargestSettingsFile / 1024) +
               " KiB";
    }
    return std::nullopt;
}

// The text after "zoom=" in the file's [window] group, as the file holds it (Qt reads some texts
// as lists or other types, whose own text would not be what the user sees in the file).
std::optional<std::string> heldText(const QSettings& settings) {
    QFile file(settings.fileName());
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    bool inGroup = false;
    for (const QByteArray& rawLine : file.read(LargestSettingsFile).split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            inGroup = line == QByteArray("[") + ZoomGroup + "]";
        } else if (inGroup && line.startsWith(ZoomName)) {
            const QByteArray rest = line.mid(qsizetype(sizeof ZoomName - 1)).trimmed();
            if (rest.startsWith('=')) {
                return rest.mid(1).trimmed().toStdString();
            }
        }
    }
    return std::nullopt;
}
#endif

QString zoomKey() {
    return QLatin1String(ZoomGroup) + u'/' + QLatin1String(ZoomName);
}

// A complaint about the settings: what is wrong, where, and what comes of it.
Failure complaint(const std::string& what, const std::string& outcome) {
    return {programMessage(what + " in " + settingsPlace().toStdString() + outcome)};
}

Failure ignored(const std::string& why) {
    return complaint(why, "; the window opens at 100 %");
}

// Qt says so itself, quoting the file, when it reads a stored value of a type it does not know;
// the complaint quotes the file instead, made visible. For the reads and writes of the settings
// below, on the thread that makes the window.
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

} // namespace

Expected<int> savedZoom() {
    if (const auto why = unusable()) {
        return ignored(*why);
    }
    const QtMessagesDropped quiet;
    const QSettings settings = programSettings();
    if (settings.status() != QSettings::NoError) {
        return ignored("the settings cannot be read");
    }
    if (!settings.contains(zoomKey())) {
        return zoom::ActualSize;
    }
    const QVariant saved = settings.value(zoomKey());
    bool isNumber = false;
    const int percent = saved.toString().toInt(&isNumber);
    if (!isNumber || !zoom::isValid(percent)) {
        const std::string held = heldText(settings).value_or(saved.toString().toStdString());
        return ignored("the saved zoom '" + held + "' is not a percentage from " +
                       std::to_string(zoom::Smallest) + " to " + std::to_string(zoom::Largest));
    }
    return percent;
}

Expected<int> saveZoom(int percent) {
    if (const auto why = unusable()) {
        return complaint(*why, ", so the zoom is not kept for the next start");
    }
    const QtMessagesDropped quiet;
    QSettings settings = programSettings();
    settings.setValue(zoomKey(), percent);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        return complaint("the zoom cannot be kept", " for the next start");
    }
    return percent;
}

int ZoomSetting::startZoom(std::optional<int> commandLineZoom) const {
    if (commandLineZoom) {
        return *commandLineZoom;
    }
    const Expected<int> saved = savedZoom();
    if (!saved) {
        printErrorLine(saved.error());
        return zoom::ActualSize;
    }
    return *saved;
}

void ZoomSetting::save(int percent) {
    const Expected<int> saved = saveZoom(percent);
    if (!saved && !toldSaveFailure_) {
        printErrorLine(saved.error());
        toldSaveFailure_ = true;
    }
}

} // namespace velmora

#include "window/zoom_setting.h"

#include "search/messages.h"
#include "system/output.h"
#include "system/program_identity.h"
#include "table/zoom.h"
#include "window/qt_text.h"

#include <QSettings>
#include <string>

namespace velmora {

namespace {

constexpr char ZoomKey[] = "window/zoom";

QSettings programSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, qtText(program::Name),
                     qtText(program::Name));
}

Failure ignored(const QSettings& settings, const std::string& why) {
    return {visibleText(std::string(program::Name) + ": " + why + " in " +
                        settings.fileName().toStdString() + "; the window opens at 100 %")};
}

} // namespace

Expected<int> savedZoom() {
    const QSettings settings = programSettings();
    if (settings.status() != QSettings::NoError) {
        return ignored(settings, "the settings cannot be read");
    }
    const QVariant saved = settings.value(QLatin1String(ZoomKey));
    if (!saved.isValid()) {
        return zoom::Smallest;
    }
    bool isNumber = false;
    const int percent = saved.toString().toInt(&isNumber);
    if (!isNumber || !zoom::isValid(percent)) {
        return ignored(settings, "the saved zoom '" + saved.toString().toStdString() +
                                     "' is not a percentage from 100 to 300");
    }
    return percent;
}

void saveZoom(int percent) {
    QSettings settings = programSettings();
    settings.setValue(QLatin1String(ZoomKey), percent);
}

int startZoom(std::optional<int> commandLineZoom) {
    if (commandLineZoom) {
        return *commandLineZoom;
    }
    const Expected<int> saved = savedZoom();
    if (!saved) {
        (void)writeAll(Stream::Error, saved.error() + "\n");
        return zoom::Smallest;
    }
    return *saved;
}

} // namespace velmora

#include "window/zoom_setting.h"

#include "search/messages.h"
#include "window/zoom.h"

#include <QSettings>

namespace velmora {

namespace {

constexpr char ZoomKey[] = "window/zoom";

QSettings programSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("velmora"),
                     QStringLiteral("velmora"));
}

SavedZoom ignored(const QSettings& settings, const std::string& why) {
    return {zoom::Smallest,
            visibleText("velmora: " + why + " in " + settings.fileName().toStdString() +
                        "; the window opens at 100 %")};
}

} // namespace

SavedZoom savedZoom() {
    const QSettings settings = programSettings();
    if (settings.status() != QSettings::NoError) {
        return ignored(settings, "the settings cannot be read");
    }
    const QVariant saved = settings.value(QLatin1String(ZoomKey));
    if (!saved.isValid()) {
        return {zoom::Smallest, {}};
    }
    bool isNumber = false;
    const int percent = saved.toString().toInt(&isNumber);
    if (!isNumber || !zoom::isValid(percent)) {
        return ignored(settings, "the saved zoom '" + saved.toString().toStdString() +
                                     "' is not a percentage from 100 to 300");
    }
    return {percent, {}};
}

void saveZoom(int percent) {
    QSettings settings = programSettings();
    settings.setValue(QLatin1String(ZoomKey), percent);
}

} // namespace velmora

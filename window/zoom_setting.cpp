#include "window/zoom_setting.h"

#include "search/messages.h"
#include "window/zoom.h"

#include <QSettings>
#include <cstdio>

namespace velmora {

namespace {

constexpr char ZoomKey[] = "window/zoom";

QSettings programSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("velmora"),
                     QStringLiteral("velmora"));
}

void sayIgnored(const QSettings& settings, const std::string& why) {
    const std::string line = "velmora: " + why + " in " + settings.fileName().toStdString() +
                             "; the window opens at 100 %";
    std::fprintf(stderr, "%s\n", visibleText(line).c_str());
}

} // namespace

int savedZoom() {
    const QSettings settings = programSettings();
    if (settings.status() != QSettings::NoError) {
        sayIgnored(settings, "the settings cannot be read");
        return zoom::Smallest;
    }
    const QVariant saved = settings.value(QLatin1String(ZoomKey));
    if (!saved.isValid()) {
        return zoom::Smallest;
    }
    bool isNumber = false;
    const int percent = saved.toString().toInt(&isNumber);
    if (!isNumber || !zoom::isValid(percent)) {
        sayIgnored(settings, "the saved zoom '" + saved.toString().toStdString() +
                                 "' is not a percentage from 100 to 300");
        return zoom::Smallest;
    }
    return percent;
}

void saveZoom(int percent) {
    QSettings settings = programSettings();
    settings.setValue(QLatin1String(ZoomKey), percent);
}

} // namespace velmora

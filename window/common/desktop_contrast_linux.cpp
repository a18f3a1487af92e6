// GNOME keeps its high-contrast switch in GSettings; a desktop without that schema (another
// desktop, a bare X server) asks for nothing there, though a high-contrast GTK theme named in
// GTK_THEME still counts.

#include "window/common/desktop_contrast.h"

#include <cstdlib>
#include <cstring>
#include <gio/gio.h>

namespace velmora {

bool desktopAsksForHighContrast() {
    const char* theme = std::getenv("GTK_THEME");
    if (theme != nullptr && std::strstr(theme, "HighContrast") != nullptr) {
        return true;
    }
    constexpr char Schema[] = "org.gnome.desktop.a11y.interface";
    constexpr char Key[] = "high-contrast";
    GSettingsSchemaSource* const source = g_settings_schema_source_get_default();
    if (source == nullptr) {
        return false;
    }
    // Asked for only where the schema and its key are there: GSettings aborts otherwise.
    GSettingsSchema* const schema = g_settings_schema_source_lookup(source, Schema, TRUE);
    if (schema == nullptr) {
        return false;
    }
    const bool hasKey = g_settings_schema_has_key(schema, Key) != 0;
    g_settings_schema_unref(schema);
    if (!hasKey) {
        return false;
    }
    GSettings* const settings = g_settings_new(Schema);
    const bool wanted = g_settings_get_boolean(settings, Key) != 0;
    g_object_unref(settings);
    return wanted;
}

} // namespace velmora

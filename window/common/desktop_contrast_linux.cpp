// GNOME keeps its high-contrast switch in GSettings. GIO is loaded only on a GNOME desktop, to
// ask it (its libraries and modules would slow every start elsewhere); a high-contrast GTK theme
// named in GTK_THEME counts on any desktop.

#include "window/common/desktop_contrast.h"

#include <QLibrary>
#include <QString>
#include <cstdlib>
#include <cstring>

namespace velmora {

namespace {

bool onGnome() {
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    return desktop != nullptr && std::strstr(desktop, "GNOME") != nullptr;
}

// GNOME's switch, through GIO's C interface as the system's library has it.
bool gnomeAsksForHighContrast() {
    QLibrary gio(QStringLiteral("gio-2.0"), 0);
    using SchemaSource = void* (*)();
    using Lookup = void* (*)(void*, const char*, int);
    using HasKey = int (*)(void*, const char*);
    using Unref = void (*)(void*);
    using NewSettings = void* (*)(const char*);
    using GetBoolean = int (*)(void*, const char*);
    const auto source =
        reinterpret_cast<SchemaSource>(gio.resolve("g_settings_schema_source_get_default"));
    const auto lookup = reinterpret_cast<Lookup>(gio.resolve("g_settings_schema_source_lookup"));
    const auto hasKey = reinterpret_cast<HasKey>(gio.resolve("g_settings_schema_has_key"));
    const auto unrefSchema = reinterpret_cast<Unref>(gio.resolve("g_settings_schema_unref"));
    const auto newSettings = reinterpret_cast<NewSettings>(gio.resolve("g_settings_new"));
    const auto getBoolean = reinterpret_cast<GetBoolean>(gio.resolve("g_settings_get_boolean"));
    const auto unrefObject = reinterpret_cast<Unref>(gio.resolve("g_object_unref"));
    if (source == nullptr || lookup == nullptr || hasKey == nullptr || unrefSchema == nullptr ||
        newSettings == nullptr || getBoolean == nullptr || unrefObject == nullptr) {
        return false;
    }
    constexpr char Schema[] = "org.gnome.desktop.a11y.interface";
    constexpr char Key[] = "high-contrast";
    void* const schemas = source();
    // Asked for only where the schema and its key are there: GSettings aborts otherwise.
    void* const schema = schemas != nullptr ? lookup(schemas, Schema, 1) : nullptr;
    if (schema == nullptr) {
        return false;
    }
    const bool known = hasKey(schema, Key) != 0;
    unrefSchema(schema);
    if (!known) {
        return false;
    }
    void* const settings = newSettings(Schema);
    const bool wanted = getBoolean(settings, Key) != 0;
    unrefObject(settings);
    // GIO stays loaded: its types, once registered, cannot be unloaded.
    return wanted;
}

} // namespace

bool desktopAsksForHighContrast() {
    const char* theme = std::getenv("GTK_THEME");
    if (theme != nullptr && std::strstr(theme, "HighContrast") != nullptr) {
        return true;
    }
    return onGnome() && gnomeAsksForHighContrast();
}

} // namespace velmora

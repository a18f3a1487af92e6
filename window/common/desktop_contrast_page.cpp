// In a page the browser says what the desktop asks: more contrast, or its own forced colours
// (Windows' high-contrast mode reaches a page so).

#include "window/common/desktop_contrast.h"

#include <emscripten/val.h>
#include <string>

namespace velmora {

bool desktopAsksForHighContrast() {
    const emscripten::val window = emscripten::val::global("window");
    // A function is no boolean to embind: asked whether it is there.
    if (window["matchMedia"].isUndefined()) {
        return false;
    }
    const auto matches = [&window](const char* query) {
        return window.call<emscripten::val>("matchMedia", std::string(query))["matches"].as<bool>();
    };
    return matches("(prefers-contrast: more)") || matches("(forced-colors: active)");
}

} // namespace velmora

#pragma once

#include <string_view>

// What the program is called and known by: on the command line, in messages, to the desktop
// (its entry and settings) and in the About box.
namespace velmora::program {

// The command's name, which begins every message on standard error and names the settings.
inline constexpr std::string_view Name = "velmora";
// From the build's project version.
inline constexpr std::string_view Version = VELMORA_VERSION;
// The desktop entry and the software-centre entry share this id.
inline constexpr std::string_view DesktopId = VELMORA_DESKTOP_ID;
// Opened by a click on the maker's logo.
inline constexpr std::string_view MakerUrl = "https://www.velmora.example/math";

} // namespace velmora::program

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Where a module of the program's own lies (the window's, the sound's): beside the program in
// its build, or in the program's own folder of libraries once installed (installedFolder, from
// the program's folder); nothing when it is in neither. Linux's own: Windows links everything in.
[[nodiscard]] std::optional<std::string> programModule(std::string_view name,
                                                       std::string_view installedFolder);

// The program's folder, where a module is first looked for.
[[nodiscard]] std::string programFolder();

} // namespace velmora

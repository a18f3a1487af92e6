#pragma once

#include "system/program_identity.h"

#include <string>
#include <string_view>

namespace velmora {

// A message about how the command line is written, with the pointer to where that is told.
[[nodiscard]] inline std::string withHelpHint(std::string_view message) {
    return std::string(message) + " (see " + std::string(program::Name) + " --help)";
}

} // namespace velmora

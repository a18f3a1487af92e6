#pragma once

namespace velmora {

// Opened by a click on the maker's logo.
inline constexpr char MakerUrl[] = "https://www.velmora.example/math";

} // namespace velmora

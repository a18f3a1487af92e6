#pragma once

// Whether the pictures are heard as well as seen (the Plot's and the Tree's tones), kept for the
// next start. On unless turned off: they sound only when the keys walk through a picture.
namespace velmora {

// Whether tones are wanted: true unless turned off, or when the settings cannot be read.
[[nodiscard]] bool tonesWanted();

// Keeps the choice; false when it cannot be kept (it then holds for this run only).
bool keepTonesWanted(bool wanted);

} // namespace velmora

#pragma once

namespace velmora {

// Settings of the application object that the whole program shares: its names (the error box is
// captioned with the display name), the Fusion style, so that the window looks the same on every
// desktop, and the window's font as the default, so that nothing loads another font face.
// Call once the QApplication exists, before the window is made.
void SetUpApplication();

} // namespace velmora

#pragma once

#include <QApplication>
#include <memory>

namespace velmora {

// Makes the application object when a desktop can be reached. Without a display, or with one
// that cannot be reached, it says so in one line; when Qt fails to start for another reason, it
// passes Qt's own explanation on. Either way it returns null, and there is no core dump.
// Calls setUpApplication on the application it makes.
[[nodiscard]] std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

// Settings of the application object that the whole program shares: its names (the error box is
// captioned with the display name), the Fusion style, so that the window looks the same on every
// desktop, the window's font as the default, so that nothing loads another font face, and what
// screen readers are shown of the window. Call once the QApplication exists, before any window.
void setUpApplication();

} // namespace velmora

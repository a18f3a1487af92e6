#pragma once

#include <array>

// The options that QGuiApplication and QApplication read from the command line of a window
// program, as documented for and checked against Qt 6.4.2. The command line lets them through to
// Qt when the window opens; this is the one copy of the list.
namespace velmora::qt_window_options {

inline constexpr std::array<const char*, 17> WithValue{"platform",
                                                       "platformpluginpath",
                                                       "platformtheme",
                                                       "plugin",
                                                       "qwindowgeometry",
                                                       "geometry",
                                                       "qwindowicon",
                                                       "icon",
                                                       "qwindowtitle",
                                                       "title",
                                                       "session",
                                                       "display",
                                                       "name",
                                                       "style",
                                                       "stylesheet",
                                                       "visual",
                                                       "qmljsdebugger"};

inline constexpr std::array<const char*, 5> Flags{"reverse", "widgetcount", "nograb", "dograb",
                                                  "sync"};

} // namespace velmora::qt_window_options

// The window linked into the program itself (a static Qt has no second library to load).

#include "app/window_start.h"

namespace velmora {

int reachWindow(int argc, char** argv, const WindowStart& start) {
    return velmoraOpenWindow(argc, argv, &start);
}

} // namespace velmora

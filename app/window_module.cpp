// The window in a module of its own beside the program, loaded only when the window opens: the
// command line's jobs never load Qt Gui and Qt Widgets (the loader's work on their dozens of
// libraries was most of a job's start).

#include "app/window_start.h"
#include "system/error_lines.h"
#include "system/program_modules.h"

#include <QLibrary>
#include <QString>
#include <cstdlib>

namespace velmora {

int reachWindow(int argc, char** argv, const WindowStart& start) {
    // Never unloaded: the window's libraries stay until the program ends.
    // Where it is not found, the error names where it was looked for first.
    QLibrary module(
        QString::fromStdString(programModule(VELMORA_WINDOW_MODULE, VELMORA_INSTALLED_MODULE_FOLDER)
                                   .value_or(programFolder() + "/" + VELMORA_WINDOW_MODULE)));
    using OpenWindow = int (*)(int, char**, const WindowStart*);
    const auto open = reinterpret_cast<OpenWindow>(module.resolve("velmoraOpenWindow"));
    if (open == nullptr) {
        printErrorLine(
            programMessage("the window cannot be opened: " + module.errorString().toStdString()));
        return EXIT_FAILURE;
    }
    return open(argc, argv, &start);
}

} // namespace velmora

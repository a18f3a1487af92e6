// The window in a module of its own beside the program, loaded only when the window opens: the
// command line's jobs never load Qt Gui and Qt Widgets (the loader's work on their dozens of
// libraries was most of a job's start).

#include "app/window_start.h"
#include "system/error_lines.h"

#include <QLibrary>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace velmora {

namespace {

// Where the module is: beside the program in its build, or in the program's own folder of
// libraries once installed (VELMORA_INSTALLED_MODULE_FOLDER, from bin).
QString modulePath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = error ? std::filesystem::path(".") : program.parent_path();
    for (const std::filesystem::path& candidate :
         {folder / VELMORA_WINDOW_MODULE,
          folder / VELMORA_INSTALLED_MODULE_FOLDER / VELMORA_WINDOW_MODULE}) {
        if (std::filesystem::exists(candidate, error)) {
            return QString::fromStdString(candidate.string());
        }
    }
    return QString::fromStdString((folder / VELMORA_WINDOW_MODULE).string());
}

} // namespace

int reachWindow(int argc, char** argv, const WindowStart& start) {
    // Never unloaded: the window's libraries stay until the program ends.
    QLibrary module(modulePath());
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

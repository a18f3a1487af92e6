// The program: the command line, then, when it asks for nothing else, the window.

#include "app/window_start.h"
#include "cli/command_line.h"

int main(int argc, char* argv[]) {
    const velmora::CommandLineOutcome commandLine = velmora::runCommandLine(argc, argv);
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    return velmora::reachWindow(
        argc, argv, {commandLine.language, commandLine.zoomPercent, commandLine.worksheet});
}

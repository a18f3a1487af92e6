// The start of a command-line job: `velmora --version` and `velmora --side 65`, beside a bare Qt
// Core program that prints a line (bench/command_line_probe.cpp), run in turns many times each;
// medians of the wall-clock times from start to exit. Prints two rows of the benchmark table.
// Usage: command_line_start VELMORA BARE_PROBE [RUNS]

#include "bench/table_row.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// The seconds a program takes from its start to its exit, its output thrown away; negative when
// it failed.
double timedRun(std::vector<std::string> command) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> arguments;
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: command_line_start VELMORA BARE_PROBE [RUNS]\n", stderr);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 61;
    const std::string program = argv[1];
    const std::string bare = argv[2];
    // A job may cost at most a fifth more than Qt Core's own floor.
    constexpr double AllowedRatio = 1.2;
    using velmora::bench::format;
    for (const std::vector<std::string>& job :
         {std::vector<std::string>{program, "--version"},
          std::vector<std::string>{program, "--side", "65"}}) {
        // One warm-up each, so that neither pays for a cold file cache.
        if (timedRun(job) < 0 || timedRun({bare}) < 0) {
            std::fputs("command_line_start: a program failed\n", stderr);
            return 1;
        }
        std::vector<double> jobMillis;
        std::vector<double> bareMillis;
        for (int run = 0; run < runs; ++run) {
            jobMillis.push_back(1000 * timedRun(job));
            bareMillis.push_back(1000 * timedRun({bare}));
        }
        const double ratio = medianOf(jobMillis) / medianOf(bareMillis);
        std::string name = job[1];
        for (std::size_t at = 2; at < job.size(); ++at) {
            name += " " + job[at];
        }
        velmora::bench::printRow(format("Command line %s (median of %d)", name.c_str(), runs),
                                 format("%.1f ms vs bare Qt Core %.1f ms (x%.2f)",
                                        medianOf(jobMillis), medianOf(bareMillis), ratio),
                                 format("<= %.1f x bare", AllowedRatio), ratio <= AllowedRatio);
    }
    return 0;
}

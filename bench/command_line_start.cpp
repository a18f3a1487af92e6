// The start of a command-line job: `velmora --version` and `velmora --side 65`, beside a bare Qt
// Core program that prints a line (bench/command_line_probe.cpp), run in turns many times each;
// medians of the wall-clock times from start to exit. Prints two rows of the benchmark table.
// Usage: command_line_start VELMORA BARE_PROBE [RUNS]

#include "bench/table_row.h"
#include "bench/timed_run.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The seconds a program takes from its start to its exit, its output thrown away; negative when
// it failed.
double timedRun(const std::vector<std::string>& command) {
    return velmora::bench::timedRun(command, "/dev/null");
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
        const double ratio = velmora::bench::median(jobMillis) / velmora::bench::median(bareMillis);
        std::string name = job[1];
        for (std::size_t at = 2; at < job.size(); ++at) {
            name += " " + job[at];
        }
        velmora::bench::printRow(format("Command line %s (median of %d)", name.c_str(), runs),
                                 format("%.1f ms vs bare Qt Core %.1f ms (x%.2f)",
                                        velmora::bench::median(jobMillis),
                                        velmora::bench::median(bareMillis), ratio),
                                 format("<= %.1f x bare", AllowedRatio), ratio <= AllowedRatio);
    }
    return 0;
}

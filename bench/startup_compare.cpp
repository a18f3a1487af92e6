// Runs the start-up probes in turns, many times each, and prints the medians as two rows of the
// benchmark table: time to first paint and peak resident memory, each beside the bare window's,
// and the time beside a bare window's with a line of text too, where that probe is given.
// Usage: startup_compare VELMORA_PROBE BARE_PROBE [RUNS [BARE_TEXT_PROBE]]

#include "bench/table_row.h"
#include "bench/timed_run.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using velmora::bench::median;

struct Run {
    double millis;
    long kib;
};

long long monotonicNanos() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

bool runProbe(const char* path, Run& run) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // The table is the output; what Qt says on the way belongs elsewhere.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* const arguments[] = {const_cast<char*>(path), nullptr};
    const long long started = monotonicNanos();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    std::array<char, 256> buffer{};
    for (ssize_t got = 0; (got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) {
        output.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return false;
    }
    long long painted = 0;
    if (std::sscanf(output.c_str(), "%lld %ld", &painted, &run.kib) != 2) {
        return false;
    }
    run.millis = static_cast<double>(painted - started) / 1e6;
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: startup_compare VELMORA_PROBE BARE_PROBE [RUNS [BARE_TEXT_PROBE]]\n",
                   stderr);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
    const char* const textProbe = argc > 4 ? argv[4] : nullptr;
    std::vector<double> velmoraMillis, bareMillis, textMillis;
    std::vector<long> velmoraKib, bareKib;
    // One warm-up each, so that neither pays for a cold file cache.
    Run run{};
    if (!runProbe(argv[1], run) || !runProbe(argv[2], run)) {
        std::fputs("startup_compare: a probe failed to start\n", stderr);
        return 1;
    }
    for (int i = 0; i < runs; ++i) {
        if (!runProbe(argv[1], run)) {
            return 1;
        }
        velmoraMillis.push_back(run.millis);
        velmoraKib.push_back(run.kib);
        if (!runProbe(argv[2], run)) {
            return 1;
        }
        bareMillis.push_back(run.millis);
        bareKib.push_back(run.kib);
        if (textProbe != nullptr) {
            if (!runProbe(textProbe, run)) {
                return 1;
            }
            textMillis.push_back(run.millis);
        }
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string where = platform != nullptr ? platform : "default platform";
    // The window may cost at most a fifth more than Qt's own floor.
    constexpr double AllowedRatio = 1.2;
    using velmora::bench::format;
    const double millisRatio = median(velmoraMillis) / median(bareMillis);
    // The bare window draws no text, so it never sets up the desktop's fonts, as any window
    // with text does: beside one that shows a line, what is the program's own is plain.
    const std::string withText =
        textMillis.empty() ? std::string()
                           : format("; bare with a line of text %.1f ms (x%.2f)",
                                    median(textMillis), median(velmoraMillis) / median(textMillis));
    velmora::bench::printRow(format("Start to first paint, %s (median of %d)", where.c_str(), runs),
                             format("%.1f ms vs bare %.1f ms (x%.2f)%s", median(velmoraMillis),
                                    median(bareMillis), millisRatio, withText.c_str()),
                             format("<= %.1f x bare", AllowedRatio), millisRatio <= AllowedRatio);
    const double memoryRatio =
        static_cast<double>(median(velmoraKib)) / static_cast<double>(median(bareKib));
    velmora::bench::printRow(
        format("Peak resident memory, %s", where.c_str()),
        format("%ld KiB vs bare %ld KiB (x%.2f)", median(velmoraKib), median(bareKib), memoryRatio),
        format("<= %.1f x bare", AllowedRatio), memoryRatio <= AllowedRatio);
    return 0;
}

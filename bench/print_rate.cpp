// Triples per second of `velmora --print --pages all > /dev/null`: every page up to the limit,
// formatted and written as the program does it; and the same printing loop run in this process,
// which never touches Qt, beside it. A program much slower than this process has picked up a
// slowdown from the code it runs before printing (see clearUpperVectorState). Prints two rows of
// the benchmark table.
// Usage: print_rate VELMORA

#include "bench/table_row.h"
#include "cli/printed_pages.h"
#include "search/pair_order.h"
#include "search/primitive_pair.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Runs the program once with its output thrown away; returns the seconds, or a negative number.
double timedRun(const char* program) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* const arguments[] = {const_cast<char*>(program), const_cast<char*>("--print"),
                               const_cast<char*>("--pages"), const_cast<char*>("all"), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1.0;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same printing, in this process, with standard output and error thrown away.
double timedPrintingHere() {
    const int keptOutput = ::dup(STDOUT_FILENO);
    const int keptErrors = ::dup(STDERR_FILENO);
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, STDOUT_FILENO);
    ::dup2(devNull, STDERR_FILENO);
    velmora::PrintRequest request;
    request.pages = velmora::PrintRequest::AllPages;
    const auto start = std::chrono::steady_clock::now();
    const int status = velmora::printPages(request);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::dup2(keptOutput, STDOUT_FILENO);
    ::dup2(keptErrors, STDERR_FILENO);
    for (const int descriptor : {devNull, keptOutput, keptErrors}) {
        ::close(descriptor);
    }
    return status == 0 ? seconds : -1.0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: print_rate VELMORA\n", stderr);
        return 2;
    }
    long long triples = 0;
    for (velmora::GeneratorPair pair = velmora::DefaultPair; pair.x <= velmora::MaxX;
         pair = velmora::nextPair(pair)) {
        triples += velmora::isPrimitivePair(pair.x, pair.y) ? 1 : 0;
    }
    // The fastest of a few runs of each, taken in turns, which is the least disturbed by the
    // rest of the machine.
    double best = 1e9;
    double bestHere = 1e9;
    for (int round = 0; round < 3; ++round) {
        const double seconds = timedRun(argv[1]);
        const double secondsHere = timedPrintingHere();
        if (seconds < 0 || secondsHere < 0) {
            std::fputs("print_rate: printing failed\n", stderr);
            return 1;
        }
        best = std::min(best, seconds);
        bestHere = std::min(bestHere, secondsHere);
    }
    constexpr double GoalPerSecond = 1e7;
    constexpr double GoalRatio = 0.9;
    const double rate = static_cast<double>(triples) / best;
    const double rateHere = static_cast<double>(triples) / bestHere;
    using velmora::bench::format;
    velmora::bench::printRow("Printed pages, all triples to /dev/null",
                             format("%.3g triples/s (%lld in %.2f s)", rate, triples, best),
                             ">= 1e7 triples/s", rate >= GoalPerSecond);
    velmora::bench::printRow(
        "Printed pages, velmora vs a process without Qt",
        format("%.2f (%.3g vs %.3g triples/s)", rate / rateHere, rate, rateHere), ">= 0.9",
        rate / rateHere >= GoalRatio);
    return 0;
}

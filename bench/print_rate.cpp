// Triples per second of `velmora --print --pages all > /dev/null` (every page up to the limit,
// formatted and written as the program does it) on all cores and on one, each beside the
// reference C program that writes the same bytes (checked here) and beside `cat` of those bytes
// to /dev/null; and the same printing run in this process, which never touches Qt. A program
// much slower than this process has picked up a slowdown from the code it runs before printing
// (see clearUpperVectorState). Each figure is the median of seven runs taken in turns.
// Prints six rows of the benchmark table.
// Usage: print_rate VELMORA REFERENCE_PRINT

#include "bench/table_row.h"
#include "bench/timed_run.h"
#include "printing/printed_pages.h"
#include "search/pair_order.h"
#include "search/primitive_pair.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sched.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using velmora::bench::median;
using velmora::bench::timedRun;

constexpr std::size_t Runs = 7;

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

// Runs `action` with this process, and so the programs it starts, kept to the first CPU it may
// use.
template <typename Action> double onOneCore(Action action) {
    cpu_set_t all;
    CPU_ZERO(&all);
    sched_getaffinity(0, sizeof all, &all);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (std::size_t cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    sched_setaffinity(0, sizeof one, &one);
    const double seconds = action();
    sched_setaffinity(0, sizeof all, &all);
    return seconds;
}

long long primitiveTripleCount() {
    long long triples = 0;
    for (velmora::GeneratorPair pair = velmora::DefaultPair; pair.x <= velmora::MaxX;
         pair = velmora::nextPair(pair)) {
        triples += velmora::isPrimitivePair(pair.x, pair.y) ? 1 : 0;
    }
    return triples;
}

// The median seconds of each way of printing every page, run in turns so that a change in the
// machine's load falls on all of them alike.
struct Timings {
    double allCores;
    double oneCore;
    double referenceAllCores;
    double referenceOneCore;
    double cat;  // of the same bytes, from a file
    double here; // in this process, which has no Qt
};

std::string temporaryFile() {
    std::string name = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
    name += "/velmora-pages-XXXXXX";
    const int made = ::mkstemp(name.data());
    if (made < 0) {
        return {};
    }
    ::close(made);
    return name;
}

// Whether two files hold the same bytes.
bool sameBytes(const std::string& first, const std::string& second) {
    return timedRun({"/usr/bin/cmp", "-s", first, second}, "/dev/null") >= 0;
}

std::optional<Timings> timeThePrinting(const std::string& program, const std::string& reference) {
    const std::vector<std::string> printAll{program, "--print", "--pages", "all"};
    const std::vector<std::string> referenceAll{reference};
    const std::string pagesFile = temporaryFile();
    const std::string referenceFile = temporaryFile();
    const bool written = !pagesFile.empty() && !referenceFile.empty() &&
                         timedRun(printAll, pagesFile.c_str()) >= 0 &&
                         timedRun(referenceAll, referenceFile.c_str()) >= 0;
    const bool same = written && sameBytes(pagesFile, referenceFile);
    ::unlink(referenceFile.c_str());
    if (!same) {
        ::unlink(pagesFile.c_str());
        std::fputs(written ? "print_rate: the reference program wrote other bytes\n"
                           : "print_rate: cannot write the pages to a file\n",
                   stderr);
        return std::nullopt;
    }
    const std::vector<std::string> catPages{"/bin/cat", pagesFile};

    std::array<double, Runs> allCores{};
    std::array<double, Runs> oneCore{};
    std::array<double, Runs> referenceAllCores{};
    std::array<double, Runs> referenceOneCore{};
    std::array<double, Runs> cat{};
    std::array<double, Runs> here{};
    const auto onOneCoreRun = [](const std::vector<std::string>& command) {
        return onOneCore([&command] { return timedRun(command, "/dev/null"); });
    };
    for (std::size_t run = 0; run < Runs; ++run) {
        allCores[run] = timedRun(printAll, "/dev/null");
        referenceAllCores[run] = timedRun(referenceAll, "/dev/null");
        oneCore[run] = onOneCoreRun(printAll);
        referenceOneCore[run] = onOneCoreRun(referenceAll);
        cat[run] = timedRun(catPages, "/dev/null");
        here[run] = timedPrintingHere();
    }
    ::unlink(pagesFile.c_str());
    for (const auto* runs :
         {&allCores, &oneCore, &referenceAllCores, &referenceOneCore, &cat, &here}) {
        if (std::any_of(runs->begin(), runs->end(), [](double seconds) { return seconds < 0; })) {
            std::fputs("print_rate: printing failed\n", stderr);
            return std::nullopt;
        }
    }
    return Timings{median(allCores),         median(oneCore), median(referenceAllCores),
                   median(referenceOneCore), median(cat),     median(here)};
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: print_rate VELMORA REFERENCE_PRINT\n", stderr);
        return 2;
    }
    const long long triples = primitiveTripleCount();
    const std::optional<Timings> timings = timeThePrinting(argv[1], argv[2]);
    if (!timings) {
        return 1;
    }

    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    const double rate = static_cast<double>(triples) / timings->allCores;
    const double rateOneCore = static_cast<double>(triples) / timings->oneCore;
    const double rateHere = static_cast<double>(triples) / timings->here;
    const double referenceRatio = timings->allCores / timings->referenceAllCores;
    const double referenceRatioOneCore = timings->oneCore / timings->referenceOneCore;
    const double catRatio = timings->allCores / timings->cat;
    constexpr double GoalPerSecond = 4e7;
    constexpr double GoalPerSecondOneCore = 2e7;
    constexpr double GoalReferenceRatio = 1.3;
    // Writing is a bound of its own: few cores cannot format as fast as cat copies.
    const double goalCatRatio = cores >= 4 ? 1.5 : 3.0;
    constexpr double GoalRatio = 0.9;
    using velmora::bench::format;
    using velmora::bench::printRow;
    printRow(format("Printed pages, all triples, %ld cores", cores),
             format("%.3g triples/s (%lld in %.2f s)", rate, triples, timings->allCores),
             ">= 4e7 triples/s", rate >= GoalPerSecond);
    printRow("Printed pages, all triples, one core",
             format("%.3g triples/s (%.2f s)", rateOneCore, timings->oneCore), ">= 2e7 triples/s",
             rateOneCore >= GoalPerSecondOneCore);
    printRow(format("Printed pages vs reference C, %ld cores", cores),
             format("%.2fx (%.2f s vs %.2f s)", referenceRatio, timings->allCores,
                    timings->referenceAllCores),
             "<= 1.3x", referenceRatio <= GoalReferenceRatio);
    printRow("Printed pages vs reference C, one core",
             format("%.2fx (%.2f s vs %.2f s)", referenceRatioOneCore, timings->oneCore,
                    timings->referenceOneCore),
             "<= 1.3x", referenceRatioOneCore <= GoalReferenceRatio);
    printRow(format("Printed pages vs cat of the same bytes, %ld cores", cores),
             format("%.1fx (%.2f s vs %.2f s)", catRatio, timings->allCores, timings->cat),
             format("<= %.1fx", goalCatRatio), catRatio <= goalCatRatio);
    printRow("Printed pages, velmora vs a process without Qt",
             format("%.2f (%.3g vs %.3g triples/s)", rate / rateHere, rate, rateHere), ">= 0.9",
             rate / rateHere >= GoalRatio);
    return 0;
}

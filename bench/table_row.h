#pragma once

// One row of the benchmark table that ./bench.sh prints: figure, measured, goal and verdict.

#include <cstdio>
#include <string>

namespace velmora::bench {

inline void printRow(const std::string& figure, const std::string& measured,
                     const std::string& goal, bool met) {
    std::printf("| %-46s | %-40s | %-16s | %-7s |\n", figure.c_str(), measured.c_str(),
                goal.c_str(), met ? "met" : "NOT met");
    std::fflush(stdout);
}

template <typename... Values> std::string format(const char* pattern, Values... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

} // namespace velmora::bench

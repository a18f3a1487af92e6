#pragma once

// One row of the benchmark table that ./bench.sh prints: figure, measured, goal and verdict.

#include <cstdio>
#include <string>

namespace velmora::bench {

// The columns' widths, which the heading and every row share.
inline constexpr int FigureWidth = 46;
inline constexpr int MeasuredWidth = 40;
inline constexpr int GoalWidth = 16;
inline constexpr int ResultWidth = 7;

inline void printCells(const char* figure, const char* measured, const char* goal,
                       const char* result) {
    std::printf("| %-*s | %-*s | %-*s | %-*s |\n", FigureWidth, figure, MeasuredWidth, measured,
                GoalWidth, goal, ResultWidth, result);
    std::fflush(stdout);
}

inline void printRow(const std::string& figure, const std::string& measured,
                     const std::string& goal, bool met) {
    printCells(figure.c_str(), measured.c_str(), goal.c_str(), met ? "met" : "NOT met");
}

// The heading and the line under it, in Markdown.
inline void printHeading() {
    printCells("Figure", "Measured", "Goal", "Result");
    const std::string rule =
        "|" + std::string(FigureWidth + 2, '-') + "|" + std::string(MeasuredWidth + 2, '-') + "|" +
        std::string(GoalWidth + 2, '-') + "|" + std::string(ResultWidth + 2, '-') + "|";
    std::printf("%s\n", rule.c_str());
    std::fflush(stdout);
}

template <typename... Values> std::string format(const char* pattern, Values... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

} // namespace velmora::bench

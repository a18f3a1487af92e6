#include "search/family_tree.h"

#include "search/pair_order.h"
#include "search/primitive_pair.h"
#include "search/square_root.h"
#include "search/whole_number.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <numeric>
#include <string>

namespace velmora {

namespace {

// Numbers in brackets, "(3, 4, 5)". (Appended one by one: GCC 12 warns falsely of an overlap in
// a "(" + std::string.)
std::string bracketed(std::initializer_list<std::uint64_t> numbers) {
    std::string text(1, '(');
    for (const std::uint64_t number : numbers) {
        // Only the bracket so far means no number precedes this one, so no comma.
        if (text.size() > 1) {
            text += ", ";
        }
        text += std::to_string(number);
    }
    text += ')';
    return text;
}

std::string pairText(TreePair pair) {
    return bracketed({pair.x, pair.y});
}

const char* const Arrow = " \u2192 ";

} // namespace

char letterOf(TreeMove move) {
    switch (move) {
    case TreeMove::B:
        return 'B';
    case TreeMove::C:
        return 'C';
    case TreeMove::A:
        break;
    }
    return 'A';
}

// Equal parity or a common factor would give a triple that is not primitive: (3, 1) gives (8, 6,
// 10).
bool isTreePair(TreePair pair) {
    return pair.y >= 1 && pair.y < pair.x && (pair.x + pair.y) % 2 == 1 &&
           std::gcd(pair.x, pair.y) == 1;
}

TreePair childOf(TreePair pair, TreeMove move) {
    switch (move) {
    case TreeMove::B:
        return {2 * pair.x + pair.y, pair.x};
    case TreeMove::C:
        return {pair.x + 2 * pair.y, pair.y};
    case TreeMove::A:
        break;
    }
    // The unsigned difference cannot wrap, since y < x.
    return {2 * pair.x - pair.y, pair.x};
}

std::array<TreePair, 3> childrenOf(TreePair pair) {
    return {childOf(pair, TreeMove::A), childOf(pair, TreeMove::B), childOf(pair, TreeMove::C)};
}

std::optional<TreeParent> parentOf(TreePair pair) {
    // A child by A has x / y between 1 and 2, by B between 2 and 3, by C above 3; the root has 2.
    if (pair == TreeRoot) {
        return std::nullopt;
    }
    // The strict comparisons suffice: coprime pairs have x = 2y only at the root, and x = 3y only
    // at (3, 1), whose parity rules it out. They also keep the differences positive. Undone moves:
    // (3, 2) by A, (5, 2) by B and (4, 1) by C all give (2, 1).
    if (pair.x < 2 * pair.y) {
        return TreeParent{{pair.y, 2 * pair.y - pair.x}, TreeMove::A};
    }
    if (pair.x < 3 * pair.y) {
        return TreeParent{{pair.y, pair.x - 2 * pair.y}, TreeMove::B};
    }
    return TreeParent{{pair.x - 2 * pair.y, pair.y}, TreeMove::C};
}

std::vector<TreeMove> pathFromRoot(TreePair pair) {
    std::vector<TreeMove> moves;
    // Each parent has a smaller x, so a tree pair reaches the root. Another pair might not: (4, 2)
    // leads to (2, 0), which is its own parent. The moves come out last first, hence the reversed
    // copy: (8, 3) yields B, then A from (3, 2).
    for (auto parent = parentOf(pair); parent; parent = parentOf(parent->pair)) {
        moves.push_back(parent->move);
    }
    return {moves.rbegin(), moves.rend()};
}

std::string pathText(TreePair pair) {
    std::string text = tripleText(TreeRoot);
    const std::vector<TreeMove> moves = pathFromRoot(pair);
    for (std::size_t start = 0; start < moves.size();) {
        // end stops just past the run of equal moves: for A, C, C, C the second run has start 1
        // and end 4, written as C × 3.
        std::size_t end = start;
        while (end < moves.size() && moves[end] == moves[start]) {
            ++end;
        }
        text += Arrow;
        text += letterOf(moves[start]);
        if (end - start > 1) {
            text += " \u00d7 " + std::to_string(end - start);
        }
        start = end;
    }
    // Without moves the pair is the root, whose triple already stands at the front.
    if (!moves.empty()) {
        text += Arrow + tripleText(pair);
    }
    return text;
}

TreePair firstPrimitiveFrom(GeneratorPair from) {
    // (MaxX, MaxX - 1) is primitive, so the walk ends within the range.
    while (!isPrimitivePair(from.x, from.y)) {
        from = nextPair(from);
    }
    return {from.x, from.y};
}

namespace {

// The whole numbers of a text of digits, commas, blanks and one pair of brackets around it all;
// nothing when it holds anything else or a number longer than the tree's sides (13 digits).
std::optional<std::vector<std::uint64_t>> wholeNumbersOf(std::string_view text) {
    constexpr std::size_t LongestNumber = 13;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        text = text.substr(1, text.size() - 2);
    }
    std::vector<std::uint64_t> numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        if (blank(text[at]) || text[at] == ',') {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !blank(text[end]) && text[end] != ',') {
            ++end;
        }
        const std::string_view word = text.substr(at, end - at);
        const std::optional<std::uint64_t> number = wholeNumber<std::uint64_t>(word);
        if (!number || word.size() > LongestNumber) {
            return std::nullopt;
        }
        numbers.push_back(*number);
        at = end;
    }
    return numbers;
}

} // namespace

std::optional<TreePair> pairOfTripleText(std::string_view text) {
    const std::optional<std::vector<std::uint64_t>> numbers = wholeNumbersOf(text);
    if (!numbers || numbers->size() != 3) {
        return std::nullopt;
    }
    const std::uint64_t first = (*numbers)[0];
    const std::uint64_t second = (*numbers)[1];
    const std::uint64_t c = (*numbers)[2];
    // A primitive triple's odd leg is x² − y² and its hypotenuse x² + y²: x² and y² are their
    // half sum and half difference.
    const std::uint64_t odd = first % 2 == 1 ? first : second;
    if (odd >= c || (c - odd) % 2 != 0) {
        return std::nullopt;
    }
    const std::uint64_t x = squareRoot((c + odd) / 2);
    const std::uint64_t y = squareRoot((c - odd) / 2);
    const TreePair pair{x, y};
    if (y == 0 || x <= y || x > LargestTreeX || !isTreePair(pair)) {
        return std::nullopt;
    }
    const TriangleSides sides = sidesOf(x, y);
    const bool asTyped = sides.a == first && sides.b == second;
    const bool legsSwapped = sides.a == second && sides.b == first;
    if ((!asTyped && !legsSwapped) || sides.c != c) {
        return std::nullopt;
    }
    return pair;
}

std::string tripleText(TreePair pair) {
    const TriangleSides sides = sidesOf(pair.x, pair.y);
    return bracketed({sides.a, sides.b, sides.c});
}

namespace {

// A move's matrix, row by row.
using MoveMatrix = std::array<std::array<int, 3>, 3>;

MoveMatrix matrixOf(TreeMove move) {
    switch (move) {
    case TreeMove::A:
        return {{{1, -2, 2}, {2, -1, 2}, {2, -2, 3}}};
    case TreeMove::B:
        return {{{1, 2, 2}, {2, 1, 2}, {2, 2, 3}}};
    case TreeMove::C:
        return {{{-1, 2, 2}, {-2, 1, 2}, {-2, 2, 3}}};
    }
    return {}; // every move is named above
}

// A number as the working writes it, with a minus sign (U+2212) before a negative one.
std::string signedText(int number) {
    return number < 0 ? "\u2212" + std::to_string(-number) : std::to_string(number);
}

// How many characters a UTF-8 text shows: its bytes that start a code point.
std::size_t shownLength(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// Columns of texts, each padded on the left to its widest, so that a fixed-pitch font lines
// them up.
std::string paddedTo(const std::string& text, std::size_t width) {
    return std::string(width - shownLength(text), ' ') + text;
}

std::size_t widestOf(const std::vector<std::string>& texts) {
    std::size_t widest = 0;
    for (const std::string& text : texts) {
        widest = std::max(widest, shownLength(text));
    }
    return widest;
}

} // namespace

std::vector<std::string> moveWorking(TreePair pair) {
    const std::optional<TreeParent> parent = parentOf(pair);
    if (!parent) {
        return {};
    }
    const char* map = "(2x \u2212 y, x)";
    if (parent->move == TreeMove::B) {
        map = "(2x + y, x)";
    } else if (parent->move == TreeMove::C) {
        map = "(x + 2y, y)";
    }
    std::vector<std::string> working{std::string(1, letterOf(parent->move)) + ": (x, y)" + Arrow +
                                     map + ": " + pairText(parent->pair) + Arrow + pairText(pair)};
    // The matrix times the parent's triple as columns, three rows a fixed-pitch font lines up.
    const MoveMatrix matrix = matrixOf(parent->move);
    const TriangleSides from = sidesOf(parent->pair.x, parent->pair.y);
    const TriangleSides to = sidesOf(pair.x, pair.y);
    std::vector<std::string> entries;
    for (const auto& row : matrix) {
        for (const int entry : row) {
            entries.push_back(signedText(entry));
        }
    }
    const std::vector<std::string> fromColumn{std::to_string(from.a), std::to_string(from.b),
                                              std::to_string(from.c)};
    const std::vector<std::string> toColumn{std::to_string(to.a), std::to_string(to.b),
                                            std::to_string(to.c)};
    const std::size_t entryWidth = widestOf(entries);
    for (std::size_t row = 0; row < 3; ++row) {
        std::string line = "[";
        for (std::size_t column = 0; column < 3; ++column) {
            line += (column > 0 ? " " : "") + paddedTo(entries[3 * row + column], entryWidth);
        }
        const bool middle = row == 1;
        line += std::string("]") + (middle ? " \u00b7 " : "   ") + "[" +
                paddedTo(fromColumn[row], widestOf(fromColumn)) + "]" + (middle ? " = " : "   ") +
                "[" + paddedTo(toColumn[row], widestOf(toColumn)) + "]";
        working.push_back(line);
    }
    return working;
}

} // namespace velmora

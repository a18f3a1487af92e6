#pragma once

#include "search/generator_pair.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The tree of all primitive triples: each comes from (3, 4, 5), the pair (2, 1), by one path of
// three moves. On a pair (x, y) the moves are
//   A: (2x - y, x)   B: (2x + y, x)   C: (x + 2y, y)
// and on the triple (a, b, c) = (x² - y², 2xy, x² + y²) they are multiplications by
//   A = [1 -2 2; 2 -1 2; 2 -2 3]   B = [1 2 2; 2 1 2; 2 2 3]   C = [-1 2 2; -2 1 2; -2 2 3].
// Pairs are 64-bit: a walk down the tree leaves the table's range quickly.

// A generator pair anywhere in the tree: x > y >= 1, coprime, of opposite parity.
struct TreePair {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    friend constexpr bool operator==(const TreePair&, const TreePair&) = default;
};

inline constexpr TreePair TreeRoot{2, 1};

// The largest x the tree goes to: its triple's sides stay below 2·10^12.
inline constexpr std::uint64_t LargestTreeX = 1'000'000;

enum class TreeMove { A, B, C };
inline constexpr std::array<TreeMove, 3> AllTreeMoves{TreeMove::A, TreeMove::B, TreeMove::C};

// The move's letter: 'A', 'B' or 'C'.
[[nodiscard]] char letterOf(TreeMove move);

[[nodiscard]] bool isTreePair(TreePair pair);

// The pair a move leads to. Expects isTreePair(pair).
[[nodiscard]] TreePair childOf(TreePair pair, TreeMove move);

// The three children, by A, B and C. Expects isTreePair(pair).
[[nodiscard]] std::array<TreePair, 3> childrenOf(TreePair pair);

// The pair this one is a child of, and by which move; nothing for the root. Expects
// isTreePair(pair).
struct TreeParent {
    TreePair pair;
    TreeMove move = TreeMove::A;
};
[[nodiscard]] std::optional<TreeParent> parentOf(TreePair pair);

// The moves from the root to the pair, first move first. Expects isTreePair(pair).
[[nodiscard]] std::vector<TreeMove> pathFromRoot(TreePair pair);

// The path as the window writes it, a run of one move counted: "(3, 4, 5) → A → C × 3 →
// (33, 56, 65)"; the root's is "(3, 4, 5)".
[[nodiscard]] std::string pathText(TreePair pair);

// The first pair at or after `from` in the search order that gives a primitive triple: the one a
// page from `from` starts with. Expects 1 <= from.y < from.x <= MaxX.
[[nodiscard]] TreePair firstPrimitiveFrom(GeneratorPair from);

// The pair whose triple is a primitive (a, b, c) typed as text: three whole numbers with commas
// or blanks between them, in brackets or not, either leg first ("20, 21, 29" and "(21 20 29)"
// give (5, 2)); nothing for any other text, or a triple that is not primitive or beyond the
// tree's x.
[[nodiscard]] std::optional<TreePair> pairOfTripleText(std::string_view text);

// The triple (a, b, c) of a pair, as text: "(5, 12, 13)".
[[nodiscard]] std::string tripleText(TreePair pair);

// How the move made the pair from its parent: the generator map with its numbers,
// "A: (x, y) → (2x − y, x): (2, 1) → (3, 2)", then in three lines the matrix times the parent's
// triple as columns, each column padded to its widest so that a fixed-pitch font lines it up:
//     [ 1 −2  2]   [3]   [ 5]
//     [ 2 −1  2] · [4] = [12]
//     [ 2 −2  3]   [5]   [13]
// Empty for the root.
[[nodiscard]] std::vector<std::string> moveWorking(TreePair pair);

} // namespace velmora

#pragma once

#include "search/family_tree.h"

#include <optional>
#include <vector>

namespace velmora {

// Where the Tree window draws each triple, in a unit square it scales to its size: the parent in
// the top row, the shown triple below it, then its three children and their nine children, each
// row's nodes spread evenly under the node they come from. The nine grandchildren stand in two
// bands, so that each has a sixth of the width or more for its text: those by A and C in the
// upper, those by B in the lower, straight below their parent.
struct TreeNodePlace {
    TreePair pair;
    int row = 0;                  // 0 the parent, 1 the shown triple, 2 its children, 3 theirs
    std::optional<TreeMove> move; // the move from the node above; none for the top node
    int above = -1;               // the index of the node above, or -1
    double centreX = 0.5;         // 0 to 1 across
    double centreY = 0.5;         // 0 to 1 down
    double room = 1.0;            // the part of the width it may take
};

// The bands down the square: the parent's, the shown triple's, the children's and the
// grandchildren's two.
inline constexpr int TreeRows = 5;

// The parent (none for the root, whose row stays empty), the shown pair, children and
// grandchildren, in that order. Expects isTreePair(shown).
[[nodiscard]] std::vector<TreeNodePlace> treePlaces(TreePair shown);

} // namespace velmora

/*
 * Lists the boxes of a small family tree from the top down. Each node is pushed before those under
 * it, so its index in the vector is already known when a child stores it in above.
 */
#include "presentation/tree_layout.h"

namespace velmora {

namespace {

// The middle of one of four equal bands: row 0 gives 0.125, row 3 gives 0.875.
double rowCentre(int row) {
    return (row + 0.5) / TreeRows;
}

} // namespace

std::vector<TreeNodePlace> treePlaces(TreePair shown) {
    std::vector<TreeNodePlace> places;
    int shownIndex = 0;
    if (const std::optional<TreeParent> parent = parentOf(shown)) {
        places.push_back({parent->pair, 0, std::nullopt, -1, 0.5, rowCentre(0)});
        places.push_back({shown, 1, parent->move, 0, 0.5, rowCentre(1)});
        shownIndex = 1;
    } else {
        // Still row 1, so a root stands where other shown pairs do.
        places.push_back({shown, 1, std::nullopt, -1, 0.5, rowCentre(1)});
    }
    for (std::size_t child = 0; child < AllTreeMoves.size(); ++child) {
        const TreeMove move = AllTreeMoves[child];
        const TreePair childPair = childOf(shown, move);
        // Taken before the push, when size() is the new node's index.
        const int childIndex = static_cast<int>(places.size());
        places.push_back(
            {childPair, 2, move, shownIndex, (static_cast<double>(child) + 0.5) / 3, rowCentre(2)});
        // Nine equal slots, three under each child: child 1, grandchild 1 is at 4.5 / 9 = 0.5,
        // right below child 1 at 1.5 / 3.
        for (std::size_t grandchild = 0; grandchild < AllTreeMoves.size(); ++grandchild) {
            places.push_back({childOf(childPair, AllTreeMoves[grandchild]), 3,
                              AllTreeMoves[grandchild], childIndex,
                              (static_cast<double>(3 * child + grandchild) + 0.5) / 9,
                              rowCentre(3)});
        }
    }
    return places;
}

} // namespace velmora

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
        places.push_back({parent->pair, 0, std::nullopt, -1, 0.5, rowCentre(0), 1.0});
        places.push_back({shown, 1, parent->move, 0, 0.5, rowCentre(1), 1.0});
        shownIndex = 1;
    } else {
        places.push_back({shown, 1, std::nullopt, -1, 0.5, rowCentre(1), 1.0});
    }
    for (std::size_t child = 0; child < AllTreeMoves.size(); ++child) {
        const TreeMove move = AllTreeMoves[child];
        const TreePair childPair = childOf(shown, move);
        const int childIndex = static_cast<int>(places.size());
        places.push_back({childPair, 2, move, shownIndex, (static_cast<double>(child) + 0.5) / 3,
                          rowCentre(2), 1.0 / 3});
        for (std::size_t grandchild = 0; grandchild < AllTreeMoves.size(); ++grandchild) {
            // A's and C's in the upper band, six across; B's in the lower, three across,
            // straight below their parent, its line passing between A and C. Left to right in
            // the order of the moves still.
            const TreeMove grandchildMove = AllTreeMoves[grandchild];
            const bool upper = grandchildMove != TreeMove::B;
            const double centreX = upper ? (2 * static_cast<double>(child) +
                                            (grandchildMove == TreeMove::A ? 0.5 : 1.5)) /
                                               6
                                         : (static_cast<double>(child) + 0.5) / 3;
            places.push_back({childOf(childPair, grandchildMove), 3, grandchildMove, childIndex,
                              centreX, rowCentre(upper ? 3 : 4), upper ? 1.0 / 6 : 1.0 / 3});
        }
    }
    return places;
}

} // namespace velmora

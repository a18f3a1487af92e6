#include "search/page_run.h"

#include "search/leg_angle.h"
#include "search/pair_order.h"
#include "search/primitive_pair.h"
#include "search/vector_unit.h"

namespace velmora {

TripleRow tripleOf(GeneratorPair pair) {
    return tripleOf(pair, angleOppositeA(pair.x, pair.y));
}

TripleRow tripleOf(GeneratorPair pair, double angle) {
    // x <= MaxX keeps every side below 2^32.
    const TriangleSides sides = sidesOf(pair);
    // The angle's text does not depend on the last bits of this value (see angleText).
    return {pair.x,
            pair.y,
            static_cast<std::uint32_t>(sides.a),
            static_cast<std::uint32_t>(sides.b),
            static_cast<std::uint32_t>(sides.c),
            angle};
}

Page runPage(GeneratorPair from) {
    // The arithmetic below is scalar SSE; see clearUpperVectorState for why this comes first.
    clearUpperVectorState();

    Page page;
    GeneratorPair pair = from;
    bool limitReached = false;
    while (!limitReached && page.rowCount < RowCount) {
        if (isPrimitivePair(pair.x, pair.y)) {
            page.rowStore[static_cast<std::size_t>(page.rowCount++)] = tripleOf(pair);
        }
        pair = nextPair(pair);
        limitReached = pair.x > MaxX;
    }
    // When the last row of a page is also the last pair, the limit is what the user is told.
    page.end = limitReached ? PageEnd::LimitReached : PageEnd::PageFull;
    page.next = limitReached ? LastPair : pair;
    return page;
}

GeneratorPair previousPageStart(GeneratorPair pageStart) {
    GeneratorPair pair = pageStart;
    for (int found = 0; found < RowCount;) {
        if (pair == DefaultPair) {
            return DefaultPair;
        }
        pair = previousPair(pair);
        found += isPrimitivePair(pair.x, pair.y) ? 1 : 0;
    }
    return pair;
}

} // namespace velmora

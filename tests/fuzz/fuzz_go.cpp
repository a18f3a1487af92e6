// libFuzzer target: GO with arbitrary texts in the two boxes. The input is the X box's text, a
// NUL, and the Y box's text. Text that is not a number must give the conversion error with its
// own message and run nothing; anything else gives a pair in range, and a page whose rows are
// exactly the next primitive triples in search order.

#include "search/messages.h"
#include "search/page_run.h"
#include "search/pair_entry.h"
#include "tests/fuzz/fuzz_checks.h"
#include "tests/support/primitive_pairs.h"

#include <cstdlib>
#include <string_view>

using velmora::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view xText = input.substr(0, split);
    const std::string_view yText = split == std::string_view::npos ? "" : input.substr(split + 1);

    const Expected<PairEntry> entry = readPair(xText, yText);
    if (!entry) {
        // The error names the box that is checked first and is not a number.
        const std::string_view bad = parseInteger(xText) ? yText : xText;
        check(entry.error() == conversionErrorText(bad));
        return 0;
    }
    const GeneratorPair pair = entry->pair;
    check(pair.x >= 2 && pair.x <= MaxX && pair.y >= 1 && pair.y < pair.x);
    if (entry->corrected) {
        return 0;
    }
    const Page page = runPage(pair);
    GeneratorPair expected = pair;
    for (const TripleRow& row : page.rows()) {
        while (!velmora::testing::hasCoprimeLegs(expected.x, expected.y)) {
            expected = expected.y + 1 < expected.x ? GeneratorPair{expected.x, expected.y + 1}
                                                   : GeneratorPair{expected.x + 1, 1};
            check(expected.x <= MaxX);
        }
        check(row.x == expected.x && row.y == expected.y);
        check(row == tripleOf(expected));
        expected = expected.y + 1 < expected.x ? GeneratorPair{expected.x, expected.y + 1}
                                               : GeneratorPair{expected.x + 1, 1};
    }
    check(page.rowCount == RowCount || page.end == PageEnd::LimitReached);
    check(page.end == PageEnd::LimitReached ? page.next == LastPair : page.next == expected);
    return 0;
}

// libFuzzer target: the values of --from, --pages and --side. The input holds up to three values
// separated by NUL bytes. Each is accepted in range or refused with one line that shows no
// control character.

#include "cli/print_options.h"
#include "search/messages.h"
#include "search/side_search.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A message for a terminal: not empty, and no byte below a blank or DEL, so one inert line.
void checkMessage(const std::string& message) {
    check(!message.empty());
    const std::string shown = velmora::visibleText(message);
    check(std::none_of(shown.begin(), shown.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) < 0x20) || ch == 0x7f;
    }));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view values[3];
    for (std::string_view& value : values) {
        const std::size_t end = input.find('\0');
        value = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }

    const Expected<PairEntry> start = readStartPair(values[0]);
    if (start) {
        const GeneratorPair pair = start->pair;
        check(pair.x >= 2 && pair.x <= MaxX && pair.y >= 1 && pair.y < pair.x);
    } else {
        checkMessage(start.error());
    }
    const Expected<long long> pages = readPageCount(values[1]);
    if (pages) {
        check(*pages >= 1 || *pages == PrintRequest::AllPages);
    } else {
        checkMessage(pages.error());
    }
    const Expected<std::uint32_t> side = readSide(values[2]);
    if (side) {
        check(*side >= 1 && *side <= LargestSide);
        const SideMatches found = triplesWithSide(*side);
        for (const TripleRow& row : found.rows) {
            check(row.a == *side || row.b == *side || row.c == *side);
        }
    } else {
        checkMessage(side.error());
    }
    return 0;
}

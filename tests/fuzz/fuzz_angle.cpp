// libFuzzer target: the angle's text of any pair in range against the text formed in extended
// precision, as the table has always formed it. The input's first four bytes choose the pair:
// x = 2 + (first two bytes, little-endian) mod 9998, y = 1 + (next two) mod (x - 1).

#include "presentation/row_text.h"
#include "search/page_run.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    if (size < 4) {
        return 0;
    }
    const std::uint32_t x = 2 + (data[0] | std::uint32_t{data[1]} << 8) % (MaxX - 1);
    const std::uint32_t y = 1 + (data[2] | std::uint32_t{data[3]} << 8) % (x - 1);
    const TripleRow row = tripleOf({x, y});
    const auto extended = static_cast<double>(
        std::atan(static_cast<long double>(row.a) / static_cast<long double>(row.b)));
    if (angleText(row) != formatAngle(extended)) {
        std::abort();
    }
    return 0;
}

// libFuzzer target: whole command lines, as the program reads them before it carries anything
// out. The input holds the arguments separated by NUL bytes (a dictionary, command_line.dict,
// gives the options and characters that have mattered). Every command line is either refused
// with one line that shows no control character, or asks for something in range; one that opens
// the window passes Qt nothing that Qt would quote as something else.

#include "cli/command_line.h"
#include "search/measure_search.h"
#include "system/error_lines.h"
#include "tests/fuzz/fuzz_checks.h"
#include "text/visible_text.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using velmora::fuzz::check;
using velmora::fuzz::isInert;

void checkRequest(const velmora::CommandLineRequest& request,
                  const std::vector<std::string>& arguments) {
    using namespace velmora;
    if (const auto* error = std::get_if<UsageError>(&request)) {
        const std::string message = englishText(error->message);
        check(!message.empty());
        check(isInert(programMessage(message)));
    } else if (const auto* information = std::get_if<ShowInformation>(&request)) {
        check(!information->text.empty());
    } else if (const auto* pages = std::get_if<PrintRequest>(&request)) {
        const GeneratorPair pair = pages->start.pair;
        check(pair.x >= 2 && pair.x <= MaxX && pair.y >= 1 && pair.y < pair.x);
        check(pages->pages >= 1 || pages->pages == PrintRequest::AllPages);
    } else if (const auto* measured = std::get_if<MeasureRequest>(&request)) {
        check(measured->value >= 1 && measured->value <= largestValue(measured->measure));
    } else {
        // The window: Qt reads these arguments again and may quote any of them.
        check(std::all_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
            return visibleText(argument) == argument;
        }));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t MostArguments = 8;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments{"velmora"};
    while (!input.empty() && arguments.size() <= MostArguments) {
        const std::size_t end = input.find('\0');
        arguments.emplace_back(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    checkRequest(velmora::readCommandLine(arguments), arguments);
    return 0;
}

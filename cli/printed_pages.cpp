#include "cli/printed_pages.h"

#include "search/messages.h"
#include "search/page_run.h"
#include "search/side_search.h"
#include "system/error_lines.h"
#include "system/output.h"
#include "table/row_text.h"

#include <span>
#include <string>
#include <vector>

namespace velmora {

namespace {

// Large enough that writing costs little next to formatting, small enough to stay in the cache.
constexpr std::size_t BlockSize = 1 << 18;

std::string pairText(GeneratorPair pair) {
    return std::to_string(pair.x) + "," + std::to_string(pair.y);
}

// Lines gathered into large blocks before they are written.
class PageWriter {
public:
    PageWriter() : block_(BlockSize + MaxRowTextLength) {}

    // Adds the rows' lines; writes the block once it is full. False when writing failed.
    bool add(std::span<const TripleRow> rows) {
        for (const TripleRow& values : rows) {
            char* const end = writeRow(block_.data() + used_, values, '\t');
            // The last separator ends the line.
            end[-1] = '\n';
            used_ = static_cast<std::size_t>(end - block_.data());
            if (used_ >= BlockSize && !flush()) {
                return false;
            }
        }
        return true;
    }

    bool flush() {
        result_ = writeAll(Stream::Output, {block_.data(), used_});
        used_ = 0;
        return result_.outcome == WriteResult::Outcome::Written;
    }

    // After a failed write: 0 when the reader went away, else 1 with a note saying why.
    [[nodiscard]] int failureStatus() const {
        if (result_.outcome == WriteResult::Outcome::ReaderGone) {
            return 0;
        }
        printErrorLine(programMessage("cannot write the pages: " + result_.reason));
        return 1;
    }

private:
    std::vector<char> block_;
    std::size_t used_ = 0;
    WriteResult result_;
};

} // namespace

int printPages(const PrintRequest& request) {
    ignoreBrokenPipe();
    if (request.start.corrected) {
        printErrorLine(programMessage("the pair was corrected: the pages start at " +
                                      pairText(request.start.pair)));
    }

    PageWriter writer;
    GeneratorPair from = request.start.pair;
    Page page;
    bool written = true;
    for (long long printed = 0;
         written && (request.pages == PrintRequest::AllPages || printed < request.pages);
         ++printed) {
        page = runPage(from);
        written = writer.add(page.rows());
        from = page.next;
        if (page.end == PageEnd::LimitReached) {
            break;
        }
    }
    if (!(written && writer.flush())) {
        return writer.failureStatus();
    }
    // What the message line would show, and where --from would go on.
    printErrorLine(page.end == PageEnd::LimitReached
                       ? std::string(LimitReachedMessage)
                       : std::string(PageFullMessage) + " next: " + pairText(page.next));
    return 0;
}

int printTriplesWithSide(std::uint32_t side) {
    ignoreBrokenPipe();
    const SideMatches matches = triplesWithSide(side);
    PageWriter writer;
    if (!(writer.add(matches.rows) && writer.flush())) {
        return writer.failureStatus();
    }
    printErrorLine(sideCountMessage(matches.rows.size(), side, matches.beyondRange > 0));
    if (matches.beyondRange > 0) {
        printErrorLine(beyondRangeMessage(matches.beyondRange, side));
    }
    return 0;
}

} // namespace velmora

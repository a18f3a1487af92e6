#include "printing/printed_pages.h"

#include "presentation/csv.h"
#include "presentation/row_text.h"
#include "printing/row_text_pipeline.h"
#include "search/messages.h"
#include "search/pair_order.h"
#include "search/side_search.h"
#include "system/error_lines.h"
#include "system/output.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

namespace {

std::string pairText(GeneratorPair pair) {
    return std::to_string(pair.x) + "," + std::to_string(pair.y);
}

// The exit status after a failed write: 0 when the reader went away, else 1 with a note saying
// why.
int failureStatus(const WriteResult& result) {
    if (result.outcome == WriteResult::Outcome::ReaderGone) {
        return 0;
    }
    printErrorLine(programMessage("cannot write the pages: " + result.reason));
    return 1;
}

// The first `rows` lines of text.
std::string_view firstLines(std::string_view text, long long rows) {
    std::size_t end = 0;
    for (long long line = 0; line < rows; ++line) {
        end = text.find('\n', end) + 1;
    }
    return text.substr(0, end);
}

} // namespace

int printPages(const PrintRequest& request) {
    ignoreBrokenPipe();
    if (request.start.corrected) {
        printErrorLine(programMessage("the pair was corrected: the pages start at " +
                                      pairText(request.start.pair)));
    }

    // N pages hold the first N * RowCount rows from the start on: each page starts where the
    // last one stopped.
    constexpr long long Unlimited = std::numeric_limits<long long>::max();
    const long long rowLimit =
        request.pages == PrintRequest::AllPages || request.pages > Unlimited / RowCount
            ? Unlimited
            : request.pages * RowCount;
    RowTextPipeline rows(request.start.pair, rowLimit, request.format);
    if (request.format == RowFormat::Csv) {
        const std::string heading = csvLine(ColumnHeadings);
        if (const WriteResult result = writeAll(Stream::Output, heading);
            result.outcome != WriteResult::Outcome::Written) {
            return failureStatus(result);
        }
    }
    long long written = 0;
    std::optional<GeneratorPair> lastRow;
    while (written < rowLimit) {
        std::optional<RowTextBlock> block = rows.next();
        if (!block) {
            break;
        }
        std::string_view text = block->text();
        long long count = block->rowCount;
        if (count > rowLimit - written) {
            count = rowLimit - written;
            text = firstLines(text, count);
            lastRow = pairOfRow(block->first, count);
        } else if (count > 0) {
            lastRow = block->lastAccepted;
        }
        if (const WriteResult result = writeAll(Stream::Output, text);
            result.outcome != WriteResult::Outcome::Written) {
            return failureStatus(result);
        }
        written += count;
        rows.giveBack(std::move(*block));
    }
    // What the message line would show, and where --from would go on.
    const std::optional<GeneratorPair> next =
        lastRow && nextPair(*lastRow).x <= MaxX ? std::optional(nextPair(*lastRow)) : std::nullopt;
    printErrorLine(next ? std::string(PageFullMessage) + " next: " + pairText(*next)
                        : std::string(LimitReachedMessage));
    return 0;
}

int printTriplesWithSide(std::uint32_t side) {
    ignoreBrokenPipe();
    const SideMatches matches = triplesWithSide(side);
    std::string text(matches.rows.size() * MaxRowTextLength, '\0');
    char* out = text.data();
    for (const TripleRow& row : matches.rows) {
        out = writePrintedLine(out, row, RowFormat::Tsv);
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    if (const WriteResult result = writeAll(Stream::Output, text);
        result.outcome != WriteResult::Outcome::Written) {
        return failureStatus(result);
    }
    printErrorLine(sideCountMessage(matches.rows.size(), side, matches.beyondRange > 0));
    if (matches.beyondRange > 0) {
        printErrorLine(beyondRangeMessage(matches.beyondRange, side));
    }
    return 0;
}

int printTriplesWithSideAndMultiples(std::uint32_t side) {
    ignoreBrokenPipe();
    const MultipleMatches found = triplesWithSideAndMultiples(side);
    std::string text;
    for (const MultipleMatch& match : found.matches) {
        const TripleRow& row = match.primitive;
        const std::uint64_t k = match.factor;
        for (const std::uint64_t value :
             {std::uint64_t{row.x}, std::uint64_t{row.y}, k * row.a, k * row.b, k * row.c}) {
            text += std::to_string(value);
            text += '\t';
        }
        text += angleText(row);
        text += '\t';
        text += std::to_string(k);
        text += '\n';
    }
    if (const WriteResult result = writeAll(Stream::Output, text);
        result.outcome != WriteResult::Outcome::Written) {
        return failureStatus(result);
    }
    printErrorLine(multiplesCountMessage(found.matches.size(), side, found.beyondRange > 0));
    if (found.beyondRange > 0) {
        printErrorLine(multiplesBeyondRangeMessage(found.beyondRange, side));
    }
    return 0;
}

} // namespace velmora

/*
 * Prints rows of triples to the output stream, either page after page from a start pair or those
 * that match a measure, and sends notes to printErrorLine so that the output holds nothing but
 * rows and headings. The pages come from the pipeline as blocks of finished text, written one at a
 * time while the pair of the last row is kept to tell where a next run would start. The matches
 * are gathered into one text and written at once. Either way a failed write ends the run through
 * failureStatus.
 */
#include "printing/printed_pages.h"

#include "presentation/csv.h"
#include "presentation/measure_wording.h"
#include "presentation/row_text.h"
#include "printing/command_line_messages.h"
#include "printing/row_text_pipeline.h"
#include "search/measure_search.h"
#include "search/messages.h"
#include "search/pair_order.h"
#include "system/error_lines.h"
#include "system/output.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

namespace {

// The form readStartPair takes, so a printed pair can be given to --from as it stands.
std::string pairText(GeneratorPair pair) {
    return std::to_string(pair.x) + "," + std::to_string(pair.y);
}

// The exit status after a failed write: 0 when the reader went away, else 1 with a note saying
// why.
int failureStatus(const WriteResult& result, const SayPhrase& say) {
    if (result.outcome == WriteResult::Outcome::ReaderGone) {
        return 0;
    }
    printErrorLine(programMessage(say(commandLinePhrase(
        translatable("CommandLine", "cannot write the pages: %1"), {result.reason}))));
    return 1;
}

// The first `rows` lines of text.
std::string_view firstLines(std::string_view text, long long rows) {
    // end is one past the last newline found: two lines of "a\nb\nc\n" end at 4. The text must
    // hold at least that many lines, since a search that finds none gives npos, and npos + 1 wraps
    // to 0.
    std::size_t end = 0;
    for (long long line = 0; line < rows; ++line) {
        end = text.find('\n', end) + 1;
    }
    return text.substr(0, end);
}

} // namespace

int printPages(const PrintRequest& request, const SayPhrase& say) {
    ignoreBrokenPipe();
    if (request.start.corrected) {
        printErrorLine(programMessage(say(commandLinePhrase(
            translatable("CommandLine", "the pair was corrected: the pages start at %1"),
            {pairText(request.start.pair)}))));
    }

    // N pages hold the first N * RowCount rows from the start on: each page starts where the
    // last one stopped.
    constexpr long long Unlimited = std::numeric_limits<long long>::max();
    // AllPages is -1 and has to be caught before the product, or the limit would be negative and
    // the loop would not run. Dividing the maximum finds a count whose product would overflow
    // without forming it.
    const long long rowLimit =
        request.pages == PrintRequest::AllPages || request.pages > Unlimited / RowCount
            ? Unlimited
            : request.pages * RowCount;
    RowTextPipeline rows(request.start.pair, rowLimit, request.format);
    if (request.format == RowFormat::Csv) {
        const std::string heading = csvLine(ColumnHeadings);
        if (const WriteResult result = writeAll(Stream::Output, heading);
            result.outcome != WriteResult::Outcome::Written) {
            return failureStatus(result, say);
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
        // The last block may hold more rows than are still wanted. With a limit of 100, 90 written
        // and a block of 30, count becomes 10 and the text is cut after ten lines. lastAccepted
        // would name the thirtieth row, so the pair of the tenth is looked up instead.
        if (count > rowLimit - written) {
            count = rowLimit - written;
            text = firstLines(text, count);
            lastRow = pairOfRow(block->first, count);
        } else if (count > 0) {
            // A block without rows leaves lastRow at the row printed before it.
            lastRow = block->lastAccepted;
        }
        if (const WriteResult result = writeAll(Stream::Output, text);
            result.outcome != WriteResult::Outcome::Written) {
            return failureStatus(result, say);
        }
        written += count;
        // Given back only after the write, because text is a view of what the block holds.
        rows.giveBack(std::move(*block));
    }
    // What the message line would show, and where --from would go on.
    const std::optional<GeneratorPair> next =
        lastRow && nextPair(*lastRow).x <= MaxX ? std::optional(nextPair(*lastRow)) : std::nullopt;
    // There is no next pair when no row was printed or when the one after the last row has x above
    // MaxX; the limit message then takes its place.
    printErrorLine(next ? std::string(PageFullMessage) + " next: " + pairText(*next)
                        : std::string(LimitReachedMessage));
    return 0;
}

int printTriplesWithMeasure(const MeasureRequest& request, const SayPhrase& say) {
    ignoreBrokenPipe();
    const MeasureMatches found =
        triplesWithMeasure(request.measure, request.value, request.multiples);
    const bool csv = request.format == RowFormat::Csv;
    std::string text;
    if (csv) {
        std::vector<std::string_view> headings(ColumnHeadings.begin(), ColumnHeadings.end());
        // The k heading and the k field below depend on the same flag, which keeps headings and
        // fields equal in number.
        if (request.multiples) {
            headings.emplace_back("k");
        }
        text = csvLine(headings);
    }
    std::vector<std::string> fields;
    for (const MeasureMatch& match : found.matches) {
        const TripleRow& row = match.primitive;
        const std::uint64_t k = match.factor;
        fields.clear();
        // x and y stay those of the primitive triple and only the sides are scaled: (2, 1) with k
        // = 2 gives 2, 1, 6, 8, 10. The list needs one type for its elements, hence the explicit
        // std::uint64_t.
        for (const std::uint64_t value :
             {std::uint64_t{row.x}, std::uint64_t{row.y}, k * row.a, k * row.b, k * row.c}) {
            fields.push_back(std::to_string(value));
        }
        // Scaling both legs by k leaves a / b as it was, so the primitive row gives the right
        // angle: 36.87 for 3, 4 and for 6, 8.
        fields.push_back(angleText(row));
        if (request.multiples) {
            fields.push_back(std::to_string(k));
        }
        if (csv) {
            text += csvLine(fields);
        } else {
            for (std::size_t index = 0; index < fields.size(); ++index) {
                text += fields[index];
                text += index + 1 < fields.size() ? '\t' : '\n';
            }
        }
    }
    if (const WriteResult result = writeAll(Stream::Output, text);
        result.outcome != WriteResult::Outcome::Written) {
        return failureStatus(result, say);
    }
    // The summary follows only a complete write; a failed one has returned above.
    for (const Phrase& line :
         summaryLines(request.measure, request.value, request.multiples, found)) {
        printErrorLine(say(line));
    }
    return 0;
}

} // namespace velmora

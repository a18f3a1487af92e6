#pragma once

#include "printing/print_options.h"
#include "search/generator_pair.h"

#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace velmora {

// A stretch of the rows in search order, formatted as the printed pages' lines.
struct RowTextBlock {
    std::unique_ptr<char[]> bytes; // one line per row, each ended by '\n'
    std::size_t size = 0;
    long long rowCount = 0;     // the lines in text
    GeneratorPair first;        // the first pair the block tested
    GeneratorPair lastAccepted; // the pair of the last line, when there is one

    [[nodiscard]] std::string_view text() const { return {bytes.get(), size}; }
};

// The rows from a pair on, in search order up to the limit (and at most rowLimit of them),
// formatted on worker threads a stretch of pairs at a time and handed out in order: the printing
// of all pages runs on every core, and writes while the next stretches are formatted. Workers run
// at most a few blocks ahead of the reader, and stop when the pipeline is destroyed.
class RowTextPipeline {
public:
    RowTextPipeline(GeneratorPair from, long long rowLimit, RowFormat format);
    ~RowTextPipeline();
    RowTextPipeline(const RowTextPipeline&) = delete;
    RowTextPipeline& operator=(const RowTextPipeline&) = delete;

    // The next block in order, or nothing when the last one has been handed out.
    [[nodiscard]] std::optional<RowTextBlock> next();

    // Takes back a block that has been written, so that its memory is used again: memory touched
    // once stays mapped and near the cache, where fresh memory would cost a page fault each
    // 4 KiB.
    void giveBack(RowTextBlock&& block);

private:
    struct Stretch {
        GeneratorPair first;
        std::uint32_t endX = 0; // the stretch ends before this x
    };

    [[nodiscard]] static std::vector<Stretch> stretchesFrom(GeneratorPair from);
    void work();
    [[nodiscard]] RowTextBlock format(const Stretch& stretch, std::unique_ptr<char[]> buffer) const;

    const std::vector<Stretch> stretches_;
    const long long rowLimit_;
    const RowFormat format_;
    const std::size_t blocksAhead_; // how far the workers may run ahead of next()
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t claimed_ = 0;   // stretches a worker has taken
    std::size_t handedOut_ = 0; // blocks next() has returned
    std::map<std::size_t, RowTextBlock> finished_;
    std::vector<std::unique_ptr<char[]>> spareBuffers_;
    bool stopping_ = false;
    std::vector<std::jthread> workers_; // last: they start once everything above is made
};

// Writes a row as a printed line in the format at out; returns the end. out must have room for
// MaxRowTextLength + 1 characters.
char* writePrintedLine(char* out, const TripleRow& row, RowFormat format);

// The pair of the count-th row (from 1) of the rows from `first` on. Expects that many rows.
[[nodiscard]] GeneratorPair pairOfRow(GeneratorPair first, long long count);

} // namespace velmora

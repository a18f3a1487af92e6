#include "printing/row_text_pipeline.h"

#include "presentation/row_text.h"
#include "search/leg_angle.h"
#include "search/page_run.h"
#include "search/pair_order.h"
#include "search/primitive_pair.h"
#include "search/vector_unit.h"

#include <algorithm>
#include <span>
#include <system_error>
#include <vector>

namespace velmora {

namespace {

// About 300 KB of text a block: large enough that handing it over costs nothing, small enough to
// stay near the core that writes it, and for the first lines to come at once.
constexpr std::uint64_t PairsPerStretch = 1 << 14;
// How far the workers may run ahead of the reader, in blocks per worker.
constexpr std::size_t BlocksAheadPerWorker = 2;
constexpr unsigned MostWorkers = 8;
// Room for a row from every other pair of a stretch (no more have x and y of opposite parity).
// A row and a line end of up to two characters.
constexpr std::size_t BlockCapacity = (PairsPerStretch + MaxX) / 2 * (MaxRowTextLength + 1);

unsigned workerCount() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, MostWorkers);
}

} // namespace

RowTextPipeline::RowTextPipeline(GeneratorPair from, long long rowLimit, RowFormat format)
    : stretches_(stretchesFrom(from)), rowLimit_(rowLimit), format_(format),
      blocksAhead_(BlocksAheadPerWorker * workerCount()) {
    const std::size_t count = std::min<std::size_t>(workerCount(), stretches_.size());
    try {
        for (std::size_t worker = 0; worker < count; ++worker) {
            workers_.emplace_back([this] { work(); });
        }
    } catch (const std::system_error&) {
        // The system would start no more threads: those started do the work, or next() alone.
    }
}

RowTextPipeline::~RowTextPipeline() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // The workers are joined by their destructors.
}

std::optional<RowTextBlock> RowTextPipeline::next() {
    std::unique_lock lock(mutex_);
    if (handedOut_ == stretches_.size()) {
        return std::nullopt;
    }
    if (workers_.empty()) {
        // Formatted here, in order, when no worker thread could be started.
        std::unique_ptr<char[]> buffer;
        if (!spareBuffers_.empty()) {
            buffer = std::move(spareBuffers_.back());
            spareBuffers_.pop_back();
        }
        claimed_ = ++handedOut_;
        return format(stretches_[handedOut_ - 1], std::move(buffer));
    }
    changed_.wait(lock, [this] { return finished_.contains(handedOut_); });
    auto block = finished_.extract(handedOut_);
    ++handedOut_;
    lock.unlock();
    changed_.notify_all();
    return std::move(block.mapped());
}

// The pairs from `from` to the limit, cut at whole x into stretches of about PairsPerStretch.
std::vector<RowTextPipeline::Stretch> RowTextPipeline::stretchesFrom(GeneratorPair from) {
    std::vector<Stretch> stretches;
    Stretch current{from, from.x};
    std::uint64_t pairs = 0;
    for (std::uint32_t x = from.x; x <= MaxX; ++x) {
        pairs += x - (x == from.x ? from.y : 1);
        current.endX = x + 1;
        if (pairs >= PairsPerStretch) {
            stretches.push_back(current);
            current = Stretch{{x + 1, 1}, x + 1};
            pairs = 0;
        }
    }
    if (pairs > 0) {
        stretches.push_back(current);
    }
    return stretches;
}

void RowTextPipeline::work() {
    // The formatting is scalar SSE arithmetic; see clearUpperVectorState.
    clearUpperVectorState();
    for (;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] {
            return stopping_ || claimed_ == stretches_.size() ||
                   claimed_ < handedOut_ + blocksAhead_;
        });
        if (stopping_ || claimed_ == stretches_.size()) {
            return;
        }
        const std::size_t index = claimed_++;
        std::unique_ptr<char[]> buffer;
        if (!spareBuffers_.empty()) {
            buffer = std::move(spareBuffers_.back());
            spareBuffers_.pop_back();
        }
        lock.unlock();
        RowTextBlock block = format(stretches_[index], std::move(buffer));
        lock.lock();
        finished_.emplace(index, std::move(block));
        lock.unlock();
        changed_.notify_all();
    }
}

void RowTextPipeline::giveBack(RowTextBlock&& block) {
    const std::lock_guard lock(mutex_);
    spareBuffers_.push_back(std::move(block.bytes));
}

RowTextBlock RowTextPipeline::format(const Stretch& stretch, std::unique_ptr<char[]> buffer) const {
    RowTextBlock block;
    block.first = stretch.first;
    // Left uninitialised: only what is written is touched.
    block.bytes =
        buffer ? std::move(buffer) : std::make_unique_for_overwrite<char[]>(BlockCapacity);
    char* out = block.bytes.get();
    // The angles of one x's rows, worked out together before its rows are written: a loop of
    // arithmetic alone runs several pairs at a time.
    std::vector<double> angles((MaxX + 1) / 2);
    // In search order, but only the y of the other parity than x: no other gives a triple.
    for (std::uint32_t x = stretch.first.x; x < stretch.endX && block.rowCount < rowLimit_; ++x) {
        const std::uint32_t startY = x == stretch.first.x ? stretch.first.y : 1;
        const std::uint32_t firstY = startY + (((x ^ startY) & 1u) ^ 1u);
        if (firstY >= x) {
            continue;
        }
        const std::span<double> anglesOfX(angles.data(), (x - firstY + 1) / 2);
        anglesOppositeA(x, firstY, anglesOfX);
        for (std::uint32_t y = firstY; y < x && block.rowCount < rowLimit_; y += 2) {
            if (!isPrimitivePair(x, y)) {
                continue;
            }
            out = writePrintedLine(out, tripleOf({x, y}, anglesOfX[(y - firstY) / 2]), format_);
            ++block.rowCount;
            block.lastAccepted = {x, y};
        }
    }
    block.size = static_cast<std::size_t>(out - block.bytes.get());
    return block;
}

char* writePrintedLine(char* out, const TripleRow& row, RowFormat format) {
    if (format == RowFormat::Csv) {
        out = writeRow(out, row, ',');
        // The last separator starts the line's end.
        out[-1] = '\r';
        *out++ = '\n';
        return out;
    }
    out = writeRow(out, row, '\t');
    // The last separator ends the line.
    out[-1] = '\n';
    return out;
}

GeneratorPair pairOfRow(GeneratorPair first, long long count) {
    GeneratorPair pair = first;
    for (long long rows = 0;; pair = nextPair(pair)) {
        rows += isPrimitivePair(pair.x, pair.y) ? 1 : 0;
        if (rows == count) {
            return pair;
        }
    }
}

} // namespace velmora

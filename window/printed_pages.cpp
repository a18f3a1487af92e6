/*
 * Turns each row the search draws into a tab-separated line and gathers the lines in one block,
 * which goes to the descriptor once it holds BlockSize characters. The caller must flush after the
 * last row, since the destructor writes nothing.
 */
#include "window/printed_pages.h"

#include "table/row_text.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace velmora {

namespace {

// Large enough that writing costs little next to formatting, small enough to stay in the cache.
constexpr std::size_t BlockSize = 1 << 18;

} // namespace

// The spare MaxRowTextLength lets a row that starts just below BlockSize still fit.
PrintedPages::PrintedPages(int fileDescriptor)
    : fileDescriptor_(fileDescriptor), block_(BlockSize + MaxRowTextLength) {
}

void PrintedPages::setBoxes(std::string x, std::string y) {
    xBox_ = std::move(x);
    yBox_ = std::move(y);
}

void PrintedPages::drawRow(std::uint8_t, const TripleRow& values) {
    char* const end = writeRow(block_.data() + blockEnd_, values, '\t');
    // The last separator ends the line.
    end[-1] = '\n';
    blockEnd_ = static_cast<std::size_t>(end - block_.data());
    if (blockEnd_ >= BlockSize) {
        flush();
    }
}

void PrintedPages::flush() {
    std::size_t written = 0;
    // One write may take only part of the block, so the next goes on from there.
    while (written < blockEnd_) {
        const ssize_t count =
            ::write(fileDescriptor_, block_.data() + written, blockEnd_ - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Seen only if SIGPIPE is ignored or handled; by default that signal ends the process
            // first.
            if (errno == EPIPE) {
                throw ReaderGone();
            }
            throw WriteError(std::strerror(errno));
        }
        written += static_cast<std::size_t>(count);
    }
    blockEnd_ = 0;
}

} // namespace velmora

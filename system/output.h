#pragma once

#include <string>
#include <string_view>

// The command line's outputs: the one part of it that differs between operating systems.
namespace velmora {

enum class Stream { Output, Error };

struct WriteResult {
    enum class Outcome {
        Written,    // every byte
        ReaderGone, // the other end of a pipe closed: nothing more can be written
        Failed,     // anything else; reason says what
    };
    Outcome outcome = Outcome::Written;
    std::string reason;
};

// Writes all of bytes, in order, to standard output or standard error. A stream that cannot take
// more at the moment (a non-blocking pipe whose reader is slow) is waited for. On Windows, a
// program with a window has no standard streams unless they were redirected; it then writes to
// the console of the shell that started it, if there is one.
[[nodiscard]] WriteResult writeAll(Stream stream, std::string_view bytes);

// Lets a write to a pipe whose reader went away fail with ReaderGone instead of ending the
// process, so that `velmora --print | head` ends quietly.
void ignoreBrokenPipe();

} // namespace velmora

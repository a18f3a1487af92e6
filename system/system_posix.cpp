// What the command line needs of a POSIX system: its arguments and its outputs.

#include "system/arguments.h"
#include "system/output.h"
#include "system/program_modules.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <unistd.h>

namespace velmora {

namespace {

// Waits until the descriptor can take more; false when waiting itself failed.
bool waitUntilWritable(int descriptor) {
    pollfd wanted{descriptor, POLLOUT, 0};
    while (::poll(&wanted, 1, -1) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<std::string> programArguments(int argc, char** argv) {
    return {argv, argv + argc};
}

WriteResult writeAll(Stream stream, std::string_view bytes) {
    const int descriptor = stream == Stream::Output ? STDOUT_FILENO : STDERR_FILENO;
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        const int error = errno;
        if (error == EINTR) {
            continue;
        }
        if ((error == EAGAIN || error == EWOULDBLOCK) && waitUntilWritable(descriptor)) {
            continue;
        }
        if (error == EPIPE) {
            return {WriteResult::Outcome::ReaderGone, {}};
        }
        return {WriteResult::Outcome::Failed, std::strerror(error)};
    }
    return {};
}

void ignoreBrokenPipe() {
    std::signal(SIGPIPE, SIG_IGN);
}

std::string programFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : program.parent_path().string();
}

std::optional<std::string> programModule(std::string_view name, std::string_view installedFolder) {
    const std::filesystem::path folder = programFolder();
    for (const std::filesystem::path& candidate :
         {folder / name, folder / installedFolder / name}) {
        std::error_code error;
        if (std::filesystem::exists(candidate, error)) {
            return candidate.string();
        }
    }
    return std::nullopt;
}

} // namespace velmora

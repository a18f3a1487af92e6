// What the command line needs of Windows: its arguments and its outputs. Files and pipes get the
// bytes exactly as on Linux (LF line ends, no text-mode translation, no byte-order mark); a console
// gets the text as UTF-16, so that it shows every character whatever the console's code page.

#include "system/arguments.h"
#include "system/output.h"

#include <algorithm>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

namespace velmora {

namespace {

std::string errorText(DWORD error) {
    char* message = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<char*>(&message), 0, nullptr);
    std::string text = length > 0 && message != nullptr ? std::string(message, length)
                                                        : "error " + std::to_string(error);
    LocalFree(message);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.')) {
        text.pop_back();
    }
    return text;
}

WriteResult failure(DWORD error) {
    // A reader that went away: a closed pipe says so in any of these ways (Wine's `| head` gives
    // the last).
    if (error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA || error == ERROR_PIPE_NOT_CONNECTED) {
        return {WriteResult::Outcome::ReaderGone, {}};
    }
    return {WriteResult::Outcome::Failed, errorText(error)};
}

WriteResult writeToConsole(HANDLE console, std::string_view bytes) {
    const int wideLength =
        MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(),
                        wideLength);
    std::wstring_view left = wide;
    while (!left.empty()) {
        // The console takes a limited amount at once.
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(left.size(), 8192));
        DWORD written = 0;
        if (!WriteConsoleW(console, left.data(), chunk, &written, nullptr)) {
            return failure(GetLastError());
        }
        left.remove_prefix(written);
    }
    return {};
}

// Takes the parent's console for the standard streams that are absent.
void connectStandardStreams() {
    const auto missing = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    // Redirected streams are inherited whatever the program's kind; only absent ones are taken
    // from the parent's console. The shell does not wait for a windowed program, so its prompt
    // may come back before the text: velmora-cli.exe is the console program that it waits for.
    if (!missing(STD_OUTPUT_HANDLE) && !missing(STD_ERROR_HANDLE)) {
        return;
    }
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) {
        return;
    }
    for (const DWORD which : {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
        if (missing(which)) {
            SetStdHandle(which, console);
        }
    }
}

} // namespace

std::vector<std::string> programArguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        return {argv, argv + argc};
    }
    std::vector<std::string> arguments;
    for (int index = 0; index < count; ++index) {
        const int length =
            WideCharToMultiByte(CP_UTF8, 0, wide[index], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(static_cast<std::size_t>(std::max(length, 1)), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[index], -1, argument.data(), length, nullptr, nullptr);
        argument.pop_back(); // the terminating NUL
        arguments.push_back(std::move(argument));
    }
    LocalFree(wide);
    return arguments;
}

WriteResult writeAll(Stream stream, std::string_view bytes) {
    static const bool connected = [] {
        connectStandardStreams();
        return true;
    }();
    (void)connected;
    const HANDLE handle =
        GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        return {WriteResult::Outcome::Failed, "there is no console or file to write to"};
    }
    DWORD consoleMode = 0;
    if (GetConsoleMode(handle, &consoleMode)) {
        return writeToConsole(handle, bytes);
    }
    while (!bytes.empty()) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr)) {
            return failure(GetLastError());
        }
        if (written == 0) {
            // A pipe in no-wait mode with a full buffer: give the reader a moment.
            Sleep(1);
        }
        bytes.remove_prefix(written);
    }
    return {};
}

void ignoreBrokenPipe() {
    // Windows has no SIGPIPE: a write to a closed pipe fails with ERROR_NO_DATA (or
    // ERROR_BROKEN_PIPE, ERROR_PIPE_NOT_CONNECTED).
}

} // namespace velmora

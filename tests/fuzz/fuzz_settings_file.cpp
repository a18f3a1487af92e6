// libFuzzer target: the settings file's text. The input is written as the whole settings file
// in a folder of the target's own (XDG_CONFIG_HOME), then the saved zoom is read and a new one
// kept. Reading gives a zoom from 75 to 300 or one inert line quoting what the file holds;
// keeping either fails with such a line or is read back as kept. Qt itself says nothing: its
// messages would quote the file raw.

#include "presentation/zoom.h"
#include "storage/zoom_setting.h"
#include "tests/fuzz/fuzz_checks.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

using velmora::fuzz::check;
using velmora::fuzz::isInert;

void noQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "Qt said: %s\n", message.toUtf8().constData());
    std::abort();
}

std::filesystem::path& settingsFile() {
    static std::filesystem::path file;
    return file;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string folder = (std::filesystem::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
    check(mkdtemp(folder.data()) != nullptr);
    check(setenv("XDG_CONFIG_HOME", folder.c_str(), 1) == 0);
    std::filesystem::create_directories(std::filesystem::path(folder) / "velmora");
    settingsFile() = std::filesystem::path(folder) / "velmora" / "velmora.conf";
    // The folder goes when the fuzzer ends.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(settingsFile().parent_path().parent_path(), ignored);
    });
    qInstallMessageHandler(noQtMessage);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    {
        std::ofstream file(settingsFile(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const Expected<int> saved = savedZoom();
    if (saved) {
        check(zoom::isValid(*saved));
    } else {
        check(isInert(saved.error()));
    }
    const Expected<int> kept = saveZoom(150);
    if (kept) {
        const Expected<int> readBack = savedZoom();
        check(readBack && *readBack == 150);
    } else {
        check(isInert(kept.error()));
    }
    return 0;
}

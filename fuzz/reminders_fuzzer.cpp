// The reminders file's reader on arbitrary bytes: the app's start reads the file from the
// documents folder and sets the alarm for the earliest reminder it holds, so each input is
// written there and a fresh set of notifications is started on it.

#include "platform/device/device.h"
#include "platform/notify/local_notifications.h"
#include "platform/runtime/runtime.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace velmora::platform;

const std::filesystem::path& documents() {
    // Never destroyed, so that it is still there for the exit handler: libFuzzer ends the run
    // with exit(), and the folder goes then.
    static const auto* dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-fuzz-XXXXXX");
        if (!mkdtemp(pattern.data())) {
            std::abort();
        }
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(documents(), ignored);
        });
        return new std::filesystem::path(pattern);
    }();
    return *dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& dir = documents();
    {
        std::ofstream out(dir / LocalNotifications::kFileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Runtime runtime(1544560260000);
    Device device(runtime, {PlatformProfile::Android, "Fuzz", "en", dir});
    const LocalNotifications notifications(runtime, device);
    return 0;
}

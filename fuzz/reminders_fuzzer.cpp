// SPDX-License-Identifier: MIT
// The reminders file's reader on arbitrary bytes: the app's start reads the file from the
// documents folder and sets the alarm for the earliest reminder it holds, so each input is
// written there and a fresh set of notifications is started on it.

#include "fuzz_folder.h"
#include "platform/device/device.h"
#include "platform/notify/local_notifications.h"
#include "platform/runtime/runtime.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

using namespace velmora::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& dir = velmora::fuzz::FuzzFolder::path();
    {
        std::ofstream out(dir / LocalNotifications::kFileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Runtime runtime(1544560260000);
    Device device(runtime, {PlatformProfile::Android, "Fuzz", "en", dir});
    const LocalNotifications notifications(runtime, device);
    return 0;
}

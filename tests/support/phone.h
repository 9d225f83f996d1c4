// SPDX-License-Identifier: MIT
#pragma once

#include "platform/device/device.h"
#include "platform/notify/local_notifications.h"
#include "platform/runtime/runtime.h"

#include <cstdint>
#include <filesystem>
#include <utility>

namespace velmora::testing {

// An Android phone whose virtual clock stands at `epochMs`, with its reminders facility;
// `documents` is where its reminders file lies (none when empty).
struct Phone {
    // 2018-12-11T20:31:00Z, the evening before the tests' usual kick-off.
    static constexpr std::int64_t kNow = 1544560260000;

    explicit Phone(std::int64_t epochMs, std::filesystem::path documents = {})
        : runtime(epochMs),
          device(runtime, {platform::PlatformProfile::Android, "Test", "en", std::move(documents)}),
          notifications(runtime, device) {}

    platform::Runtime runtime;
    platform::Device device;
    platform::LocalNotifications notifications;
};

} // namespace velmora::testing

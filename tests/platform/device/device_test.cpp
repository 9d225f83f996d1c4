// SPDX-License-Identifier: MIT
#include "platform/device/device.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace velmora::platform {
namespace {

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            // Copied into a string because the setenv below may invalidate the pointer that getenv
            // returned.
            previous_ = old;
        }
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again, here and after the old value is restored.
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            // A variable that was not set before is removed, not left empty, since the two can
            // mean different things.
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

constexpr std::int64_t kWinterEvening = 1'544'560'260'000; // 2018-12-11T20:31:00Z
constexpr std::int64_t kSummerEvening = 1'533'000'000'000; // 2018-07-31T01:20:00Z

TEST(DeviceTime, OffsetAndLocalTimeFollowTheTimeZoneRules) {
    struct Case {
        const char* zone;
        std::int64_t nowMs;
        const char* offset;
        int localHour;
    };
    // Madrid appears in winter and summer to catch a fixed offset: 20:31 UTC becomes 21:31, but
    // 01:20 UTC becomes 03:20. Kolkata covers a half-hour offset and a change of day, 20:31 plus
    // 5:30 being 02:01.
    const Case cases[] = {
        {"UTC", kWinterEvening, "+0000", 20},
        {"Europe/Madrid", kWinterEvening, "+0100", 21},
        {"Europe/Madrid", kSummerEvening, "+0200", 3},
        {"America/Mexico_City", kWinterEvening, "-0600", 14},
        {"Asia/Kolkata", kWinterEvening, "+0530", 2},
    };
    for (const Case& c : cases) {
        ScopedTimeZone zone(c.zone);
        Runtime runtime(c.nowMs);
        Device device(runtime, {});
        EXPECT_EQ(device.utcOffset(), c.offset) << c.zone;
        EXPECT_EQ(device.localTime(device.nowSeconds()).tm_hour, c.localHour) << c.zone;
    }
}

TEST(DeviceLanguage, TwoLetterCodeOfTheLocale) {
    // "C" and "POSIX" name no language and fall back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"es_ES.UTF-8", "es"}, {"en_GB", "en"}, {"pt", "pt"}, {"C", "en"}, {"POSIX", "en"}};
    Runtime runtime(0);
    for (const auto& [locale, code] : cases) {
        Device device(runtime, {PlatformProfile::Android, "Test", locale, {}});
        EXPECT_EQ(device.preferredLanguage(), code) << locale;
    }
}

} // namespace
} // namespace velmora::platform

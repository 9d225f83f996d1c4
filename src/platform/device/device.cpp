// SPDX-License-Identifier: MIT
#include "platform/device/device.h"

#include <cctype>
#include <cstdlib>

namespace velmora::platform {

Device::Device(Runtime& runtime, DeviceConfig config)
    : runtime_(runtime), config_(std::move(config)) {
    // localtime_r need not read TZ itself, so the rules are loaded once here.
    tzset();
}

std::string Device::platformName() const {
    return config_.profile == PlatformProfile::Android ? "Android" : "iPhone OS";
}

std::string Device::preferredLanguage() const {
    std::string locale = config_.locale;
    if (locale.empty()) {
        // The same order the C library uses to pick the messages locale.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(variable);
            if (value && *value) {
                locale = value;
                break;
            }
        }
    }
    // LANGUAGE outranks the variables above, but not a configured locale. It may be a list such as
    // "es:en"; the scan below stops at the colon, so the first entry counts.
    if (const char* list = std::getenv("LANGUAGE"); config_.locale.empty() && list && *list) {
        locale = list;
    }
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            break;
        }
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "es_ES.UTF-8" has become "es" by now. "C" and "POSIX" name no language, so they fall back to
    // English, as does a locale that is empty or starts with a non-letter.
    if (code.empty() || code == "c" || code == "posix") {
        return "en";
    }
    return code;
}

std::string Device::utcOffset() const {
    const std::tm local = localTime(nowSeconds());
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%z", &local);
    return buffer;
}

std::tm Device::localTime(std::int64_t epochSeconds) const {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm result{};
    localtime_r(&t, &result);
    return result;
}

std::tm Device::utcTime(std::int64_t epochSeconds) const {
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm result{};
    gmtime_r(&t, &result);
    return result;
}

void Device::openUrl(const std::string& url) {
    opened_.push_back(url);
    if (opener_) {
        opener_(url);
    }
}

void Device::quit() {
    quitRequested_ = true;
    if (quitHandler_) {
        quitHandler_();
    }
}

} // namespace velmora::platform

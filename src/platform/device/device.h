// SPDX-License-Identifier: MIT
#pragma once

#include "platform/runtime/runtime.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velmora::platform {

enum class PlatformProfile { Android, Ios };

struct DeviceConfig {
    PlatformProfile profile = PlatformProfile::Android;
    std::string model = "Desktop";
    std::string locale; // e.g. "es_ES.UTF-8"; empty reads the locale environment
    std::filesystem::path documents;
};

// What the app asks of the phone it runs on. The wall clock is the runtime's, so the virtual
// clock of the driver and the tests is "now" for everything.
class Device {
public:
    Device(Runtime& runtime, DeviceConfig config);

    PlatformProfile profile() const { return config_.profile; }
    std::string platformName() const;
    const std::string& model() const { return config_.model; }
    // The two-letter code of the device's preferred language ("es", "en", "pt", …).
    std::string preferredLanguage() const;
    const std::filesystem::path& documentsDirectory() const { return config_.documents; }

    std::int64_t nowSeconds() const { return runtime_.wallClockSeconds(); }
    // The current offset from UTC as strftime("%z") writes it, e.g. "+0100".
    std::string utcOffset() const;
    // Local calendar time of an instant under the TZ rules.
    std::tm localTime(std::int64_t epochSeconds) const;
    std::tm utcTime(std::int64_t epochSeconds) const;

    int badge() const { return badge_; }
    void setBadge(int badge) { badge_ = badge; }

    // The desktop has no status bar or screen lock; the requests are kept so tests can see them.
    void setStatusBar(const std::string& mode) { statusBar_ = mode; }
    const std::string& statusBar() const { return statusBar_; }
    void setIdleTimer(bool enabled) { idleTimer_ = enabled; }
    bool idleTimer() const { return idleTimer_; }

    // Web and mail addresses handed to the desktop, in order.
    void openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return opened_; }
    void setUrlOpener(std::function<void(const std::string&)> opener) {
        opener_ = std::move(opener);
    }

    // False while the window is minimised or hidden: work only the user would see can wait.
    bool inForeground() const { return inForeground_; }
    void setInForeground(bool inForeground) { inForeground_ = inForeground; }

    void quit();
    bool quitRequested() const { return quitRequested_; }
    void setQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }

private:
    Runtime& runtime_;
    DeviceConfig config_;
    int badge_ = 0;
    std::string statusBar_ = "default";
    bool idleTimer_ = true;
    std::vector<std::string> opened_;
    std::function<void(const std::string&)> opener_;
    std::function<void()> quitHandler_;
    bool quitRequested_ = false;
    bool inForeground_ = true;
};

} // namespace velmora::platform

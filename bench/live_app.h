// SPDX-License-Identifier: MIT
#pragma once

// The whole app in-process on the virtual clock against a served feed, at the tour's evening
// with matches in play, brought to its match list: what the live benchmarks wait on.

#include "app/app_settings.h"
#include "platform/host/driver.h"
#include "platform/log/console_log.h"
#include "wiring/velmora.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <string>

namespace velmora::bench {

class LiveApp {
public:
    // `refresh` false turns the quiet refresh off, for the cost of a period without it.
    LiveApp(const std::string& feedUrl, bool refresh)
        : platform_(config(documents_)), app_(platform_, settings(feedUrl, refresh)),
          driver_(platform_, [] { QCoreApplication::processEvents(); }) {
        app_.start();
        driver_.advance(4200);
        driver_.settle(10000);
    }

    platform::Driver& driver() { return driver_; }
    platform::Platform& platform() { return platform_; }

private:
    static platform::PlatformConfig config(const QTemporaryDir& documents) {
        platform::PlatformConfig config;
        config.wallStartMs = 1544560260000; // 2018-12-11T20:31:00Z
        config.resources = VELMORA_RESOURCES_DIR;
        config.device = {platform::PlatformProfile::Android, "Bench", "es",
                         documents.path().toStdString()};
        return config;
    }
    static app::AppSettings settings(const std::string& feedUrl, bool refresh) {
        app::AppSettings settings =
            app::loadSettings(std::string(VELMORA_RESOURCES_DIR) + "/velmora.conf", {});
        settings.feedBaseAddress = feedUrl;
        settings.liveRefreshS = refresh ? settings.liveRefreshS : 0;
        return settings;
    }

    QTemporaryDir documents_;
    platform::Platform platform_;
    wiring::Velmora app_;
    platform::Driver driver_;
};

// How many of the log's lines say a quiet refresh found its document unchanged.
inline std::size_t unchangedReplies(const platform::LogCapture& log) {
    return static_cast<std::size_t>(
        std::count_if(log.lines().begin(), log.lines().end(), [](const std::string& line) {
            return line.find("not modified (304)") != std::string::npos;
        }));
}

} // namespace velmora::bench

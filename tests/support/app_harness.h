// SPDX-License-Identifier: MIT
#pragma once

#include "app/app.h"
#include "platform/host/driver.h"
#include "platform/host/dump.h"
#include "platform/platform.h"
#include "support/temp_dir.h"
#include "wiring/velmora.h"

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::testing {

struct HarnessOptions {
    std::string lang = "en";
    platform::PlatformProfile profile = platform::PlatformProfile::Android;
    std::string now = "2018-12-11T20:31:00Z";
    QSize screen{1080, 1920};
    std::filesystem::path documents = {}; // empty: a fresh temporary directory
    std::string model = "Test";
    platform::AdProvider ads = platform::AdProvider::House;
    // Data server base address. By default a closed loopback port, so a test never reaches a
    // server it did not start and every download fails at once.
    std::string feed = "http://127.0.0.1:9/";
    int feedTimeoutS = 0; // 0: the settings' request timeout
    // Changes to the shipped settings, for a build configured otherwise.
    std::function<void(app::AppSettings&)> settings = {};
    // Modules in place of the app's own, for the test to record what the app asks of them.
    wiring::StandIns standIns = {};
};

// The whole app on the virtual clock, with the built pictures, a temporary documents directory
// and a fixed now, driven as a user would.
class AppHarness {
public:
    explicit AppHarness(HarnessOptions options = {});

    void start() { app_->start(); }
    void advance(double ms) { driver_->advance(ms); }
    void settle(double maxMs = 30000) { driver_->settle(maxMs); }
    void tap(double x, double y) { driver_->tap({x, y}); }
    bool tapText(const std::string& text) { return driver_->tapText(text); }
    bool tapImage(const std::string& file) { return driver_->tapImage(file); }
    void drag(double x1, double y1, double x2, double y2, double ms = 300) {
        driver_->drag({x1, y1}, {x2, y2}, ms);
    }
    void backKey() { driver_->backKey(); }
    std::vector<std::string> texts() const { return platform::drawnTexts(*platform_); }
    bool showsText(const std::string& text) const;
    bool showsImage(const std::string& file) const;
    QImage screenshot() const;

    platform::Driver& driver() { return *driver_; }
    platform::Platform& platform() { return *platform_; }
    app::App& app() { return app_->app(); }
    wiring::Velmora& velmora() { return *app_; }
    const std::filesystem::path& documents() const { return documents_; }
    // Where the share sheet saves pictures: a temporary folder, never the user's own.
    std::filesystem::path pictures() const { return temp_.path() / "Pictures"; }

private:
    TempDir temp_;
    std::filesystem::path documents_;
    std::unique_ptr<platform::Platform> platform_;
    std::unique_ptr<wiring::Velmora> app_;
    std::unique_ptr<platform::Driver> driver_;
};

} // namespace velmora::testing

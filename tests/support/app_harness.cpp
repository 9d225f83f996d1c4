// SPDX-License-Identifier: MIT
#include "support/app_harness.h"

#include "platform/display/renderer.h"
#include "platform/host/host_options.h"

#include <algorithm>

namespace velmora::testing {

// temp_ is declared before documents_, so its folder exists when the default path is built from
// it, and it is removed only after the driver, app and platform are gone.
AppHarness::AppHarness(HarnessOptions options)
    : documents_(options.documents.empty() ? temp_.path() / "documents" : options.documents) {
    platform::PlatformConfig config;
    config.screen = options.screen;
    // A time that does not parse becomes 0 instead of stopping the test.
    config.wallStartMs = platform::parseUtcTimestamp(options.now).value_or(0);
    config.resources = VELMORA_RESOURCES_DIR;
    config.device = {options.profile, options.model, options.lang, documents_};
    config.ads = options.ads;
    platform_ = std::make_unique<platform::Platform>(config);
    platform_->share().setPicturesDirectory(pictures());
    app::AppSettings settings =
        app::loadSettings(std::filesystem::path(VELMORA_RESOURCES_DIR) / "velmora.conf", {});
    settings.feedBaseAddress = options.feed;
    if (options.feedTimeoutS > 0) {
        settings.feedTimeoutS = options.feedTimeoutS;
    }
    // Runs last, so a test's changes win over the feed address and timeout set above.
    if (options.settings) {
        options.settings(settings);
    }
    app_ = std::make_unique<wiring::Velmora>(*platform_, std::move(settings), options.standIns);
    driver_ =
        std::make_unique<platform::Driver>(*platform_, [] { QCoreApplication::processEvents(); });
}

bool AppHarness::showsText(const std::string& text) const {
    // Compares whole texts: "Goal" does not match a drawn "Goals".
    const auto all = texts();
    return std::find(all.begin(), all.end(), text) != all.end();
}

bool AppHarness::showsImage(const std::string& file) const {
    return platform::findDrawnImage(*platform_, file).has_value();
}

QImage AppHarness::screenshot() const {
    return platform::renderScreen(platform_->display());
}

} // namespace velmora::testing

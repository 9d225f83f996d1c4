// SPDX-License-Identifier: MIT
#pragma once

#include "support/app_harness.h"
#include "support/recording_shell.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace velmora::testing {

// A detail screen opened over the app after its splash, with a count of the screen's returns to
// its opener. The app has no data server here: its first download fails and the failure alert's
// "OK" leaves it on the error screen, still and without an alert over it.
class DetailScreenTest : public ::testing::Test {
protected:
    // `standIns` may name modules of `shell`, in place of the app's own.
    void startIn(const std::string& lang, wiring::StandIns standIns = {}) {
        HarnessOptions options;
        options.lang = lang;
        options.standIns = standIns;
        harness_ = std::make_unique<AppHarness>(options);
        harness_->start();
        harness_->advance(4200);
        harness_->settle();
        if (harness_->platform().alerts().showing()) {
            harness_->platform().alerts().press(1);
        }
        harness_->settle();
    }
    std::function<void()> countReturns() {
        return [this] { ++returns_; };
    }
    // The white back button in the top left corner.
    void tapBack() {
        const QPointF topLeft = harness_->app().limites().topLeft();
        harness_->tap(topLeft.x() + 45, topLeft.y() + 75);
    }
    // Lets each opening slide in, then closes it with the back button and waits for the slide
    // out; frame steps do not land exactly on the slide's end, hence the margin.
    void openAndClose(int times, const std::function<void()>& open) {
        for (int i = 0; i < times; ++i) {
            open();
            harness_->advance(600);
            tapBack();
            harness_->advance(520);
        }
    }

    RecordingShell shell;
    std::unique_ptr<AppHarness> harness_;
    int returns_ = 0;
};

} // namespace velmora::testing

// SPDX-License-Identifier: MIT
#include "support/app_harness.h"
#include "support/recording_shell.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora::wiring {
namespace {

using testing::AppHarness;
using testing::HarnessOptions;
using testing::RecordingShell;

// What the download chain asked of the spinner and the top bar's refresh button, in order.
std::vector<std::string> chainCalls(const RecordingShell& shell) {
    std::vector<std::string> out;
    std::copy_if(shell.calls.begin(), shell.calls.end(), std::back_inserter(out),
                 [](const std::string& call) {
                     return call.starts_with("spin.") || call == "navbar.addListenerUpdate";
                 });
    return out;
}

// The chain is built before the shell the screens reach, so it is handed the spinner and the
// top bar directly: a stand-in for either must be the one it drives, from the first download
// through the user's answer to its failure alert.
TEST(RootWiring, TheChainDrivesTheSpinnerAndTopBarStandingIn) {
    struct Case {
        int button;
        const char* label;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1, "OK", {"spin.crearSpin", "spin.exitSpin", "navbar.addListenerUpdate"}},
        {2, "Try again", {"spin.crearSpin", "spin.exitSpin", "spin.crearSpin"}},
    };
    for (const Case& c : cases) {
        RecordingShell shell;
        HarnessOptions options;
        options.standIns.navbar = &shell.navbar();
        options.standIns.spin = &shell.spin();
        AppHarness harness(options);
        harness.start();
        harness.advance(4200);
        harness.settle();
        ASSERT_TRUE(harness.platform().alerts().showing()) << c.label;
        EXPECT_EQ(chainCalls(shell), std::vector<std::string>{"spin.crearSpin"}) << c.label;

        harness.platform().alerts().press(c.button);
        harness.advance(100);
        EXPECT_EQ(chainCalls(shell), c.expected) << c.label;
    }
}

} // namespace
} // namespace velmora::wiring

// SPDX-License-Identifier: MIT
#pragma once

#include "app/shell.h"
#include "screens/matches/match_detail_fixture.h"
#include "support/app_harness.h"
#include "support/recording_shell.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::testing {

// Which shell modules the detail talks to.
enum class ShellChoice {
    Recording, // the recording shell, in place of the app's own
    App,       // the app's own top bar, tab bar and advertising
};

// The app past its splash with the fixture match list.
class DetailHarness {
public:
    explicit DetailHarness(HarnessOptions options = {},
                           ShellChoice modules = ShellChoice::Recording);
    ~DetailHarness();

    AppHarness& app() { return harness_; }
    // Opens the detail of the match at `index` and lets its slide finish.
    void open(int index);
    // Taps the line-up tab / the match tab of the open detail.
    void showLineups();
    void showMatch();

    // What the detail asked of the shell since the app came up.
    RecordingShell log;

private:
    AppHarness harness_;
};

// Every node on the stage, the app's tree and the overlay, groups included.
std::size_t countNodes(const platform::Display& display);

// Drawn texts' and images' bounds, top-most last.
std::vector<QRectF> drawnTextBounds(const platform::Platform& platform, const std::string& text);
std::vector<QRectF> drawnImageBounds(const platform::Platform& platform, const std::string& file);
// Every drawn rectangle's fill and bounds.
std::vector<std::pair<platform::Color, QRectF>> drawnRectFills(const platform::Platform& platform);

} // namespace velmora::testing

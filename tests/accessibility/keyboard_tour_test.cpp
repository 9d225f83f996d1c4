// SPDX-License-Identifier: MIT
// The app with the keyboard alone: the real binary on the sample feed, driven by keys only.

#include "platform/host/headless_app.h"
#include "tools/feed/feed_process.h"

#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

class KeyboardOnly : public HeadlessAppTest {};

std::string repeated(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) {
        lines += line + "\n";
    }
    return lines;
}

TEST_F(KeyboardOnly, ADetailItsLineUpsBackTheStandingsTheMenuAndTheLanguageScreen) {
    const auto feedRoot = temp.path() / "feed";
    ASSERT_EQ(feedtest::generateFeed(feedRoot, {"--now", "2018-12-11T20:31:00Z"}), 0);
    feedtest::ServedFeed server(feedRoot, {});
    ASSERT_GT(server.port(), 0);

    // Past the top bar's two buttons and the two tabs, to a row of the list.
    const std::string script = "wait 4200\nsettle 10000\nwait 2000\n" + repeated("key tab", 5) +
                               "key enter\nwait 1500\n"
                               "expect-text Possession\n"
                               // The detail has the focus on its back button; the line-ups
                               // tab comes next.
                               "key tab\nkey enter\nwait 1000\n"
                               "expect-text 5-3-2\n"
                               // The shown tab takes no tap: the focus is on the summary's.
                               "key shift-tab\nkey enter\nwait 1500\n"
                               // Leaving it shows the full-screen ad: its close button.
                               "key tab\nkey enter\nsettle 10000\n"
                               "expect-no-text Possession\n" +
                               // Back to the list's first row, then the tab before the list.
                               repeated("key up", 5) +
                               "key shift-tab\nkey enter\nwait 1500\n"
                               "expect-text Pick a tournament to see the standings:\n"
                               // The tab shown takes no tap: back over the other to the menu.
                               "key shift-tab\nkey shift-tab\nkey enter\nwait 1000\n" +
                               // Suggestion, following, the reminders' switch, the language.
                               repeated("key down", 3) +
                               "key enter\nwait 1000\n"
                               "expect-text Español\nexpect-text English\n";
    const Outcome outcome =
        run(script, {"--feed", QString("http://127.0.0.1:%1/").arg(server.port()), "--now",
                     "2018-12-11T20:31:00Z", "--lang", "en"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

} // namespace
} // namespace velmora::platform

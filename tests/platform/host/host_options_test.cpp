// SPDX-License-Identifier: MIT
// The app's command line through Qt's parser: every option's accepted forms, with the value it
// takes, and its refused ones, with the error that names what was wrong.

#include "platform/host/host_options.h"

#include <functional>
#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

struct Accepted {
    std::vector<std::string> args;
    std::function<bool(const HostOptions&)> holds;
};

TEST(HostOptions, AcceptedFormsTakeTheirValues) {
    const Accepted cases[] = {
        {{},
         [](const HostOptions& o) {
             return !o.headless && o.screen == QSize(1080, 1920) && !o.nowMs &&
                    o.profile == PlatformProfile::Android && o.model == "Desktop" &&
                    o.ads == AdProvider::House && o.log.empty() && !o.documents.empty();
         }},
        {{"--headless", "--script", "s.txt"},
         [](const HostOptions& o) { return o.headless && o.script == "s.txt"; }},
        {{"--headless", "--script=s.txt"},
         [](const HostOptions& o) { return o.headless && o.script == "s.txt"; }},
        {{"--screen", "1080x2400"},
         [](const HostOptions& o) { return o.screen == QSize(1080, 2400); }},
        {{"--screen=300x8192"}, [](const HostOptions& o) { return o.screen == QSize(300, 8192); }},
        {{"--now", "2018-12-11T20:31:00Z"},
         [](const HostOptions& o) { return o.nowMs == 1544560260000; }},
        {{"--lang=en"}, [](const HostOptions& o) { return o.lang == "en"; }},
        {{"--documents", "/tmp/d"}, [](const HostOptions& o) { return o.documents == "/tmp/d"; }},
        {{"--resources=/r"}, [](const HostOptions& o) { return o.resources == "/r"; }},
        {{"--config", "x.conf"}, [](const HostOptions& o) { return o.config == "x.conf"; }},
        {{"--feed=http://127.0.0.1:9/"},
         [](const HostOptions& o) { return o.feed == "http://127.0.0.1:9/"; }},
        {{"--platform", "ios"},
         [](const HostOptions& o) { return o.profile == PlatformProfile::Ios; }},
        {{"--model=Pixel 3"}, [](const HostOptions& o) { return o.model == "Pixel 3"; }},
        {{"--ads", "nofill"}, [](const HostOptions& o) { return o.ads == AdProvider::NoFill; }},
        {{"--ads=off"}, [](const HostOptions& o) { return o.ads == AdProvider::Off; }},
        {{"--log", "app.log"}, [](const HostOptions& o) { return o.log == "app.log"; }},
        // The last of a repeated option stands, as it always did.
        {{"--lang", "es", "--lang", "en"}, [](const HostOptions& o) { return o.lang == "en"; }},
        {{"--bogus", "--help"}, [](const HostOptions& o) { return o.help; }},
        {{"--screen", "1x1", "-h"}, [](const HostOptions& o) { return o.help; }},
        {{"-v"}, [](const HostOptions& o) { return o.version && !o.help; }},
        {{"--headless", "--version"}, [](const HostOptions& o) { return o.version; }},
    };
    for (const Accepted& c : cases) {
        std::string error;
        const auto options = parseHostOptions(c.args, error);
        ASSERT_TRUE(options) << testing::PrintToString(c.args) << ": " << error;
        EXPECT_TRUE(c.holds(*options)) << testing::PrintToString(c.args);
    }
}

TEST(HostOptions, RefusedFormsSayWhichOptionAndWhy) {
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--bogus"}, "Unknown option 'bogus'."},
        {{"-x"}, "Unknown option 'x'."},
        {{"--screen"}, "Missing value after '--screen'."},
        {{"--headless=yes", "--script", "s"}, "Unexpected value after '--headless'."},
        {{"stray"}, "Unexpected argument 'stray'."},
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--screen", "1080"}, "bad value for --screen: 1080"},
        {{"--screen", "0x1920"}, "bad value for --screen: 0x1920"},
        {{"--screen=8193x100"}, "bad value for --screen: 8193x100 (at most 8192 pixels a side)"},
        {{"--now", "2018-12-11T20:31:00"}, "bad value for --now: 2018-12-11T20:31:00"},
        {{"--now", "2018-02-30T20:31:00Z"}, "bad value for --now: 2018-02-30T20:31:00Z"},
        {{"--lang="}, "bad value for --lang: "},
        {{"--documents", ""}, "bad value for --documents: "},
        {{"--platform", "windows"}, "bad value for --platform: windows"},
        {{"--ads", "always"}, "bad value for --ads: always"},
        {{"--model="}, "bad value for --model: "},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseHostOptions(c.args, error)) << testing::PrintToString(c.args);
        EXPECT_EQ(error, c.error) << testing::PrintToString(c.args);
    }
}

} // namespace
} // namespace velmora::platform

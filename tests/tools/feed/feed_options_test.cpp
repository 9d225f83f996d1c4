// SPDX-License-Identifier: MIT
// velmora-feed's command line through Qt's parser: each command's accepted forms, with the
// value they take, and the refused ones, with the error that names what was wrong.

#include "tools/feed/feed_options.h"

#include <functional>
#include <gtest/gtest.h>

namespace velmora::feedgen {
namespace {

struct Accepted {
    std::vector<std::string> args;
    std::function<bool(const FeedOptions&)> holds;
};

TEST(FeedOptions, AcceptedFormsTakeTheirValues) {
    const Instant dec11 = *parseInstant("2018-12-11T20:31:00Z");
    const Accepted cases[] = {
        {{"generate", "--out", "d"},
         [](const FeedOptions& o) {
             return o.command == "generate" && o.out == "d" && o.season.seed == 1 &&
                    o.season.scale == 1 && o.season.now > 0;
         }},
        {{"generate", "--out=d", "--now=2018-12-11T20:31:00Z", "--seed", "7", "--scale=1000"},
         [dec11](const FeedOptions& o) {
             return o.out == "d" && o.season.now == dec11 && o.season.seed == 7 &&
                    o.season.scale == 1000;
         }},
        {{"serve", "--root", "r"},
         [](const FeedOptions& o) {
             return o.command == "serve" && o.serve.root == "r" && o.serve.host == "127.0.0.1" &&
                    o.serve.port == 8417 && o.serve.faults.empty() && o.step == 0 &&
                    o.regenerateEvery == 0 && o.nowSpeed == 1;
         }},
        {{"serve", "--root=r", "--host", "0.0.0.0", "--port=0"},
         [](const FeedOptions& o) { return o.serve.host == "0.0.0.0" && o.serve.port == 0; }},
        {{"serve", "--root", "r", "--port", "65535"},
         [](const FeedOptions& o) { return o.serve.port == 65535; }},
        // A fault may be given for several paths; a leading "/" is the same path.
        {{"serve", "--root", "r", "--fault", "/a.json=null", "--fault=b/c.json=stall"},
         [](const FeedOptions& o) {
             return o.serve.faults.size() == 2 && o.serve.faults.at("a.json") == Fault::Null &&
                    o.serve.faults.at("b/c.json") == Fault::Stall;
         }},
        {{"serve", "--root", "r", "--regenerate-every", "2.5", "--now-speed=0"},
         [](const FeedOptions& o) { return o.regenerateEvery == 2.5 && o.nowSpeed == 0; }},
        {{"serve", "--root", "r", "--step=30", "--now", "2018-12-11T20:31:00Z"},
         [dec11](const FeedOptions& o) { return o.step == 30 && o.season.now == dec11; }},
        {{"--help"}, [](const FeedOptions& o) { return o.help; }},
        {{"-h"}, [](const FeedOptions& o) { return o.help; }},
        {{"serve", "--port", "0", "--help"}, [](const FeedOptions& o) { return o.help; }},
        {{"generate", "-v"}, [](const FeedOptions& o) { return o.version; }},
        {{"--version"}, [](const FeedOptions& o) { return o.version; }},
    };
    for (const Accepted& c : cases) {
        std::string error;
        const auto options = parseFeedOptions(c.args, error);
        ASSERT_TRUE(options) << testing::PrintToString(c.args) << ": " << error;
        EXPECT_TRUE(c.holds(*options)) << testing::PrintToString(c.args);
    }
}

TEST(FeedOptions, RefusedFormsSayWhichOptionAndWhy) {
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{}, "no command given"},
        {{"publish"}, "unknown command publish"},
        {{"--bogus"}, "Unknown option 'bogus'."},
        {{"generate"}, "generate needs --out DIR"},
        {{"serve"}, "serve needs --root DIR"},
        {{"generate", "--out", "d", "--colour", "red"}, "Unknown option 'colour'."},
        // Each command takes its own options only.
        {{"generate", "--root", "r"}, "Unknown option 'root'."},
        {{"serve", "--out", "d"}, "Unknown option 'out'."},
        {{"generate", "--out", "d", "--seed"}, "Missing value after '--seed'."},
        {{"generate", "--out", "d", "extra"}, "Unexpected argument 'extra'."},
        {{"generate", "--out", "d", "--now", "yesterday"}, "bad value for --now: yesterday"},
        {{"generate", "--out", "d", "--now", "2018-12-11T20:31:00"},
         "bad value for --now: 2018-12-11T20:31:00"},
        {{"generate", "--out", "d", "--seed", "-3"}, "bad value for --seed: -3"},
        {{"generate", "--out", "d", "--scale", "0"}, "bad value for --scale: 0"},
        {{"generate", "--out", "d", "--scale=1001"}, "bad value for --scale: 1001"},
        {{"generate", "--out="}, "bad value for --out: "},
        {{"serve", "--root", "r", "--port", "65536"}, "bad value for --port: 65536"},
        {{"serve", "--root", "r", "--port", "-1"}, "bad value for --port: -1"},
        {{"serve", "--root", "r", "--port", "80x"}, "bad value for --port: 80x"},
        {{"serve", "--root", "r", "--fault", "a.json=fire"}, "bad value for --fault: a.json=fire"},
        {{"serve", "--root", "r", "--fault", "=null"}, "bad value for --fault: =null"},
        {{"serve", "--root", "r", "--fault", "a.json"}, "bad value for --fault: a.json"},
        {{"serve", "--root", "r", "--regenerate-every", "0"},
         "bad value for --regenerate-every: 0"},
        {{"serve", "--root", "r", "--now-speed", "-1"}, "bad value for --now-speed: -1"},
        {{"serve", "--root", "r", "--step", "0"}, "bad value for --step: 0"},
        {{"serve", "--root", "r", "--step", "30", "--regenerate-every", "5"},
         "--step and --regenerate-every each move the season: give one of them"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseFeedOptions(c.args, error)) << testing::PrintToString(c.args);
        EXPECT_EQ(error, c.error) << testing::PrintToString(c.args);
    }
}

} // namespace
} // namespace velmora::feedgen

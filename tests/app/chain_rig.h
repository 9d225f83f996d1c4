// SPDX-License-Identifier: MIT
#pragma once

// The whole app against a real `velmora-feed serve` on a free loopback port, launched the way
// a user launches it: splash, then the download chain.

#include "platform/log/console_log.h"
#include "support/app_harness.h"
#include "tools/feed/feed_process.h"

#include <memory>
#include <set>
#include <string>

namespace velmora::feedtest {

class ChainRig {
public:
    // `faults`: "PATH=KIND" entries for the server.
    ChainRig(const std::filesystem::path& root, const QStringList& faults,
             testing::HarnessOptions options = {});

    // Start-up's splash and the whole chain, on a clock that holds for the network.
    void launch();
    const platform::AlertInfo* alert() { return harness->platform().alerts().current(); }
    int loadState() { return harness->app().store().consultarTablaParametros(1); }
    feed::FeedLists& lists() { return harness->velmora().feed(); }
    std::string scene() { return harness->platform().scenes().currentName(); }

    platform::LogCapture log;
    ServedFeed server;
    std::unique_ptr<testing::AppHarness> harness;
};

// Every match once: (date, time, home, away) of each record of the match list.
std::multiset<std::string> matchKeys(feed::FeedLists& lists);

} // namespace velmora::feedtest

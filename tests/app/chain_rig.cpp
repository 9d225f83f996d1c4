// SPDX-License-Identifier: MIT
#include "app/chain_rig.h"

namespace velmora::feedtest {
namespace {

QStringList faultArgs(const QStringList& faults) {
    QStringList args;
    for (const QString& fault : faults) {
        args << "--fault" << fault;
    }
    return args;
}

} // namespace

ChainRig::ChainRig(const std::filesystem::path& root, const QStringList& faults,
                   testing::HarnessOptions options)
    : server(root, faultArgs(faults)) {
    // Replaces any address in the options, as the port is known only once the server exists.
    options.feed = "http://127.0.0.1:" + std::to_string(server.port()) + "/";
    // Only a timeout left at 0 is changed, so a test can still choose its own.
    if (options.feedTimeoutS == 0) {
        options.feedTimeoutS = 1;
    }
    harness = std::make_unique<testing::AppHarness>(options);
}

void ChainRig::launch() {
    harness->start();
    harness->advance(4500);
}

std::multiset<std::string> matchKeys(feed::FeedLists& lists) {
    // A multiset ignores the order of the list but keeps a match listed twice as two equal keys.
    std::multiset<std::string> keys;
    for (const feed::Partido& p : lists.retornarPartidos().partido) {
        keys.emplace(std::string(p.fecha) + " " + std::string(p.hora) + " " +
                     std::string(p.eq_local) + " " + std::string(p.eq_visitante));
    }
    return keys;
}

} // namespace velmora::feedtest

// SPDX-License-Identifier: MIT
#include "tools/feed/generated_feed.h"

#include "tools/feed/feed_process.h"

#include <stdexcept>

namespace velmora::feedtest {

const GeneratedFeed& generatedFeed() {
    static const std::unique_ptr<GeneratedFeed> feed = [] {
        auto made = std::make_unique<GeneratedFeed>();
        made->root = made->folder.path().toStdString();
        if (generateFeed(made->root, {"--season", "synthetic", "--now", kNow, "--seed", kSeed}) !=
            0) {
            throw std::runtime_error("velmora-feed generate failed");
        }
        {
            made->cupFixtures = loadDocument(made->root / "Apps/Sardeno/fixtures_sardeno.json");
            made->leagueFixtures = loadDocument(made->root / "Apps/Brenlo/fixtures_brenlo.json");
            made->cupScorers =
                loadDocument(made->root / "Apps/Ulvenor/fixtures_ulvenor_scorers.json");
            made->leagueScorers =
                loadDocument(made->root / "Apps/Brenlo/fixtures_brenlo_scorers.json");
        }
        return made;
    }();
    return *feed;
}

} // namespace velmora::feedtest

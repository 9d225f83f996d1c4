// SPDX-License-Identifier: MIT
// A start without network after a good launch: the error scene offers the last complete
// download, which opens the lists as they were, marked offline, in the interface language.

#include "app/cargar_data.h"
#include "app/chain_rig.h"
#include "support/temp_dir.h"
#include "tools/feed/generated_feed.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace velmora::feedtest {
namespace {

namespace fs = std::filesystem;
using app::CargarData;

bool shows(testing::AppHarness& harness, const std::string& text) {
    const auto texts = harness.texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A good launch at the tour's evening, which leaves its copy in `documents`.
std::multiset<std::string> goodLaunch(const fs::path& documents, const QStringList& faults = {},
                                      const std::string& lang = "en") {
    ChainRig rig(generatedFeed().root, faults, {.lang = lang, .documents = documents});
    rig.launch();
    EXPECT_EQ(rig.loadState(), faults.isEmpty() ? 1 : 0);
    return matchKeys(rig.lists());
}

// A launch `hoursLater` with nothing answering, given up with "OK" on the error scene.
std::unique_ptr<testing::AppHarness>
offlineLaunch(const fs::path& documents, const std::string& lang, const std::string& now) {
    auto harness = std::make_unique<testing::AppHarness>(
        testing::HarnessOptions{.lang = lang, .now = now, .documents = documents});
    harness->start();
    harness->advance(4500);
    harness->settle();
    EXPECT_TRUE(harness->platform().alerts().current());
    harness->platform().alerts().press(1);
    harness->settle();
    EXPECT_EQ(harness->platform().scenes().currentName(), "Error");
    return harness;
}

TEST(LastResultsOffline, TheErrorSceneOpensTheLastResultsInEitherLanguage) {
    const struct {
        const char* lang;
        const char* button;
        const char* offline;
    } cases[] = {
        {"es", "Ver últimos resultados (hace 3 h)", "Sin conexión"},
        {"en", "Show last results (3 h ago)", "Offline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        testing::TempDir documents;
        const auto expected = goodLaunch(documents.path(), {}, c.lang);
        ASSERT_FALSE(expected.empty());

        auto harness = offlineLaunch(documents.path(), c.lang, "2018-12-11T23:31:00Z");
        EXPECT_FALSE(shows(*harness, c.offline));
        ASSERT_TRUE(harness->tapText(c.button));
        harness->settle();

        EXPECT_EQ(harness->platform().scenes().currentName(), "Partidos");
        EXPECT_EQ(matchKeys(harness->velmora().feed()), expected);
        EXPECT_FALSE(harness->velmora().feed().retornarGoleadores().empty());
        EXPECT_EQ(harness->app().store().consultarTablaParametros(1), 1);
        EXPECT_TRUE(shows(*harness, c.offline));
        EXPECT_FALSE(harness->platform().alerts().current());
    }
}

TEST(LastResultsOffline, NoButtonWithoutASoundCopy) {
    const struct {
        const char* name;
        std::function<void(const fs::path& documents)> prepare;
    } cases[] = {
        {"never downloaded", [](const fs::path&) {}},
        {"only an incomplete download",
         [](const fs::path& documents) {
             goodLaunch(documents, {QString(CargarData::kLeagueScorers) + "=null"});
         }},
        {"a damaged copy",
         [](const fs::path& documents) {
             goodLaunch(documents);
             for (const auto& entry :
                  fs::recursive_directory_iterator(documents / CargarData::kLastResultsFolder)) {
                 if (entry.path().filename() == "document-1") {
                     fs::resize_file(entry.path(), 10);
                 }
             }
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir documents;
        c.prepare(documents.path());
        platform::LogCapture log;
        auto harness = offlineLaunch(documents.path(), "en", "2018-12-11T23:31:00Z");
        EXPECT_FALSE(shows(*harness, "Show last results (3 h ago)"));
        EXPECT_EQ(
            std::string(c.name) == "a damaged copy",
            log.contains("Last results ignored, Apps/Brenlo/fixtures_brenlo.json is damaged"));
    }
}

TEST(LastResultsOffline, AnIncompleteDownloadLeavesTheCopyBeforeIt) {
    testing::TempDir documents;
    const auto expected = goodLaunch(documents.path());
    goodLaunch(documents.path(), {QString(CargarData::kCupScorers) + "=garbage"});
    auto harness = offlineLaunch(documents.path(), "en", "2018-12-11T21:31:00Z");
    ASSERT_TRUE(harness->tapText("Show last results (1 h ago)"));
    harness->settle();
    EXPECT_EQ(matchKeys(harness->velmora().feed()), expected);
}

TEST(LastResultsOffline, TheNextCompleteDownloadTakesTheOfflineLineAway) {
    testing::TempDir documents;
    ChainRig rig(generatedFeed().root, {}, {.documents = documents.path()});
    rig.launch();
    rig.harness->velmora().navbar().showOffline("Sin conexión", std::nullopt);
    EXPECT_TRUE(shows(*rig.harness, "Offline"));
    rig.harness->velmora().navbar().actualizarApp();
    rig.harness->settle();
    ASSERT_EQ(rig.loadState(), 1);
    EXPECT_FALSE(shows(*rig.harness, "Offline"));
}

} // namespace
} // namespace velmora::feedtest

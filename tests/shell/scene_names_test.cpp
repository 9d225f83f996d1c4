// SPDX-License-Identifier: MIT
#include "app/scene_id.h"
#include "shell/tab_table.h"
#include "support/app_harness.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace velmora::testing {
namespace {

// Scripts, logs and dumps name the scenes by these texts, so a scene renamed by mistake would
// strand them while every in-process test kept passing.
struct NamedScene {
    app::SceneId id;
    const char* text;
};

constexpr NamedScene kNamedScenes[]{
    {app::SceneId::Matches, "Partidos"},   {app::SceneId::Standings, "Tabla"},
    {app::SceneId::Scorers, "Goleadores"}, {app::SceneId::Teams, "Equipos"},
    {app::SceneId::Error, "Error"},
};

TEST(SceneNamesTest, TheWiredAppRegistersEveryScene) {
    AppHarness harness;
    const platform::SceneManager& scenes = harness.platform().scenes();
    std::set<std::string> distinct;
    for (const app::SceneEntry& entry : app::kSceneTable) {
        EXPECT_TRUE(scenes.registered(entry.name)) << entry.name;
        distinct.insert(entry.name);
    }
    EXPECT_EQ(distinct.size(), app::kSceneTable.size());
    for (const NamedScene& named : kNamedScenes) {
        EXPECT_STREQ(app::sceneName(named.id), named.text);
        EXPECT_TRUE(scenes.registered(named.text)) << named.text;
    }
}

TEST(SceneNamesTest, EveryTabLeadsToARegisteredScene) {
    AppHarness harness;
    for (const shell::TabEntry& tab : shell::kTabTable) {
        EXPECT_TRUE(harness.platform().scenes().registered(app::sceneName(tab.scene))) << tab.label;
    }
}

} // namespace
} // namespace velmora::testing

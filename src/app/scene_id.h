// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>

namespace velmora::app {

// The app's scenes. Their texts are what the scene manager registers them under, what the log
// says and what a dump's "scene" holds, so they stay the behaviour's own Spanish names.
enum class SceneId { Matches, Standings, Scorers, Teams, Error };

struct SceneEntry {
    SceneId id;
    const char* name;
};

inline constexpr std::array<SceneEntry, 5> kSceneTable{{
    {SceneId::Matches, "Partidos"},
    {SceneId::Standings, "Tabla"},
    {SceneId::Scorers, "Goleadores"},
    {SceneId::Teams, "Equipos"},
    {SceneId::Error, "Error"},
}};

// The table is read by position, so each entry must sit at its id's place.
constexpr bool inIdOrder() {
    for (std::size_t i = 0; i < kSceneTable.size(); ++i) {
        if (static_cast<std::size_t>(kSceneTable[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inIdOrder());

constexpr const char* sceneName(SceneId id) {
    return kSceneTable[static_cast<std::size_t>(id)].name;
}

} // namespace velmora::app

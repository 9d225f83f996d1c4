#pragma once

#include <array>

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

constexpr const char* sceneName(SceneId id) {
    for (const SceneEntry& entry : kSceneTable) {
        if (entry.id == id) {
            return entry.name;
        }
    }
    return "";
}

} // namespace velmora::app

// SPDX-License-Identifier: MIT
#pragma once

#include "app/scene_id.h"

#include <array>
#include <string_view>

namespace velmora::shell {

struct TabEntry {
    app::SceneId scene;
    // Passed to the translator: English names that read in Spanish through its tables.
    std::string_view label;
};

// Every tab the app has, in tab order; the bar shows the first few.
inline constexpr std::array<TabEntry, 5> kTabTable{{
    {app::SceneId::Matches, "MATCHES"},
    {app::SceneId::Standings, "STANDINGS"},
    {app::SceneId::Scorers, "TOP SCORERS"},
    {app::SceneId::Scorers, "TOP SCORERS"},
    {app::SceneId::Teams, "TEAMS"},
}};

} // namespace velmora::shell

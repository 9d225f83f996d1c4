// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace velmora::standings {

// One competition whose standings the picker offers.
struct Competition {
    std::string_view nombre; // shown as it stands and handed to the standings screen as its title
    std::string_view pais;   // logo key: "images/leagues/" + pais + ".png"
    std::string_view modulo; // the standings screen that opens
    // Base name, without ".png", of the bracket picture in the documents directory.
    std::optional<std::string_view> imagen;
};

inline constexpr std::string_view kLeagueScreen = "TablaInglaterra";
inline constexpr std::string_view kCupScreen = "TablaChampions";

// The rows of the picker, in drawing order; a row's identifier is its 1-based position.
inline constexpr std::array<Competition, 2> competiciones{{
    {"Premier League", "inglaterra", kLeagueScreen, std::nullopt},
    {"Champions League", "europa", kCupScreen, "img_ulvenor"},
}};

} // namespace velmora::standings

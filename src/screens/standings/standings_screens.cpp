// SPDX-License-Identifier: MIT
#include "screens/standings/standings_screens.h"

namespace velmora::standings {

StandingsScreens::StandingsScreens(screens::ScreenContext& ctx)
    : league_(ctx, leagueVariant(ctx.settings.leagueLabel)), champions_(ctx, cupVariant()) {}

StandingsScreen* StandingsScreens::byName(std::string_view modulo) {
    if (modulo == league_.modulo()) {
        return &league_;
    }
    if (modulo == champions_.modulo()) {
        return &champions_;
    }
    return nullptr;
}

} // namespace velmora::standings

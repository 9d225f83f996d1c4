// SPDX-License-Identifier: MIT
#pragma once

#include "screens/screen_context.h"
#include "screens/standings/standings_screen.h"

#include <string_view>

namespace velmora::standings {

// The two standings screens, one instance each for the app's lifetime, found by the name the
// picker's list gives them.
class StandingsScreens {
public:
    explicit StandingsScreens(screens::ScreenContext& ctx);

    StandingsScreen& league() { return league_; }
    StandingsScreen& champions() { return champions_; }
    // Null for a name that is not one of them.
    StandingsScreen* byName(std::string_view modulo);

private:
    StandingsScreen league_;
    StandingsScreen champions_;
};

} // namespace velmora::standings

// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "screens/matches/detail_frame.h"
#include "screens/screen_context.h"
#include "screens/standings/scorer_figures.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::standings {

// The scorer card (`DetallesGoleador`): one scorer's name, club and crest, four figures in a
// two-by-two grid and the share of shots on target, slid in over the screen that lists the
// scorers. Its back button slides it away and runs the caller's return.
class DetallesGoleador {
public:
    explicit DetallesGoleador(screens::ScreenContext& context);
    DetallesGoleador(const DetallesGoleador&) = delete;
    DetallesGoleador& operator=(const DetallesGoleador&) = delete;

    // `posicion` is 1-based in `list`. `onClosed` runs once the card has gone: the caller's
    // `addListenersGoleadores` with its tab number. A position outside the list opens nothing
    // and hands the touches straight back.
    void crearGoleador(int posicion, const std::pmr::vector<feed::Goleador>& list,
                       std::function<void()> onClosed);
    // The back button's release.
    void cerrarGoleador();

private:
    void drawHeader(platform::Group& card, const feed::Goleador& scorer);
    void drawGrid(platform::Group& card, const ScorerFigures& figures);
    void drawShots(platform::Group& card, const ScorerFigures& figures);

    screens::ScreenContext& context_;
    matches::DetailFrame frame_;
    std::pmr::vector<feed::Goleador> list_;
};

} // namespace velmora::standings

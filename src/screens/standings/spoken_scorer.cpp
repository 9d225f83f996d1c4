// SPDX-License-Identifier: MIT
#include "screens/standings/spoken_scorer.h"

#include "i18n/fill_in.h"
#include "screens/spoken_name.h"

namespace velmora::standings {

std::string spokenScorer(int posicion, const feed::Goleador& scorer, const i18n::Frases& texts) {
    return std::to_string(posicion) + ", " + screens::spokenName(scorer.jugador) + ", " +
           screens::spokenName(scorer.equipo) + ", " +
           i18n::fillInCount(scorer.cantidad_goles, texts("1 gol"), texts("# goles"));
}

} // namespace velmora::standings

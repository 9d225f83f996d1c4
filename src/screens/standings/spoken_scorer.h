// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "i18n/frases.h"

#include <string>

namespace velmora::standings {

// What a screen reader says of a scorer's row: place, player, club and goals ("1, Mohamed
// Salah, Liverpool, 10 goles").
std::string spokenScorer(int posicion, const feed::Goleador& scorer, const i18n::Frases& texts);

} // namespace velmora::standings

// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "screens/standings/painter.h"
#include "screens/standings/tab_rows.h"

#include <span>

namespace velmora::standings {

// The knock-out tab, drawn into its tab's group from `top`, directly under the inner tab strip:
// the cup's rounds drawn from its fixtures, round of 16 to final, each tie with its legs' scores
// and the aggregate, the team through in bold, ties not drawn yet as "Por definir". A tie's
// identifier is its deciding leg's 1-based place in the match list.
TabRows knockoutBracket(const Painter& painter, platform::Group& tab,
                        std::span<const feed::Partido> matches, double top,
                        RowReleased onTieReleased);

} // namespace velmora::standings

// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "screens/standings/painter.h"
#include "screens/standings/tab_rows.h"

namespace velmora::standings {

// The scorers tab, drawn into its tab's group from `top`, directly under the inner tab strip:
// the scorers in list order; a row's identifier is its 1-based position as decimal text.
TabRows tablaGoleadores(const Painter& painter, platform::Group& tab,
                        const std::pmr::vector<feed::Goleador>& scorers, double top,
                        RowReleased onRowReleased);

} // namespace velmora::standings

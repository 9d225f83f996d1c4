// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "screens/standings/painter.h"
#include "screens/standings/standings_variant.h"
#include "screens/standings/tab_rows.h"

namespace velmora::standings {

// The standings tab, drawn into its tab's group from `top`, directly under the inner tab strip:
// the league's one group under a fixed column header, or the cup's groups as blocks one below
// the other; a row's identifier is its club's name.
TabRows crearTablaGeneral(const Painter& painter, platform::Group& tab,
                          const StandingsVariant& variant,
                          const std::pmr::vector<feed::GroupTable>& groups, double top,
                          RowReleased onRowReleased);

} // namespace velmora::standings

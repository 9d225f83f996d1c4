#pragma once

#include "feed/records.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_button.h"
#include "platform/widgets/zoom_view.h"
#include "screens/standings/painter.h"
#include "screens/standings/standings_variant.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The contents of the standings screens' inner tabs. Each builder draws into its tab's group;
// `top` is the top of the tab's area, directly under the inner tab strip.
namespace velmora::standings {

// What a tab with rows leaves behind for locking and unlocking it.
struct TabRows {
    std::shared_ptr<platform::ScrollView> list;
    std::vector<std::shared_ptr<platform::WidgetButton>> rows;
};

using RowReleased = std::function<void(const std::string& id)>;

// The empty space after the end of a list, which lets its last rows scroll clear of the banner.
inline constexpr double kListFooterHeight = 95;

inline constexpr std::string_view kNoDrawNotice = "The draw wil be held on August 25.";
inline constexpr std::string_view kNoScorersNotice = "There is not scorers in the cup.";

// The standings: the league's one group under a fixed column header, or the cup's groups as
// blocks one below the other; a row's identifier is its club's name.
TabRows crearTablaGeneral(const Painter& painter, platform::Group& tab,
                          const StandingsVariant& variant,
                          const std::pmr::vector<feed::GroupTable>& groups, double top,
                          RowReleased onRowReleased);

// The scorers in list order; a row's identifier is its 1-based position as decimal text.
TabRows tablaGoleadores(const Painter& painter, platform::Group& tab,
                        const std::pmr::vector<feed::Goleador>& scorers, double top,
                        RowReleased onRowReleased);

// The bracket picture `imagen` + ".png" from the documents directory across the visible width,
// fitted to it and zoomable to full size; the tab stays empty when the picture cannot be loaded.
std::shared_ptr<platform::ZoomView> copaFinales(const Painter& painter, platform::Group& tab,
                                                const std::string& imagen, double top);

// The cup's knock-out rounds drawn from its fixtures, round of 16 to final: each tie with its
// legs' scores and the aggregate, the team through in bold, ties not drawn yet as "Por
// definir". A tie's identifier is its deciding leg's 1-based place in the match list.
TabRows knockoutBracket(const Painter& painter, platform::Group& tab,
                        std::span<const feed::Partido> matches, double top,
                        RowReleased onTieReleased);

// A transparent vertical list from `top` to the bottom of the visible area.
std::shared_ptr<platform::ScrollView> verticalList(const Painter& painter, platform::Group& tab,
                                                   double top, bool bounce);
// Lets the list's content run on, empty, down to `end` (content units): the room after its last
// rows, which the banner may cover.
void endListAt(platform::ScrollView& list, double end);
// A notice in place of a list's rows, near its top.
void listNotice(const Painter& painter, platform::ScrollView& list, std::string caption);

} // namespace velmora::standings

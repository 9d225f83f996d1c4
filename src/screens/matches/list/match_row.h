// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"
#include "platform/platform.h"
#include "platform/widgets/widget_button.h"
#include "screens/matches/list/fitted_names.h"
#include "screens/matches/list/match_clock.h"

#include <QPointF>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace velmora::matches {

// What every piece of the match list is drawn with: the platform, the visible corners, the
// list's translator, whether a match is one of a followed team and the team names as fitted.
struct ListCanvas {
    platform::Platform& platform;
    QPointF topLeft;
    QPointF bottomRight;
    std::function<std::string(std::string_view)> traducir;
    std::function<bool(const feed::Partido&)> followed;
    FittedNames& names;
};

inline constexpr double kRowHeight = 100;
// A day's or a stage's header band.
inline constexpr double kHeaderHeight = 40;
// Below a row's centre line: the point the opening scroll lines up.
inline constexpr double kRowAnchor = 35;

// A drawn match row: its touch button and, for a match in play without a message, the clock
// label (text "--" until the clock's first tick) and what renames the row for a screen reader
// as the clock's minute changes.
struct MatchRow {
    std::shared_ptr<platform::WidgetButton> button;
    std::shared_ptr<platform::TextNode> clock;
    SpokenClockListener spokenClock;
};

// The row of `partido` (match index `index`) with its top edge at `top` of `content`.
// `abrirPartido` hears every phase of the row's touches.
MatchRow drawMatchRow(const ListCanvas& canvas, platform::Group& content, double top,
                      const feed::Partido& partido, int index,
                      platform::ButtonHandler abrirPartido);

// A day's header band with its date text; returns its height.
double drawDayHeader(const ListCanvas& canvas, platform::Group& content, double top,
                     const std::string& caption);

// A stage's header band with the competition logo and the translated stage; returns its height.
double drawStageHeader(const ListCanvas& canvas, platform::Group& content, double top,
                       const std::string& stage);

} // namespace velmora::matches

// SPDX-License-Identifier: MIT
#include "screens/matches/timeline_block.h"

#include "screens/matches/free_text_readers.h"

namespace velmora::matches {
namespace {

constexpr double kCentre = platform::Canvas::kWidth / 2;
constexpr double kRowHeight = 100;
constexpr double kMinuteRadius = 26;
constexpr double kIconOffset = 70;
constexpr double kNameOffset = 100;
constexpr double kNameWidth = 200;

using platform::TextAlign;

const char* icon(EventKind kind) {
    switch (kind) {
    case EventKind::OwnGoal:
        return "images/goles_contra.png";
    case EventKind::PenaltyGoal:
        return "images/goles_penalty.png";
    case EventKind::RedCard:
        return "images/red_card.png";
    case EventKind::Substitution:
        return "images/flechas_cambio.png";
    // A plain goal leaves the switch and takes the picture returned below it, as would a value
    // outside the enumerators.
    case EventKind::Goal:
        break;
    }
    return "images/goal.png";
}

void event(Painter& d, platform::Group* g, const TimelineEvent& e, double y) {
    // The sign mirrors the whole row about the centre line: the icon sits 70 away and the text
    // starts 100 away, on the left for home and on the right for away.
    const int side = e.local ? -1 : 1;
    auto circle = d.display().newCircle(g, kCentre, y, kMinuteRadius);
    circle->setFill(color(style::kBarSlate));
    circle->setStroke(color(style::kHairline), 2);
    // An event without a minute keeps its circle but gets no text, so no lone apostrophe appears.
    if (!e.minute.empty()) {
        d.caption(g, e.minute + "'", kCentre, y,
                  {"Helvetica-Bold", 19, 0, TextAlign::Center, color(style::kWhite)});
    }
    d.imagen(g, icon(e.kind), kCentre + side * kIconOffset, y);

    const double x = kCentre + side * kNameOffset;
    const Anchor anchor = e.local ? kRight : kLeft;
    const TextAlign align = e.local ? TextAlign::Right : TextAlign::Left;
    // Draws one line of text at an offset from the row's centre. Kinds with two lines use a
    // negative offset for the upper and a positive one for the lower, and a single line uses 0.
    auto nombre = [&](const std::string& caption, double dy, const char* font, double size,
                      style::Colour colour) {
        d.caption(g, caption, x, y + dy, {font, size, kNameWidth, align, color(colour)}, anchor);
    };
    switch (e.kind) {
    case EventKind::OwnGoal:
        nombre(e.jugador, -12, "Helvetica-Bold", 22, style::kWhite);
        nombre(d.tr("Autogol"), 16, "Helvetica", 18, style::kLightGrey);
        break;
    case EventKind::PenaltyGoal:
        nombre(e.jugador, -12, "Helvetica-Bold", 22, style::kWhite);
        nombre("Penalty", 16, "Helvetica", 18, style::kLightGrey);
        break;
    case EventKind::Substitution:
        nombre(e.jugador, -15, "Helvetica-Bold", 21, style::kWhite);
        nombre(e.secondPlayer, 15, "Helvetica", 21, style::kGreyBlue);
        break;
    case EventKind::Goal:
    case EventKind::RedCard:
        nombre(e.jugador, 0, "Helvetica-Bold", 22, style::kWhite);
        break;
    }
}

} // namespace

double drawTimeline(Painter& d, platform::Group* g, double top, const feed::EventList& eventos) {
    std::vector<TimelineEvent> parsedEvents;
    for (const auto& e : eventos) {
        // Unreadable events are dropped before the layout, so they leave no gap in the column and
        // the last row is known when connectors are drawn.
        if (auto parsed = readEvent(e)) {
            parsedEvents.push_back(std::move(*parsed));
        }
    }
    double y = top + kRowHeight / 2 + 10;
    for (std::size_t k = 0; k < parsedEvents.size(); ++k, y += kRowHeight) {
        // The connector spans y + 26 to y + 74, the gap between two neighbouring circles.
        if (k + 1 < parsedEvents.size()) {
            auto line = d.display().newLine(
                g, {{kCentre, y + kMinuteRadius}, {kCentre, y + kRowHeight - kMinuteRadius}});
            line->setColor(color(style::kHairline));
            line->setWidth(3);
        }
        event(d, g, parsedEvents[k], y);
    }
    // After the loop y is one row too far, and going back half a row gives the last row's lower
    // edge. Three events start at top + 60 and leave y at top + 360, so the result is top + 310.
    // With no readable events the block takes no height.
    return parsedEvents.empty() ? top : y - kRowHeight / 2;
}

} // namespace velmora::matches

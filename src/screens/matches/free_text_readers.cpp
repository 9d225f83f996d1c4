// SPDX-License-Identifier: MIT
#include "screens/matches/free_text_readers.h"

#include "text/split.h"

#include <algorithm>
#include <charconv>

namespace velmora::matches {
namespace {

constexpr std::string_view kSeparator = "' ";
constexpr std::string_view kOwnGoalMark = "(OG)";
constexpr std::string_view kPenaltyMark = "(P)";

bool endsWith(std::string_view caption, std::string_view end) {
    return caption.size() >= end.size() && caption.substr(caption.size() - end.size()) == end;
}

bool isOneOf(std::string_view estado, std::initializer_list<std::string_view> states) {
    return std::find(states.begin(), states.end(), estado) != states.end();
}

// Accepts a whole number from 0 to 100 that fills the entire text. "53%" fails because parsing
// stops before the end, " 53" because from_chars skips no blanks, and a number too large for int
// through the error code.
std::optional<int> percentage(std::string_view caption) {
    int value = 0;
    const char* end = caption.data() + caption.size();
    const auto [ptr, ec] = std::from_chars(caption.data(), end, value);
    if (caption.empty() || ec != std::errc() || ptr != end || value < 0 || value > 100) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// "L-23' Salah (P)" becomes a home penalty goal with minute "23" and player "Salah". The minute
// stays text, so "45+2" is kept as written.
std::optional<TimelineEvent> readEvent(const feed::MatchEvent& event) {
    const std::string_view caption = event.caption;
    if (caption.size() < 2) {
        return std::nullopt;
    }
    TimelineEvent parsed;
    // Any prefix other than "L-" counts as the away side; its two characters are dropped below
    // either way.
    parsed.local = text::starts(caption, "L-");
    if (event.kind == "goal") {
        parsed.kind = EventKind::Goal;
    } else if (event.kind == "red") {
        parsed.kind = EventKind::RedCard;
    } else {
        parsed.kind = EventKind::Substitution;
    }

    const std::string_view rest = caption.substr(2);
    const auto cut = rest.find(kSeparator);
    if (cut == std::string_view::npos) {
        return parsed;
    }
    parsed.minute = std::string(rest.substr(0, cut));
    std::string_view jugador = rest.substr(cut + kSeparator.size());
    // Text from a second separator on is dropped. Without one, find gives npos and substr keeps
    // the whole remainder.
    jugador = jugador.substr(0, jugador.find(kSeparator));

    if (parsed.kind == EventKind::Goal) {
        if (endsWith(jugador, kOwnGoalMark)) {
            parsed.kind = EventKind::OwnGoal;
            jugador.remove_suffix(kOwnGoalMark.size());
        } else if (endsWith(jugador, kPenaltyMark)) {
            parsed.kind = EventKind::PenaltyGoal;
            jugador.remove_suffix(kPenaltyMark.size());
        }
        // "Salah (P)" leaves a blank before the cut marker; it would push the name off its line.
        while (!jugador.empty() && jugador.back() == ' ') {
            jugador.remove_suffix(1);
        }
    }
    if (parsed.kind == EventKind::Substitution) {
        const auto names = text::split(jugador, ",");
        parsed.jugador = names[0];
        if (names.size() > 1) {
            parsed.secondPlayer = names[1];
        }
    } else {
        parsed.jugador = std::string(jugador);
    }
    return parsed;
}

std::vector<Kick> readKicks(std::string_view list) {
    std::vector<Kick> penalties;
    if (list.empty()) {
        return penalties;
    }
    for (const std::string& shot : text::split(list, ",")) {
        const auto parts = text::split(shot, "/");
        // A kick counts as scored unless its second part is exactly "F", so "Salah" and "Salah/G"
        // both score and "Salah/F" is a miss.
        penalties.push_back({parts[0], !(parts.size() > 1 && parts[1] == "F")});
    }
    return penalties;
}

std::optional<Possession> readPossession(const std::optional<std::string_view>& caption) {
    if (!caption) {
        return std::nullopt;
    }
    const auto parts = text::split(*caption, "-");
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const auto local = percentage(parts[0]);
    const auto away = percentage(parts[1]);
    if (!local || !away) {
        return std::nullopt;
    }
    return Possession{*local, *away};
}

bool matchPlayed(std::string_view estado) {
    return estado == "FINISHED" || matchInPlay(estado);
}

bool matchInPlay(std::string_view estado) {
    return isOneOf(estado, {"LIVE", "EXTRATIME", "PENALTIES"});
}

bool showsEventsBand(std::string_view estado) {
    return isOneOf(estado, {"TIMED", "TBD", "POSTPONED"});
}

} // namespace velmora::matches

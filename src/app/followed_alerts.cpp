// SPDX-License-Identifier: MIT
#include "app/followed_alerts.h"

#include "app/match_payload.h"
#include "platform/log/console_log.h"
#include "text/unicode_case.h"

namespace velmora::app {
namespace {

// These Spanish titles are also the keys given to the translator in `post`.
const char* titleOf(feed::AlertKind kind) {
    switch (kind) {
    case feed::AlertKind::KickOff:
        return "¡Comienza el partido!";
    case feed::AlertKind::Goal:
        return "¡Gol!";
    case feed::AlertKind::GoalDisallowed:
        return "Gol anulado";
    case feed::AlertKind::RedCard:
        return "Tarjeta roja";
    case feed::AlertKind::FullTime:
        return "Final del partido";
    }
    return "";
}

// The match key is not compared, since the caller found one record by the other's key.
bool sameSeen(const store::SeenMatch& a, const store::SeenMatch& b) {
    return a.home == b.home && a.away == b.away && a.state == b.state && a.redCards == b.redCards;
}

} // namespace

FollowedAlerts::FollowedAlerts(feed::FeedLists& lists, FollowedTeams& following,
                               platform::LocalNotifications& notifications,
                               const i18n::Traductor& traductor, AlertKinds kinds)
    : lists_(lists), following_(following), notifications_(notifications), traductor_(traductor),
      kinds_(kinds) {}

void FollowedAlerts::checkAll() {
    if (following_.empty()) {
        return;
    }
    for (const feed::Partido& partido : lists_.retornarPartidos().partido) {
        check(partido);
    }
}

void FollowedAlerts::fixturesChanged(const FixtureChanges& changes) {
    if (following_.empty()) {
        return;
    }
    const auto& matches = lists_.retornarPartidos().partido;
    for (const FixtureChange& change : changes.changed) {
        if (change.position < matches.size()) {
            check(matches[change.position]);
        }
    }
}

void FollowedAlerts::check(const feed::Partido& partido) {
    if (!following_.followsEither(partido)) {
        return;
    }
    const store::SeenMatch* seen = following_.lastSeen(feed::matchKey(partido));
    if (!seen) {
        following_.remember(feed::seenNow(partido));
        return;
    }
    const store::SeenMatch before = *seen;
    const store::SeenMatch now = feed::seenAfter(before, partido);
    if (sameSeen(before, now)) {
        return;
    }
    // Stored before posting: a kill in between loses an alert rather than repeating one.
    following_.remember(now);
    for (const feed::MatchAlert& alert : feed::alertsSince(before, partido)) {
        if (wanted(alert.kind)) {
            post(partido, alert);
        }
    }
}

bool FollowedAlerts::wanted(feed::AlertKind kind) const {
    switch (kind) {
    case feed::AlertKind::KickOff:
        return kinds_.kickoff;
    case feed::AlertKind::Goal:
    case feed::AlertKind::GoalDisallowed:
        return kinds_.goals;
    case feed::AlertKind::RedCard:
        return kinds_.redCards;
    case feed::AlertKind::FullTime:
        return kinds_.fullTime;
    }
    return true;
}

void FollowedAlerts::post(const feed::Partido& partido, const feed::MatchAlert& alert) {
    std::string body = text::toUpperUnicode(partido.eq_local) + " " + std::to_string(alert.home) +
                       " - " + std::to_string(alert.away) + " " +
                       text::toUpperUnicode(partido.eq_visitante);
    if (!alert.minute.empty()) {
        body += " (" + alert.minute + "')";
    }
    std::string title = traductor_.traducir(titleOf(alert.kind));
    platform::logLine("Match alert: " + title + " " + body);
    notifications_.deliver(std::move(title), std::move(body),
                           MatchPayload::with({}, feed::matchKey(partido)));
}

} // namespace velmora::app

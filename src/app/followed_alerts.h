// SPDX-License-Identifier: MIT
#pragma once

#include "app/app_settings.h"
#include "app/fixture_updates.h"
#include "app/followed_teams.h"
#include "feed/feed_lists.h"
#include "feed/match_alerts.h"
#include "i18n/traductor.h"
#include "platform/notify/local_notifications.h"

namespace velmora::app {

// The alerts for followed teams' matches: a goal, a goal taken back, a red card, the kick-off
// and the end, each posted once as a local notification in the interface language. What was
// last seen of each followed match is stored, so an event alerts once also across a restart,
// and a match seen for the first time alerts nothing until it changes (following a team stores
// how its matches stand at the tap). A kind of alert the settings turn off is not posted, but
// what it saw is stored all the same, so turning it on later brings nothing old.
class FollowedAlerts final : public FixtureListener {
public:
    FollowedAlerts(feed::FeedLists& lists, FollowedTeams& following,
                   platform::LocalNotifications& notifications, const i18n::Traductor& traductor,
                   AlertKinds kinds);

    // After a full download: every listed match of a followed team.
    void checkAll();
    // After a quiet refresh: the matches it changed.
    void fixturesChanged(const FixtureChanges& changes) override;

private:
    void check(const feed::Partido& partido);
    bool wanted(feed::AlertKind kind) const;
    void post(const feed::Partido& partido, const feed::MatchAlert& alert);

    feed::FeedLists& lists_;
    FollowedTeams& following_;
    platform::LocalNotifications& notifications_;
    const i18n::Traductor& traductor_;
    AlertKinds kinds_;
};

} // namespace velmora::app

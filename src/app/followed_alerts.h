#pragma once

#include "app/fixture_updates.h"
#include "app/followed_teams.h"
#include "feed/feed_lists.h"
#include "feed/match_alerts.h"
#include "i18n/traductor.h"
#include "platform/notify/local_notifications.h"

#include <map>
#include <string>

namespace velmora::app {

// The alerts for followed teams' matches: a goal, a goal taken back, a red card, the kick-off
// and the end, each posted once as a local notification in the interface language. What was
// last seen of each followed match is stored, so an event alerts once also across a restart,
// and a match seen for the first time (a team just followed) alerts nothing until it changes.
class FollowedAlerts final : public FixtureListener {
public:
    FollowedAlerts(feed::FeedLists& lists, FollowedTeams& following,
                   platform::LocalNotifications& notifications, const i18n::Traductor& traductor);

    // After a full download: every listed match of a followed team.
    void checkAll();
    // After a quiet refresh: the matches it changed.
    void fixturesChanged(const FixtureChanges& changes) override;

private:
    void check(const feed::Partido& partido);
    void post(const feed::Partido& partido, const feed::MatchAlert& alert);
    void loadSeen();

    feed::FeedLists& lists_;
    FollowedTeams& following_;
    platform::LocalNotifications& notifications_;
    const i18n::Traductor& traductor_;
    std::map<std::string, store::SeenMatch, std::less<>> seen_;
    bool seenLoaded_ = false;
};

} // namespace velmora::app

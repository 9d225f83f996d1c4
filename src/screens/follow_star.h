// SPDX-License-Identifier: MIT
#pragma once

#include "app/followed_teams.h"
#include "feed/feed_lists.h"
#include "i18n/traductor.h"
#include "platform/platform.h"
#include "platform/widgets/widget_button.h"

#include <QPointF>
#include <memory>
#include <string>

namespace velmora::screens {

// The star in a team's header: filled while the team is followed, hollow otherwise; a tap
// follows or unfollows it at once; a follow takes how the team's listed matches stand as seen.
class FollowStar {
public:
    static constexpr const char* kFollowedImage = "images/icon_follow_on.png";
    static constexpr const char* kNotFollowedImage = "images/icon_follow_off.png";

    FollowStar(platform::Platform& platform, app::FollowedTeams& following, feed::FeedLists& lists,
               const i18n::Traductor& traductor)
        : platform_(platform), following_(following), lists_(lists), traductor_(traductor) {}

    // Draws the star for `team` centred at `centre` in `parent`, replacing an earlier one.
    void place(platform::Group& parent, std::string team, QPointF centre);

private:
    void draw();
    void toggle();

    platform::Platform& platform_;
    app::FollowedTeams& following_;
    feed::FeedLists& lists_;
    const i18n::Traductor& traductor_;
    platform::Group* parent_ = nullptr;
    std::string team_;
    QPointF centre_;
    std::shared_ptr<platform::WidgetButton> button_;
};

} // namespace velmora::screens

// SPDX-License-Identifier: MIT
#include "screens/follow_star.h"

#include "i18n/fill_in.h"
#include "shell/accessible_as.h"
#include "text/unicode_case.h"

namespace velmora::screens {

void FollowStar::place(platform::Group& parent, std::string team, QPointF centre) {
    // Kept by address for the redraw after each tap, so the group has to stay alive as long as the
    // star can be tapped.
    parent_ = &parent;
    team_ = std::move(team);
    centre_ = centre;
    draw();
}

void FollowStar::draw() {
    if (button_) {
        button_->node()->removeFromParent();
    }
    const bool followed = following_.isFollowed(team_);
    platform::WidgetButtonOptions options;
    options.id = followed ? "unfollow" : "follow";
    options.defaultFile = followed ? kFollowedImage : kNotFollowedImage;
    options.x = centre_.x();
    options.y = centre_.y();
    options.onRelease = [this](const platform::TouchEvent&, platform::WidgetButton&) { toggle(); };
    button_ = platform::WidgetButton::create(platform_.widgets(), parent_, std::move(options));
    // Named after the team as it is followed, in capitals; its state says whether it is.
    button_->group().setAccessible(shell::accessibleAs(
        platform::AccessibleRole::Button,
        i18n::fillIn(traductor_.traducir("Seguir a #"), {text::toUpperUnicode(team_)}),
        std::nullopt, followed));
}

void FollowStar::toggle() {
    following_.setFollowed(team_, !following_.isFollowed(team_), lists_.retornarPartidos().partido);
    // The pressed button keeps itself alive until its handler returns, so it may go now.
    draw();
}

} // namespace velmora::screens

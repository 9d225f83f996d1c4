// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"

#include <functional>
#include <memory>

namespace velmora::platform {

inline constexpr double kHouseBannerHeight = 80;

// One of the app's own features that the house advertisements promote, in the device's
// language.
struct HouseFeature {
    const char* icon;    // small picture for the banner
    const char* picture; // large picture for the interstitial
    const char* headline;
    const char* body;
};

// The feature for the n-th advertisement loaded; they take turns.
HouseFeature houseFeature(int n, bool spanish);

// A banner across the visible width with its top edge at `top`; `onTouch` hears the touches on
// it and none reach the app beneath.
std::shared_ptr<Group> drawHouseBanner(Display& display, Group& layer, const HouseFeature& feature,
                                       double top, bool spanish,
                                       std::function<void(const TouchEvent&)> onTouch);

struct HouseInterstitial {
    std::shared_ptr<Group> group;
    // The close control; its touch handler is the caller's.
    std::shared_ptr<Group> close;
};

// A full-screen advertisement over the visible area that swallows every touch but those of its
// close control.
HouseInterstitial drawHouseInterstitial(Display& display, Group& layer, const HouseFeature& feature,
                                        bool spanish);

} // namespace velmora::platform

// SPDX-License-Identifier: MIT
#pragma once

namespace velmora::platform {

enum class AdProvider { House, NoFill, Off };

// What the advertising client shows at this moment, as the driver's dump reports it. The client
// keeps it up to date.
struct AdState {
    AdProvider provider = AdProvider::House;
    bool bannerVisible = false;
    bool interstitialLoaded = false;
    bool interstitialVisible = false;
};

} // namespace velmora::platform

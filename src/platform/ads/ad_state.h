#pragma once

namespace velmora::platform {

enum class AdProvider { House, NoFill, Off };

// What the advertising client shows at this moment, as the driver's dump reports it.
struct AdState {
    AdProvider provider = AdProvider::House;
    bool bannerVisible = false;
    bool interstitialLoaded = false;
};

} // namespace velmora::platform

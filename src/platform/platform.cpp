// SPDX-License-Identifier: MIT
#include "platform/platform.h"

#include <algorithm>

namespace velmora::platform {

Platform::Platform(PlatformConfig config)
    : runtime_(config.wallStartMs),
      display_(config.resources, config.device.documents, config.screen), input_(display_),
      keyboard_(display_, input_), scenes_(display_), alerts_(display_, input_),
      share_(display_, input_), device_(runtime_, config.device),
      notifications_(runtime_, device_), ads_{config.ads, false, false, false},
      adClient_(makeAdClient(config.ads, widgets(), device_, ads_)) {
    addActivityProbe([this] { return net_.inFlight(); });
}

bool Platform::busy() const {
    return runtime_.tweensRunning() ||
           std::any_of(probes_.begin(), probes_.end(), [](const auto& probe) { return probe(); });
}

} // namespace velmora::platform

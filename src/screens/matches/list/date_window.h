#pragma once

#include "platform/device/device.h"

#include <cstdint>
#include <string>

namespace velmora::matches {

// The local calendar date of an instant, YYYY-MM-DD.
std::string fechaLocal(const platform::Device& device, std::int64_t epochSeconds);

// The days the match list draws: those whose `fecha` lies strictly between `desde` and `hasta`,
// compared as texts.
struct VentanaFechas {
    std::string desde;
    std::string hasta;

    bool contiene(const std::string& fecha) const { return fecha > desde && fecha < hasta; }
};

// The near window (13 days back to 33 ahead) or, once the user asked for more, the wide one
// (181 days each way), around `now`.
VentanaFechas ventanaFechas(const platform::Device& device, std::int64_t now, bool ancha);

} // namespace velmora::matches

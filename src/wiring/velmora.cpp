#include "wiring/velmora.h"

namespace velmora::wiring {

Velmora::Velmora(platform::Platform& platform, app::AppSettings settings)
    : app_(platform, std::move(settings)), screens_{app_, feed_, {}, {}, {}} {}

} // namespace velmora::wiring

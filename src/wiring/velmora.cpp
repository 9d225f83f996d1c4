#include "wiring/velmora.h"

#include "screens/matches/list/match_list.h"

namespace velmora::wiring {

Velmora::Velmora(platform::Platform& platform, app::AppSettings settings)
    : app_(platform, std::move(settings)), screens_{app_, feed_, {}, {}, {}} {
    platform.scenes().registerScene(matches::Partidos::kSceneName, [this] {
        return std::make_unique<matches::Partidos>(screens_, estadoPartidos_);
    });
}

} // namespace velmora::wiring

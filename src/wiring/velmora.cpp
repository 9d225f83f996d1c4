#include "wiring/velmora.h"

#include "screens/squads/equipos_scene.h"
#include "screens/standings/goleadores_scene.h"

namespace velmora::wiring {

Velmora::Velmora(platform::Platform& platform, app::AppSettings settings)
    : app_(platform, std::move(settings)), screens_{app_, feed_, {}, {}, {}} {
    platform::SceneManager& scenes = platform.scenes();
    scenes.registerScene(std::string(standings::Goleadores::kSceneName),
                         [this] { return std::make_unique<standings::Goleadores>(screens_); });
    scenes.registerScene(std::string(squads::Equipos::kSceneName), [this] {
        return std::make_unique<squads::Equipos>(screens_, detallePlantilla_);
    });
}

} // namespace velmora::wiring

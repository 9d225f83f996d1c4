#include "wiring/velmora.h"

#include "screens/standings/tabla_scene.h"

namespace velmora::wiring {

Velmora::Velmora(platform::Platform& platform, app::AppSettings settings)
    : app_(platform, std::move(settings)), screens_{app_, feed_, {}, {}, {}}, tablas_(screens_) {
    platform.scenes().registerScene(
        "Tabla", [this] { return std::make_unique<standings::Tabla>(screens_, tablas_); });
}

} // namespace velmora::wiring

#include "wiring/velmora.h"

namespace velmora::wiring {

Velmora::Velmora(platform::Platform& platform, app::AppSettings settings)
    : app_(platform, std::move(settings)), screens_{app_, feed_, {}, {}, {}},
      cargarData_(app_, feed_) {
    app_.shell().chain = &cargarData_;
    app_.modules().obtenerDatos = [this] { cargarData_.obtenerDatos(); };
}

} // namespace velmora::wiring

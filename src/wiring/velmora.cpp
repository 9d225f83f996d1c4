#include "wiring/velmora.h"

namespace velmora::wiring {

Velmora::Velmora(platform::Platform& platform, app::AppSettings settings)
    : app_(platform, std::move(settings)), screens_{app_, feed_, {}, {}, {}}, detalles_(screens_) {
    screens_.crearDetallesPartido = [this](const std::string& index) {
        detalles_.crearDetalles(index);
    };
}

} // namespace velmora::wiring

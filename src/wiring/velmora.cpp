#include "wiring/velmora.h"

namespace velmora::wiring {

Velmora::Velmora(platform::Platform& platform, app::AppSettings settings)
    : app_(platform, std::move(settings)), screens_{app_, feed_, {}, {}, {}} {
    screens_.crearGoleador = [this](int posicion, const std::vector<feed::Goleador>& lista,
                                    std::function<void()> alCerrar) {
        detallesGoleador_.crearGoleador(posicion, lista, std::move(alCerrar));
    };
    screens_.crearDetallesEquipo = [this](const std::string& club,
                                          const std::vector<screens::PartidoEquipo>& partidos,
                                          std::function<void()> alCerrar) {
        detalleEquipo_.crearDetalles(club, partidos, std::move(alCerrar));
    };
}

} // namespace velmora::wiring

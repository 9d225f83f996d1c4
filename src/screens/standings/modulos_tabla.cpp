/*
 * Builds both table screens in place, each with its own variant, and finds one by comparing a name
 * with its modulo(); returned pointers stay owned by this object.
 */
#include "screens/standings/modulos_tabla.h"

namespace velmora::standings {

ModulosTabla::ModulosTabla(screens::ScreenContext& ctx)
    : inglaterra_(ctx, varianteInglaterra(ctx.app.settings().leagueLabel)),
      champions_(ctx, varianteChampions()) {}

TablaPosiciones* ModulosTabla::porNombre(std::string_view modulo) {
    if (modulo == inglaterra_.modulo()) {
        return &inglaterra_;
    }
    if (modulo == champions_.modulo()) {
        return &champions_;
    }
    return nullptr;
}

} // namespace velmora::standings

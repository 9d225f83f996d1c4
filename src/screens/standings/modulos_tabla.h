#pragma once

#include "screens/screen_context.h"
#include "screens/standings/tabla_posiciones.h"

#include <string_view>

namespace velmora::standings {

// The two standings screens, one instance each for the app's lifetime, found by the name the
// picker's list gives them.
class ModulosTabla {
public:
    explicit ModulosTabla(screens::ScreenContext& ctx);

    TablaPosiciones& inglaterra() { return inglaterra_; }
    TablaPosiciones& champions() { return champions_; }
    // Null for a name that is not one of them.
    TablaPosiciones* porNombre(std::string_view modulo);

private:
    TablaPosiciones inglaterra_;
    TablaPosiciones champions_;
};

} // namespace velmora::standings

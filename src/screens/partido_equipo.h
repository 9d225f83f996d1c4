#pragma once

#include <cstddef>
#include <string>

namespace velmora::screens {

// One match of a club's fixture list, built by a standings screen from the match list and handed
// to the team detail.
struct PartidoEquipo {
    std::string fecha_partido;  // YYYY-MM-DD
    std::string fecha_detalles; // the match's detail date text
    std::string equipo_local;
    std::string equipo_visitante;
    std::string fase;
    std::string resultado; // "2 - 1"; empty while the match has no score
    std::string estado;
    std::string hora; // HH:MM
    // The match's 1-based position in the match list, which opens its detail.
    std::size_t matchIndex = 0;
};

} // namespace velmora::screens

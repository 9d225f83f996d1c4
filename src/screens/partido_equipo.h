// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"

#include <cstddef>
#include <cstdint>
#include <optional>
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
    // What a match in play runs its clock from.
    std::optional<std::int64_t> kickoffUtc = std::nullopt;
};

// The team-fixture record of the match at `position` (0-based) of the match list.
inline PartidoEquipo partidoEquipoOf(const feed::Partido& partido, std::size_t position) {
    std::string resultado;
    if (partido.resul_local && partido.resul_visit) {
        resultado =
            std::to_string(*partido.resul_local) + " - " + std::to_string(*partido.resul_visit);
    }
    // The record owns its texts: the team detail keeps it past a refresh of the lists.
    return {std::string(partido.fecha),
            std::string(partido.fecha_detalles),
            std::string(partido.eq_local),
            std::string(partido.eq_visitante),
            std::string(partido.fase),
            std::move(resultado),
            std::string(partido.estado),
            std::string(partido.hora.substr(0, 5)),
            position + 1,
            partido.kickoffUtc};
}

} // namespace velmora::screens

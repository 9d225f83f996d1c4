// SPDX-License-Identifier: MIT
#include "screens/standings/team_filter.h"

#include "text/ascii_case.h"
#include "text/replace_all.h"

namespace velmora::standings {
std::string standingsName(std::string_view equipo) {
    std::string nombre(equipo);
    // The ASCII lower-casing leaves accented letters alone, so this one is replaced separately:
    // "PERÚ" becomes "perú".
    text::replaceAll(nombre, "Ú", "ú");
    return text::toLowerAscii(nombre);
}

std::vector<screens::PartidoEquipo> teamFixtures(std::string_view club,
                                                 const std::pmr::vector<feed::Partido>& matches,
                                                 std::string_view label) {
    std::vector<screens::PartidoEquipo> list;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const feed::Partido& partido = matches[i];
        const bool plays =
            standingsName(partido.eq_local) == club || standingsName(partido.eq_visitante) == club;
        if (plays && partido.fase.find(label) != std::string::npos) {
            // i is the position in the full list, not in the filtered one.
            list.push_back(screens::partidoEquipoOf(partido, i));
        }
    }
    return list;
}

} // namespace velmora::standings

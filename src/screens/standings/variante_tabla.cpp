/*
 * Describes the league table and the cup table for the one standings screen that shows both, and
 * answers two small lookups on such a description. The two factories set the tabs, the feed lists
 * that supply the rows and the colour bands; what they leave unset keeps the defaults of the
 * struct.
 */
#include "screens/standings/variante_tabla.h"

#include "screens/standings/competiciones.h"

namespace velmora::standings {

int VarianteTabla::tabDe(ContenidoPestana contenido) const {
    for (std::size_t i = 0; i < pestanas.size(); ++i) {
        if (pestanas[i].contenido == contenido) {
            // In the cup the scorers are at index 2, so they are tab 3; in the league they are tab
            // 2.
            return static_cast<int>(i) + 1;
        }
    }
    // No tab is numbered 0, so it tells the caller that the variant lacks this content, as the
    // league lacks Llaves.
    return 0;
}

VarianteTabla varianteInglaterra(std::string leagueLabel) {
    VarianteTabla v;
    v.modulo = std::string(kTablaInglaterra);
    v.pestanas = {{"Posiciones", ContenidoPestana::Posiciones},
                  {"Goleadores", ContenidoPestana::Goleadores}};
    // The reference return type has to be spelled out: without it the lambda would return a copy,
    // which cannot bind to the reference the field promises.
    v.posiciones = [](feed::FeedLists& feed) -> std::vector<feed::GroupTable>& {
        return feed.retornarPosiciones();
    };
    v.goleadores = [](feed::FeedLists& feed) -> std::vector<feed::Goleador>& {
        return feed.retornarGoleadores();
    };
    // Rows 7 to 17 fall in no band and stay uncoloured.
    v.zonas = {{1, 4, style::kZoneGreen, "Clasificado para la Champions League"},
               {5, 6, style::kZoneAmber, "Clasificado para la Europa League"},
               {18, std::nullopt, style::kZoneRed, "Desciende a segunda división"}};
    v.etiquetaFiltro = std::move(leagueLabel);
    return v;
}

VarianteTabla varianteChampions() {
    VarianteTabla v;
    v.modulo = std::string(kTablaChampions);
    v.pestanas = {{"Posiciones", ContenidoPestana::Posiciones},
                  {"Playoffs", ContenidoPestana::Llaves},
                  {"Goleadores", ContenidoPestana::Goleadores}};
    v.posiciones = [](feed::FeedLists& feed) -> std::vector<feed::GroupTable>& {
        return feed.retornarPosicionesChampions();
    };
    v.goleadores = [](feed::FeedLists& feed) -> std::vector<feed::Goleador>& {
        return feed.retornarGoleadoresChampions();
    };
    v.bloquesPorGrupo = true;
    v.ptsDestacado = false;
    v.crest = 45;
    v.tamanoNombre = 19;
    v.zonas = {{1, 2, style::kZoneGreen, "Clasificado para la siguiente ronda"},
               {3, 3, style::kZoneAmber, "Clasificado para la Europa League"}};
    v.etiquetaFiltro = "Champions League";
    return v;
}

std::optional<style::Colour> colorZona(const std::vector<ZonaTabla>& zonas, int posicion) {
    for (const ZonaTabla& zona : zonas) {
        // The first matching zone wins, so overlapping zones would be decided by their order.
        if (posicion >= zona.from && (!zona.to || posicion <= *zona.to)) {
            return zona.color;
        }
    }
    return std::nullopt;
}

} // namespace velmora::standings

#pragma once

#include "style/palette.h"
#include "feed/feed_lists.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::standings {

enum class ContenidoPestana { Posiciones, Llaves, Goleadores };

struct Pestana {
    std::string clave; // translator key of the label
    ContenidoPestana contenido;
};

// Rows from..to (1-based, to included; none: every later row) carry the band colour, and
// the legend explains the colour with its text.
struct ZonaTabla {
    int from;
    std::optional<int> to;
    style::Colour color;
    std::string leyenda; // translator key
};

// Everything in which the league screen and the cup screen differ. The screen itself is one
// component built from one of these.
struct VarianteTabla {
    std::string modulo; // the name the screen goes by when it hands itself on
    std::vector<Pestana> pestanas;
    std::function<std::vector<feed::GroupTable>&(feed::FeedLists&)> posiciones;
    std::function<std::vector<feed::Goleador>&(feed::FeedLists&)> goleadores;
    // The cup: one block per group (title bar, column header, rows), all scrolling. The league:
    // its single group under a column header that stays put.
    bool bloquesPorGrupo = false;
    // The league stresses its points header (bold, lighter).
    bool ptsDestacado = true;
    double crest = 42;       // crest size in the table
    double tamanoNombre = 18; // club name font size in the table
    std::vector<ZonaTabla> zonas;
    // The text a match's stage must contain to count as one of this competition's fixtures.
    std::string etiquetaFiltro;

    // 1-based tab numbers of the contents.
    int tabDe(ContenidoPestana contenido) const;
};

VarianteTabla varianteInglaterra(std::string leagueLabel);
VarianteTabla varianteChampions();

// The band colour of row `posicion` (1-based), none outside every zone.
std::optional<style::Colour> colorZona(const std::vector<ZonaTabla>& zonas, int posicion);

} // namespace velmora::standings

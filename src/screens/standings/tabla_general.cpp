/*
 * Draws a standings table into a tab and returns its scroll list and row buttons, so that the
 * caller can lock and unlock them. The header texts are measured first, and the column centres
 * they give then place the figures of the rows. Without group blocks, one header stays fixed above
 * the list and only the first group is drawn; with them, each group's title and header scroll with
 * its rows. A colour legend ends both layouts, and a notice replaces the table when there is
 * nothing to list.
 */
#include "text/display_names.h"
#include "screens/standings/contenido_tabla.h"
#include "screens/standings/fila_desplazable.h"
#include "screens/standings/letra_grupo.h"

namespace velmora::standings {
namespace {

constexpr const char* kBarra = "images/fondo_header.png";
constexpr const char* kFila = "images/fondo_partido_xs.png";
constexpr const char* kFilaPulsada = "images/fondo_partido_xs_over.png";
constexpr double kAnchoBanda = 7;
constexpr double kLadoCuadro = 30;

// Where each value column stands: every header text is centred a fixed gap to the right of the
// previous one's right edge, so the columns follow the header texts' widths in the language.
struct Columnas {
    double p, goals, dg, pts;
};

double columnaEscudo() {
    return Painter::columnaBase() + 18;
}

platform::TextStyle estiloCabecera() {
    return {kFuente, 20, 0, platform::TextAlign::Left, color(style::kLightGrey)};
}

// Works rightwards from the right edge of the team heading, so the calls to siguiente must stay in
// column order. With that edge at 155, P is centred at 310; if P is 12 wide, its right edge is 316
// and the goals column lands at 371.
Columnas cabeceraColumnas(const Painter& d, platform::Group* parent, double y, bool ptsDestacado) {
    const double left = Painter::columnaBase() + 55;
    auto equipo = d.caption(parent, d.traducir("#    EQUIPO"), left, y, estiloCabecera(), 0);
    double right = left + equipo->width();
    auto siguiente = [&](std::string caption, double hueco, platform::TextStyle textStyle) {
        const double centro = right + hueco;
        auto node = d.caption(parent, std::move(caption), centro, y, std::move(textStyle));
        right = centro + node->width() / 2;
        return centro;
    };
    Columnas c{};
    c.p = siguiente("P", 155, estiloCabecera());
    c.goals = siguiente(d.traducir("Goles"), 55, estiloCabecera());
    c.dg = siguiente(d.traducir("DG"), 40, estiloCabecera());
    platform::TextStyle pts = estiloCabecera();
    if (ptsDestacado) {
        pts.font = kFuenteNegrita;
        pts.color = color(style::kHeaderLight);
    }
    c.pts = siguiente("PTS", 40, pts);
    return c;
}

platform::TextStyle estiloCelda(double width, const char* fuente, style::Colour tinta) {
    return {fuente, 25, width, platform::TextAlign::Center, color(tinta)};
}

// Holds references, so it must not outlive the call that builds it. It may be built before
// out.list is set, but the list must exist before anything is drawn.
struct Tabla {
    const Painter& d;
    const VarianteTabla& variante;
    FilasTabla& out;
    const AlSoltarFila& alSoltar;
    double altoFila;

    platform::Group* contenido() const { return &out.list->content(); }

    void entry(int i, const feed::FilaPosicion& f, double y, const Columnas& c) const {
        // The row carries the feed's own team name, which its release handler needs to find the
        // club; the translated name below is for display only.
        out.rows.push_back(crearFilaDesplazable(d.platform.widgets(), out.list,
                                                 {f.equipos, kFila, kFilaPulsada, y, alSoltar}));
        platform::Group* g = contenido();
        if (auto zona = colorZona(variante.zonas, i)) {
            // Half the band's width is added because a rectangle is placed by its centre; this
            // sets the band flush with the visible left edge.
            auto separatorBand = d.platform.display().newRect(g, d.topLeft.x() + kAnchoBanda / 2, y,
                                                      kAnchoBanda, altoFila - 2);
            separatorBand->setFill(color(*zona));
        }
        d.crest(g, f.equipos, columnaEscudo(), y, variante.crest);
        auto rango = d.caption(g, std::to_string(i) + ". ", columnaEscudo() + 50, y,
                             {kFuente, 23, 0, platform::TextAlign::Left, color(style::kWhite)}, 0);
        // The rank is anchored at its left, so its centre depends on its width. A rank 24 wide
        // starts the name 42 past the rank's own start, one 36 wide starts it at 48.
        const double centroRango = columnaEscudo() + 50 + rango->width() / 2;
        const std::string nombre = d.traducir(text::replaceCharsB(f.equipos));
        d.caption(g, nombre, centroRango + 30, y,
                d.palabrasCaben(nombre, {kFuenteNegrita, variante.tamanoNombre, 160,
                                         platform::TextAlign::Left, color(style::kWhite)}),
                0);
        d.caption(g, std::to_string(f.partidos_jugados), c.p, y,
                estiloCelda(50, kFuente, style::kLightGrey));
        d.caption(g, std::to_string(f.goles_favor) + ":" + std::to_string(f.goles_contra), c.goals, y,
                estiloCelda(70, kFuente, style::kLightGrey));
        // A whole number prints its minus sign when negative and no sign otherwise.
        d.caption(g, std::to_string(f.goles_favor - f.goles_contra), c.dg, y,
                estiloCelda(50, kFuente, style::kLightGrey));
        d.caption(g, std::to_string(f.puntos), c.pts, y,
                estiloCelda(50, kFuenteNegrita, style::kBrightest));
    }

    // Rows of one group, the first one's top edge at `arriba` of the content.
    void rows(const feed::GroupTable& group, double arriba, const Columnas& c) const {
        // The rank comes from the list order, not from the record.
        for (std::size_t i = 0; i < group.size(); ++i) {
            entry(static_cast<int>(i) + 1, group[i], arriba + (i + 0.5) * altoFila, c);
        }
    }

    void leyenda(double centroUltimaFila) const {
        double y = centroUltimaFila + 107;
        // Keeps the height of the last square, as y has already moved on when the loop ends. With
        // the last row centred at 570 and two zones, the squares stand at 677 and 732 and the
        // closing block at 827.
        double ultimo = y;
        for (const ZonaTabla& zona : variante.zonas) {
            auto cuadro = d.platform.display().newRect(contenido(), columnaEscudo(), y, kLadoCuadro,
                                                       kLadoCuadro);
            cuadro->setFill(color(zona.color));
            d.caption(contenido(), d.traducir(zona.leyenda), columnaEscudo() + 50, y,
                    {kFuente, 24, 0, platform::TextAlign::Left, color(style::kLightGrey)}, 0);
            ultimo = y;
            y += 55;
        }
        d.bloqueTransparente(contenido(), ultimo + 95, kAltoPieLista);
    }
};

// Only the first group decides; a later empty group still gets its title and header. The outer
// check must come first, since front() needs a non-empty vector.
bool sinPosiciones(const std::vector<feed::GroupTable>& grupos) {
    return grupos.empty() || grupos.front().empty();
}

} // namespace

FilasTabla crearTablaGeneral(const Painter& d, platform::Group& tab, const VarianteTabla& variante,
                             const std::vector<feed::GroupTable>& grupos, double arriba,
                             AlSoltarFila alSoltar) {
    const double altoBarra = d.altoImagen(kBarra, 50);
    FilasTabla out;
    const Tabla tabla{d, variante, out, alSoltar, d.altoImagen(kFila, 60)};
    if (!variante.bloquesPorGrupo) {
        out.list = listaVertical(d, tab, arriba + altoBarra, true);
        if (sinPosiciones(grupos)) {
            avisoLista(d, *out.list, std::string(kAvisoSinSorteo));
            return out;
        }
        const double y = arriba + altoBarra / 2;
        d.imagen(&tab, kBarra, platform::Canvas::kWidth / 2, y);
        const Columnas c = cabeceraColumnas(d, &tab, y, variante.ptsDestacado);
        tabla.rows(grupos.front(), 0, c);
        tabla.leyenda((grupos.front().size() - 0.5) * tabla.altoFila);
        return out;
    }
    out.list = listaVertical(d, tab, arriba, true);
    if (sinPosiciones(grupos)) {
        avisoLista(d, *out.list, std::string(kAvisoSinSorteo));
        return out;
    }
    // Each block starts where the blocks before it end, whatever their sizes.
    double y = 0;
    for (std::size_t g = 0; g < grupos.size(); ++g) {
        platform::Group* content = tabla.contenido();
        // With bars of 50 and four rows of 60, the title is centred at 25, the header at 75, the
        // rows fill 100 to 340 and the next block starts at 340.
        const double title = y + altoBarra / 2;
        d.imagen(content, kBarra, platform::Canvas::kWidth / 2, title);
        d.caption(content, d.traducir("Grupo ") + letraGrupo(g), platform::Canvas::kWidth / 2, title,
                {kFuente, 23, 0, platform::TextAlign::Left, color(style::kAccentBlue)});
        d.imagen(content, kBarra, platform::Canvas::kWidth / 2, title + altoBarra);
        const Columnas c = cabeceraColumnas(d, content, title + altoBarra, variante.ptsDestacado);
        tabla.rows(grupos[g], y + 2 * altoBarra, c);
        y += 2 * altoBarra + grupos[g].size() * tabla.altoFila;
    }
    // y is the bottom of the last block, so half a row back gives the centre of its last row,
    // which leyenda measures from.
    tabla.leyenda(y - tabla.altoFila / 2);
    return out;
}

} // namespace velmora::standings

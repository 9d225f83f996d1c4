#pragma once

#include "feed/records.h"
#include "platform/display/drawn.h"
#include "screens/matches/list/match_list.h"
#include "support/app_harness.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora::matchtest {

// One match of a fixture; the fields the list reads, the rest left empty.
struct Fila {
    std::string fecha;
    std::string hora = "20:00:00";
    std::string estado = "TIMED";
    std::string local = "ARSENAL";
    std::string visitante = "CHELSEA";
    std::optional<int> goles_local = {};
    std::optional<int> goles_visita = {};
    std::optional<std::string> mensaje = {};
    std::optional<int> siguiente_ronda = {};
    std::string fase = "English Premier League | Jornada 17";
};

feed::Partido partido(const Fila& fila);

// The day list and the match list as the feed builds them: matches sorted by date and time,
// one day per date with its stages in order of first appearance.
void llenarLista(feed::FeedLists& feed, const std::vector<Fila>& filas);

// The local date `days` after the harness's now (2018-12-11 20:31 UTC, tests run at TZ=UTC).
std::string diaRelativo(int days);

// The app on the virtual clock with its store ready and the load state 1, as at the end of a
// download, without the start-up sequence: the list is shown straight from a fixture.
class ListaPartidos {
public:
    explicit ListaPartidos(const std::string& lang = "en");

    // Fills the feed's lists and goes to "Partidos".
    void mostrar(const std::vector<Fila>& filas);

    testing::AppHarness& harness() { return harness_; }
    feed::FeedLists& feed() { return harness_.velmora().feed(); }
    platform::SceneManager& scenes() { return harness_.platform().scenes(); }
    matches::Partidos* lista();

    // Drawn objects: texts equal to `text`, and the drawn object named `name`.
    std::vector<QRectF> textos(const std::string& text);
    std::optional<QRectF> objeto(const std::string& name);
    std::optional<std::string> textoDe(const std::string& name);
    // The canvas centre of the drawn row of match `indice`.
    std::optional<QPointF> fila(int indice);
    bool muestraImagen(const std::string& file) { return harness_.showsImage(file); }

private:
    testing::AppHarness harness_;
};

} // namespace velmora::matchtest

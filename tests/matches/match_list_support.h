#pragma once

#include "app/shell.h"
#include "feed/records.h"
#include "platform/display/drawn.h"
#include "screens/matches/list/partidos.h"
#include "support/app_harness.h"
#include "support/recording_shell.h"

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
    std::string away = "CHELSEA";
    std::optional<int> goles_local = {};
    std::optional<int> goles_visita = {};
    std::optional<std::string> mensaje = {};
    std::optional<int> siguiente_ronda = {};
    std::string fase = "English Premier League | Jornada 17";
};

feed::Partido partido(const Fila& entry);

// The day list and the match list as the feed builds them: matches sorted by date and time,
// one day per date with its stages in order of first appearance.
void llenarLista(feed::FeedLists& feed, const std::vector<Fila>& rows);

// The local date `days` after the harness's now (2018-12-11 20:31 UTC, tests run at TZ=UTC).
std::string diaRelativo(int days);

// The app on the virtual clock with its store ready and the load state 1, as at the end of a
// download, without the start-up sequence: the list is shown straight from a fixture.
class ListaPartidos {
public:
    // The shell's modules are the recording ones of `shell()`, and the match detail opener
    // writes the match index into their log.
    explicit ListaPartidos(const std::string& lang = "en");

    // Fills the feed's lists and goes to "Partidos".
    void mostrar(const std::vector<Fila>& rows);

    testing::AppHarness& harness() { return harness_; }
    testing::RecordingShell& shell() { return shell_; }
    matches::MatchListState& estado();
    // The match indexes the detail opener was called with.
    const std::vector<std::string>& abiertos() const { return openers_.matches; }
    feed::FeedLists& feed() { return harness_.velmora().feed(); }
    platform::SceneManager& scenes() { return harness_.platform().scenes(); }
    matches::Partidos* list();

    // Drawn objects: texts equal to `text`, and the drawn object named `name`.
    std::vector<QRectF> textos(const std::string& text);
    std::optional<QRectF> objeto(const std::string& name);
    std::optional<std::string> textoDe(const std::string& name);
    // The canvas centre of the drawn row of match `index`.
    std::optional<QPointF> entry(int index);
    // What the row of match `index` holds, drawn or scrolled out of view.
    struct Texto {
        std::string caption;
        platform::TextStyle textStyle;
        QRectF bounds;
    };
    struct Imagen {
        std::string file;
        QRectF bounds;
    };
    std::vector<Texto> textosFila(int index);
    std::vector<Imagen> imagenesFila(int index);
    bool muestraImagen(const std::string& file) { return harness_.showsImage(file); }

private:
    // Every shown leaf of the row of match `index`, in drawing order.
    void cadaHoja(int index, const std::function<void(const platform::Node&)>& f);
    // Every drawn object of the stage, back to front.
    void cadaDibujado(const std::function<void(const platform::DrawnNode&)>& f);

    // The match detail opener, writing into the shell's log.
    struct Openers : testing::RecordingOpeners {
        explicit Openers(testing::RecordingShell& shell) : shell(shell) {}
        void abrirPartido(const std::string& index) override {
            shell.calls.push_back("abrirPartido " + index);
            RecordingOpeners::abrirPartido(index);
        }
        testing::RecordingShell& shell;
    };

    testing::RecordingShell shell_;
    Openers openers_{shell_};
    testing::AppHarness harness_;
};

} // namespace velmora::matchtest

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The in-memory records the feed builds from its documents. Team names in matches and squads are
// upper-cased, standings teams and scorers' clubs lower-cased (ASCII letters only); dates and
// times are fixed-width local texts, so that text order is time order, and a match also keeps
// the instant they were made from.
namespace velmora::feed {

// One element of a fixture's `events`: the object's single key ("goal", "red", "change", or any
// other key, which the match detail reads as a change) and its text, empty when the value was
// not a text.
struct MatchEvent {
    std::string kind;
    std::string caption;
};

// The shoot-out: each side's kicks as "taker/flag" joined by ",".
struct Penalties {
    std::string home;
    std::string away;
};

struct Partido {
    std::string eq_local;
    std::string eq_visitante;
    std::optional<int> resul_local;
    std::optional<int> resul_visit;
    std::string fecha; // YYYY-MM-DD, local
    std::string hora;  // HH:MM:SS, local
    // The kick-off as UTC epoch seconds. The local texts are for showing and for picking days;
    // anything that measures time from the kick-off reads this, since in the hour a clock change
    // repeats one local time stands for two instants. Every decoded record has it; a record
    // made some other way may not.
    std::optional<std::int64_t> kickoffUtc;
    std::string estado;
    std::optional<std::string> estadio;
    std::optional<std::string> mensaje;
    std::optional<int> siguiente_ronda;
    std::optional<std::vector<MatchEvent>> eventos;
    std::string fase;
    std::string fecha_detalles; // " DD Month YYYY", leading space included
    std::optional<std::string> posesion;
    std::optional<std::string> formacion_local;
    std::optional<std::string> formacion_visitante;
    std::optional<std::string> tv;
    std::optional<Penalties> penalties;
};

struct FaseDia {
    std::string stage;
};

struct DiaPartidos {
    std::string fecha;         // YYYY-MM-DD, unique in the day list
    std::string fecha_formato; // "Weekday DD, Month YYYY" in the download language
    std::vector<FaseDia> fase; // in order of first appearance
};

struct FilaPosicion {
    int posicion = 0; // 1-based place in the document's group, before sorting
    std::string equipos;
    int partidos_jugados = 0;
    int goles_favor = 0;
    int goles_contra = 0;
    int puntos = 0;
};

struct Goleador {
    std::string jugador;
    std::string equipo;
    int cantidad_goles = 0;
    int asistencias = 0;
    std::string minutos_jugados;
    int tiros = 0;
    int aciertos = 0;
};

struct PlantillaEquipo {
    std::string equipo;
    std::string fecha;
    std::string porteros;
    std::string defensas;
    std::string centrocampistas;
    std::string delanteros;
};

using GroupTable = std::vector<FilaPosicion>;

} // namespace velmora::feed

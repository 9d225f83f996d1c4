#pragma once

#include "feed/records.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the match detail reads the feed's free-text fields: events, shoot-out kicks, possession.
namespace velmora::matches {

enum class TipoEvento { Gol, Autogol, GolPenal, Roja, Cambio };

struct EventoLeido {
    TipoEvento kind = TipoEvento::Gol;
    bool local = false;
    // Empty when the text has no "' " separator: then neither the minute nor the players can be
    // told apart, and only the icon is drawn.
    std::string minuto;
    // The scorer (marker cut off), the player sent off, or the first player of a change.
    std::string jugador;
    // The second player of a change.
    std::string segundo;
};

// One event object as drawn. An object without text has nothing to draw and gives nothing; a
// key other than "goal", "red" and "change" is read as a change.
std::optional<EventoLeido> leerEvento(const feed::MatchEvent& evento);

struct Penal {
    std::string jugador;
    bool anotado = true;
};

// One side's kicks, "taker/flag" joined by ","; the flag "F" marks a miss. An empty list has no
// kicks.
std::vector<Penal> leerPenales(std::string_view list);

struct Posesion {
    int local = 0;
    int visitante = 0;
};

// "53-47": two whole percentages, home first. Absent or unreadable gives nothing.
std::optional<Posesion> leerPosesion(const std::optional<std::string>& caption);

// FINISHED and the three in-play states: the score and the match's events can be shown.
bool partidoJugado(std::string_view estado);
// LIVE, EXTRATIME and PENALTIES.
bool partidoEnJuego(std::string_view estado);
// TIMED, TBD and POSTPONED: the fixed events band shows above the notice.
bool partidoConBandaEventos(std::string_view estado);

} // namespace velmora::matches

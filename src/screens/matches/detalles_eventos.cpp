/*
 * Cuts the feed's text at fixed separators and turns it into small values for the drawing code.
 * Events and kicks are read leniently, keeping whatever could be told apart, while possession is
 * all or nothing. The state tests at the end decide which blocks a match may show, and the played
 * test builds on the in-play one.
 */
#include "screens/matches/detalles_eventos.h"

#include "text/split.h"

#include <algorithm>
#include <charconv>

namespace velmora::matches {
namespace {

constexpr std::string_view kSeparador = "' ";
constexpr std::string_view kMarcaAutogol = "(OG)";
constexpr std::string_view kMarcaPenal = "(P)";

bool terminaEn(std::string_view caption, std::string_view fin) {
    // The size test must come first: with a shorter caption the subtraction would wrap round and
    // substr would throw.
    return caption.size() >= fin.size() && caption.substr(caption.size() - fin.size()) == fin;
}

bool unoDe(std::string_view estado, std::initializer_list<std::string_view> estados) {
    return std::find(estados.begin(), estados.end(), estado) != estados.end();
}

std::optional<int> porcentaje(std::string_view caption) {
    int value = 0;
    const char* end = caption.data() + caption.size();
    const auto [ptr, ec] = std::from_chars(caption.data(), end, value);
    // The number must use up the whole text, so "53%" and "101" are both refused, while 0 and 100
    // are accepted.
    if (caption.empty() || ec != std::errc() || ptr != end || value < 0 || value > 100) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<EventoLeido> leerEvento(const feed::MatchEvent& evento) {
    const std::string_view caption = evento.caption;
    // Two characters are needed for the side prefix cut off below; a caption of just those two
    // still gives an event, with its icon alone.
    if (caption.size() < 2) {
        return std::nullopt;
    }
    EventoLeido leido;
    // Any prefix other than "L-" counts as the away side.
    leido.local = text::starts(caption, "L-");
    if (evento.kind == "goal") {
        leido.kind = TipoEvento::Gol;
    } else if (evento.kind == "red") {
        leido.kind = TipoEvento::Roja;
    } else {
        leido.kind = TipoEvento::Cambio;
    }

    const std::string_view resto = caption.substr(2);
    // "L-45' Name (P)" leaves "45' Name (P)" here: the minute becomes "45", the player "Name", and
    // the kind turns from Gol into GolPenal.
    const auto corte = resto.find(kSeparador);
    if (corte == std::string_view::npos) {
        return leido;
    }
    leido.minuto = std::string(resto.substr(0, corte));
    std::string_view jugador = resto.substr(corte + kSeparador.size());
    // Text after a second separator is dropped; without one, find returns npos and substr keeps
    // the whole rest.
    jugador = jugador.substr(0, jugador.find(kSeparador));

    // Markers are looked for only on goals, so a red card or a change keeps such an ending as part
    // of the name.
    if (leido.kind == TipoEvento::Gol) {
        if (terminaEn(jugador, kMarcaAutogol)) {
            leido.kind = TipoEvento::Autogol;
            jugador.remove_suffix(kMarcaAutogol.size());
        } else if (terminaEn(jugador, kMarcaPenal)) {
            leido.kind = TipoEvento::GolPenal;
            jugador.remove_suffix(kMarcaPenal.size());
        }
        // "Salah (P)" leaves a blank before the cut marker; it would push the name off its line.
        while (!jugador.empty() && jugador.back() == ' ') {
            jugador.remove_suffix(1);
        }
    }
    if (leido.kind == TipoEvento::Cambio) {
        const auto nombres = text::split(jugador, ",");
        leido.jugador = nombres[0];
        // A change naming one player leaves the second empty, and names past the second are
        // ignored.
        if (nombres.size() > 1) {
            leido.segundo = nombres[1];
        }
    } else {
        leido.jugador = std::string(jugador);
    }
    return leido;
}

std::vector<Penal> leerPenales(std::string_view list) {
    std::vector<Penal> penalties;
    if (list.empty()) {
        return penalties;
    }
    for (const std::string& tiro : text::split(list, ",")) {
        const auto partes = text::split(tiro, "/");
        // Only an exact "F" is a miss; a missing or different flag counts as scored. "A/F,B" gives
        // a miss for A and a goal for B.
        penalties.push_back({partes[0], !(partes.size() > 1 && partes[1] == "F")});
    }
    return penalties;
}

std::optional<Posesion> leerPosesion(const std::optional<std::string>& caption) {
    if (!caption) {
        return std::nullopt;
    }
    const auto partes = text::split(*caption, "-");
    if (partes.size() != 2) {
        return std::nullopt;
    }
    const auto local = porcentaje(partes[0]);
    const auto visitante = porcentaje(partes[1]);
    if (!local || !visitante) {
        return std::nullopt;
    }
    // The sum is not checked, so "60-60" passes as it stands.
    return Posesion{*local, *visitante};
}

bool partidoJugado(std::string_view estado) {
    return estado == "FINISHED" || partidoEnJuego(estado);
}

bool partidoEnJuego(std::string_view estado) {
    return unoDe(estado, {"LIVE", "EXTRATIME", "PENALTIES"});
}

bool partidoConBandaEventos(std::string_view estado) {
    return unoDe(estado, {"TIMED", "TBD", "POSTPONED"});
}

} // namespace velmora::matches

#include "screens/matches/detalles_eventos.h"

#include "text/split.h"

#include <algorithm>
#include <charconv>

namespace velmora::matches {
namespace {

constexpr std::string_view kSeparador = "' ";
constexpr std::string_view kMarcaAutogol = "(OG)";
constexpr std::string_view kMarcaPenal = "(P)";

bool terminaEn(std::string_view texto, std::string_view fin) {
    return texto.size() >= fin.size() && texto.substr(texto.size() - fin.size()) == fin;
}

bool unoDe(std::string_view estado, std::initializer_list<std::string_view> estados) {
    return std::find(estados.begin(), estados.end(), estado) != estados.end();
}

std::optional<int> porcentaje(std::string_view texto) {
    int value = 0;
    const char* end = texto.data() + texto.size();
    const auto [ptr, ec] = std::from_chars(texto.data(), end, value);
    if (texto.empty() || ec != std::errc() || ptr != end || value < 0 || value > 100) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<EventoLeido> leerEvento(const feed::EventoPartido& evento) {
    const std::string_view texto = evento.texto;
    if (texto.size() < 2) {
        return std::nullopt;
    }
    EventoLeido leido;
    leido.local = text::starts(texto, "L-");
    if (evento.tipo == "goal") {
        leido.tipo = TipoEvento::Gol;
    } else if (evento.tipo == "red") {
        leido.tipo = TipoEvento::Roja;
    } else {
        leido.tipo = TipoEvento::Cambio;
    }

    const std::string_view resto = texto.substr(2);
    const auto corte = resto.find(kSeparador);
    if (corte == std::string_view::npos) {
        return leido;
    }
    leido.minuto = std::string(resto.substr(0, corte));
    std::string_view jugador = resto.substr(corte + kSeparador.size());
    jugador = jugador.substr(0, jugador.find(kSeparador));

    if (leido.tipo == TipoEvento::Gol) {
        if (terminaEn(jugador, kMarcaAutogol)) {
            leido.tipo = TipoEvento::Autogol;
            jugador.remove_suffix(kMarcaAutogol.size());
        } else if (terminaEn(jugador, kMarcaPenal)) {
            leido.tipo = TipoEvento::GolPenal;
            jugador.remove_suffix(kMarcaPenal.size());
        }
        // "Salah (P)" leaves a blank before the cut marker; it would push the name off its line.
        while (!jugador.empty() && jugador.back() == ' ') {
            jugador.remove_suffix(1);
        }
    }
    if (leido.tipo == TipoEvento::Cambio) {
        const auto nombres = text::split(jugador, ",");
        leido.jugador = nombres[0];
        if (nombres.size() > 1) {
            leido.segundo = nombres[1];
        }
    } else {
        leido.jugador = std::string(jugador);
    }
    return leido;
}

std::vector<Penal> leerPenales(std::string_view lista) {
    std::vector<Penal> penales;
    if (lista.empty()) {
        return penales;
    }
    for (const std::string& tiro : text::split(lista, ",")) {
        const auto partes = text::split(tiro, "/");
        penales.push_back({partes[0], !(partes.size() > 1 && partes[1] == "F")});
    }
    return penales;
}

std::optional<Posesion> leerPosesion(const std::optional<std::string>& texto) {
    if (!texto) {
        return std::nullopt;
    }
    const auto partes = text::split(*texto, "-");
    if (partes.size() != 2) {
        return std::nullopt;
    }
    const auto local = porcentaje(partes[0]);
    const auto visitante = porcentaje(partes[1]);
    if (!local || !visitante) {
        return std::nullopt;
    }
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

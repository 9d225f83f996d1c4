#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The in-memory records the feed builds from its documents. Team names in matches and squads are
// upper-cased, standings teams and scorers' clubs lower-cased (ASCII letters only); dates and
// times are fixed-width local texts, so that text order is time order, and a match also keeps
// the instant they were made from.
//
// Every text and list of a record takes its memory from the allocator the record was made with:
// the lists make theirs from one arena per download and drop it whole. A copy constructed from
// a record (a plain copy, or one into a std::vector or std::optional) takes the default
// resource and so owns its memory, whatever the original came from: that is what a screen keeps
// past a refresh. Assigning into a record keeps the target's memory, so a record changed in
// place inside the lists stays in their arena; so must a change to one of its optional members
// (make the new value with `copyInto` and the record's allocator), since the lists free their
// arena without destroying what is in it. Moving keeps the source's memory: never move a listed
// record out of the lists.
namespace velmora::feed {

using Allocator = std::pmr::polymorphic_allocator<std::byte>;
using Text = std::pmr::string;

// An optional text or list copied into memory of `allocator`.
template <typename T>
std::optional<T> copyInto(const std::optional<T>& value, const Allocator& allocator) {
    return value ? std::optional<T>(std::in_place, *value, allocator) : std::nullopt;
}
template <typename T>
std::optional<T> moveInto(std::optional<T>&& value, const Allocator& allocator) {
    return value ? std::optional<T>(std::in_place, std::move(*value), allocator) : std::nullopt;
}

// One element of a fixture's `events`: the object's single key ("goal", "red", "change", or any
// other key, which the match detail reads as a change) and its text, empty when the value was
// not a text.
struct MatchEvent {
    using allocator_type = Allocator;
    Text kind;
    Text caption;

    MatchEvent() = default;
    explicit MatchEvent(const Allocator& a) : kind(a), caption(a) {}
    MatchEvent(std::string_view k, std::string_view c, const Allocator& a = {})
        : kind(k, a), caption(c, a) {}
    MatchEvent(const MatchEvent& o, const Allocator& a) : kind(o.kind, a), caption(o.caption, a) {}
    MatchEvent(MatchEvent&& o, const Allocator& a)
        : kind(std::move(o.kind), a), caption(std::move(o.caption), a) {}
    MatchEvent(const MatchEvent&) = default;
    MatchEvent(MatchEvent&&) = default;
    MatchEvent& operator=(const MatchEvent&) = default;
    MatchEvent& operator=(MatchEvent&&) = default;
};

// The shoot-out: each side's kicks as "taker/flag" joined by ",".
struct Penalties {
    using allocator_type = Allocator;
    Text home;
    Text away;

    Penalties() = default;
    explicit Penalties(const Allocator& a) : home(a), away(a) {}
    Penalties(std::string_view h, std::string_view w, const Allocator& a = {})
        : home(h, a), away(w, a) {}
    Penalties(const Penalties& o, const Allocator& a) : home(o.home, a), away(o.away, a) {}
    Penalties(Penalties&& o, const Allocator& a)
        : home(std::move(o.home), a), away(std::move(o.away), a) {}
    Penalties(const Penalties&) = default;
    Penalties(Penalties&&) = default;
    Penalties& operator=(const Penalties&) = default;
    Penalties& operator=(Penalties&&) = default;
};

struct Partido {
    using allocator_type = Allocator;
    Text eq_local;
    Text eq_visitante;
    std::optional<int> resul_local;
    std::optional<int> resul_visit;
    Text fecha; // YYYY-MM-DD, local
    Text hora;  // HH:MM:SS, local
    // The kick-off as UTC epoch seconds. The local texts are for showing and for picking days;
    // anything that measures time from the kick-off reads this, since in the hour a clock change
    // repeats one local time stands for two instants. Every decoded record has it; a record
    // made some other way may not.
    std::optional<std::int64_t> kickoffUtc;
    Text estado;
    std::optional<Text> estadio;
    std::optional<Text> mensaje;
    std::optional<int> siguiente_ronda;
    std::optional<std::pmr::vector<MatchEvent>> eventos;
    Text fase;
    Text fecha_detalles; // " DD Month YYYY", leading space included
    std::optional<Text> posesion;
    std::optional<Text> formacion_local;
    std::optional<Text> formacion_visitante;
    std::optional<Text> tv;
    std::optional<Penalties> penalties;

    Partido() = default;
    explicit Partido(const Allocator& a)
        : eq_local(a), eq_visitante(a), fecha(a), hora(a), estado(a), fase(a), fecha_detalles(a) {}
    Partido(const Partido& o, const Allocator& a)
        : eq_local(o.eq_local, a), eq_visitante(o.eq_visitante, a), resul_local(o.resul_local),
          resul_visit(o.resul_visit), fecha(o.fecha, a), hora(o.hora, a), kickoffUtc(o.kickoffUtc),
          estado(o.estado, a), estadio(copyInto(o.estadio, a)), mensaje(copyInto(o.mensaje, a)),
          siguiente_ronda(o.siguiente_ronda), eventos(copyInto(o.eventos, a)), fase(o.fase, a),
          fecha_detalles(o.fecha_detalles, a), posesion(copyInto(o.posesion, a)),
          formacion_local(copyInto(o.formacion_local, a)),
          formacion_visitante(copyInto(o.formacion_visitante, a)), tv(copyInto(o.tv, a)),
          penalties(copyInto(o.penalties, a)) {}
    Partido(Partido&& o, const Allocator& a)
        : eq_local(std::move(o.eq_local), a), eq_visitante(std::move(o.eq_visitante), a),
          resul_local(o.resul_local), resul_visit(o.resul_visit), fecha(std::move(o.fecha), a),
          hora(std::move(o.hora), a), kickoffUtc(o.kickoffUtc), estado(std::move(o.estado), a),
          estadio(moveInto(std::move(o.estadio), a)), mensaje(moveInto(std::move(o.mensaje), a)),
          siguiente_ronda(o.siguiente_ronda), eventos(moveInto(std::move(o.eventos), a)),
          fase(std::move(o.fase), a), fecha_detalles(std::move(o.fecha_detalles), a),
          posesion(moveInto(std::move(o.posesion), a)),
          formacion_local(moveInto(std::move(o.formacion_local), a)),
          formacion_visitante(moveInto(std::move(o.formacion_visitante), a)),
          tv(moveInto(std::move(o.tv), a)), penalties(moveInto(std::move(o.penalties), a)) {}
    Partido(const Partido&) = default;
    Partido(Partido&&) = default;
    // Member by member, an optional the target lacks would be made in the default resource.
    Partido& operator=(const Partido& o) {
        if (this != &o) {
            *this = Partido(o, eq_local.get_allocator());
        }
        return *this;
    }
    // From a record of other memory it copies, for the same reason; between records of one
    // arena (the calendar's sort) it moves.
    Partido& operator=(Partido&& o) {
        if (eq_local.get_allocator() != o.eq_local.get_allocator()) {
            return *this = std::as_const(o);
        }
        eq_local = std::move(o.eq_local);
        eq_visitante = std::move(o.eq_visitante);
        resul_local = o.resul_local;
        resul_visit = o.resul_visit;
        fecha = std::move(o.fecha);
        hora = std::move(o.hora);
        kickoffUtc = o.kickoffUtc;
        estado = std::move(o.estado);
        estadio = std::move(o.estadio);
        mensaje = std::move(o.mensaje);
        siguiente_ronda = o.siguiente_ronda;
        eventos = std::move(o.eventos);
        fase = std::move(o.fase);
        fecha_detalles = std::move(o.fecha_detalles);
        posesion = std::move(o.posesion);
        formacion_local = std::move(o.formacion_local);
        formacion_visitante = std::move(o.formacion_visitante);
        tv = std::move(o.tv);
        penalties = std::move(o.penalties);
        return *this;
    }
};

struct FaseDia {
    using allocator_type = Allocator;
    Text stage;

    FaseDia() = default;
    explicit FaseDia(const Allocator& a) : stage(a) {}
    FaseDia(std::string_view s, const Allocator& a = {}) : stage(s, a) {}
    FaseDia(const FaseDia& o, const Allocator& a) : stage(o.stage, a) {}
    FaseDia(FaseDia&& o, const Allocator& a) : stage(std::move(o.stage), a) {}
    FaseDia(const FaseDia&) = default;
    FaseDia(FaseDia&&) = default;
    FaseDia& operator=(const FaseDia&) = default;
    FaseDia& operator=(FaseDia&&) = default;
};

struct DiaPartidos {
    using allocator_type = Allocator;
    Text fecha;                     // YYYY-MM-DD, unique in the day list
    Text fecha_formato;             // "Weekday DD, Month YYYY" in the download language
    std::pmr::vector<FaseDia> fase; // in order of first appearance

    DiaPartidos() = default;
    explicit DiaPartidos(const Allocator& a) : fecha(a), fecha_formato(a), fase(a) {}
    DiaPartidos(std::string_view f, std::string_view formatted, const Allocator& a = {})
        : fecha(f, a), fecha_formato(formatted, a), fase(a) {}
    DiaPartidos(const DiaPartidos& o, const Allocator& a)
        : fecha(o.fecha, a), fecha_formato(o.fecha_formato, a), fase(o.fase, a) {}
    DiaPartidos(DiaPartidos&& o, const Allocator& a)
        : fecha(std::move(o.fecha), a), fecha_formato(std::move(o.fecha_formato), a),
          fase(std::move(o.fase), a) {}
    DiaPartidos(const DiaPartidos&) = default;
    DiaPartidos(DiaPartidos&&) = default;
    DiaPartidos& operator=(const DiaPartidos&) = default;
    DiaPartidos& operator=(DiaPartidos&&) = default;
};

struct FilaPosicion {
    using allocator_type = Allocator;
    int posicion = 0; // 1-based place in the document's group, before sorting
    Text equipos;
    int partidos_jugados = 0;
    int goles_favor = 0;
    int goles_contra = 0;
    int puntos = 0;

    FilaPosicion() = default;
    explicit FilaPosicion(const Allocator& a) : equipos(a) {}
    FilaPosicion(int place, std::string_view team, int played, int scored, int conceded, int points,
                 const Allocator& a = {})
        : posicion(place), equipos(team, a), partidos_jugados(played), goles_favor(scored),
          goles_contra(conceded), puntos(points) {}
    FilaPosicion(const FilaPosicion& o, const Allocator& a)
        : posicion(o.posicion), equipos(o.equipos, a), partidos_jugados(o.partidos_jugados),
          goles_favor(o.goles_favor), goles_contra(o.goles_contra), puntos(o.puntos) {}
    FilaPosicion(FilaPosicion&& o, const Allocator& a)
        : posicion(o.posicion), equipos(std::move(o.equipos), a),
          partidos_jugados(o.partidos_jugados), goles_favor(o.goles_favor),
          goles_contra(o.goles_contra), puntos(o.puntos) {}
    FilaPosicion(const FilaPosicion&) = default;
    FilaPosicion(FilaPosicion&&) = default;
    FilaPosicion& operator=(const FilaPosicion&) = default;
    FilaPosicion& operator=(FilaPosicion&&) = default;
};

struct Goleador {
    using allocator_type = Allocator;
    Text jugador;
    Text equipo;
    int cantidad_goles = 0;
    int asistencias = 0;
    Text minutos_jugados;
    int tiros = 0;
    int aciertos = 0;

    Goleador() = default;
    explicit Goleador(const Allocator& a) : jugador(a), equipo(a), minutos_jugados(a) {}
    Goleador(std::string_view player, std::string_view club, int goals, int assists,
             std::string_view minutes, int shots, int onTarget, const Allocator& a = {})
        : jugador(player, a), equipo(club, a), cantidad_goles(goals), asistencias(assists),
          minutos_jugados(minutes, a), tiros(shots), aciertos(onTarget) {}
    Goleador(const Goleador& o, const Allocator& a)
        : jugador(o.jugador, a), equipo(o.equipo, a), cantidad_goles(o.cantidad_goles),
          asistencias(o.asistencias), minutos_jugados(o.minutos_jugados, a), tiros(o.tiros),
          aciertos(o.aciertos) {}
    Goleador(Goleador&& o, const Allocator& a)
        : jugador(std::move(o.jugador), a), equipo(std::move(o.equipo), a),
          cantidad_goles(o.cantidad_goles), asistencias(o.asistencias),
          minutos_jugados(std::move(o.minutos_jugados), a), tiros(o.tiros), aciertos(o.aciertos) {}
    Goleador(const Goleador&) = default;
    Goleador(Goleador&&) = default;
    Goleador& operator=(const Goleador&) = default;
    Goleador& operator=(Goleador&&) = default;
};

struct PlantillaEquipo {
    using allocator_type = Allocator;
    Text equipo;
    Text fecha;
    Text porteros;
    Text defensas;
    Text centrocampistas;
    Text delanteros;

    PlantillaEquipo() = default;
    explicit PlantillaEquipo(const Allocator& a)
        : equipo(a), fecha(a), porteros(a), defensas(a), centrocampistas(a), delanteros(a) {}
    PlantillaEquipo(std::string_view team, std::string_view date, std::string_view goalkeepers = {},
                    std::string_view defenders = {}, std::string_view midfielders = {},
                    std::string_view forwards = {}, const Allocator& a = {})
        : equipo(team, a), fecha(date, a), porteros(goalkeepers, a), defensas(defenders, a),
          centrocampistas(midfielders, a), delanteros(forwards, a) {}
    PlantillaEquipo(const PlantillaEquipo& o, const Allocator& a)
        : equipo(o.equipo, a), fecha(o.fecha, a), porteros(o.porteros, a), defensas(o.defensas, a),
          centrocampistas(o.centrocampistas, a), delanteros(o.delanteros, a) {}
    PlantillaEquipo(PlantillaEquipo&& o, const Allocator& a)
        : equipo(std::move(o.equipo), a), fecha(std::move(o.fecha), a),
          porteros(std::move(o.porteros), a), defensas(std::move(o.defensas), a),
          centrocampistas(std::move(o.centrocampistas), a), delanteros(std::move(o.delanteros), a) {
    }
    PlantillaEquipo(const PlantillaEquipo&) = default;
    PlantillaEquipo(PlantillaEquipo&&) = default;
    PlantillaEquipo& operator=(const PlantillaEquipo&) = default;
    PlantillaEquipo& operator=(PlantillaEquipo&&) = default;
};

using GroupTable = std::pmr::vector<FilaPosicion>;

} // namespace velmora::feed

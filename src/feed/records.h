// SPDX-License-Identifier: MIT
#pragma once

#include "feed/held_optional.h"
#include "feed/held_text.h"

#include <algorithm>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>
#include <stdexcept>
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
// the lists make theirs from one arena per download and drop it whole, without destroying what
// is in it. A copy constructed from a record (a plain copy, or one into a std::vector or
// std::optional) takes the default resource and so owns its memory, whatever the original came
// from: that is what a screen keeps past a refresh. Assigning into a record keeps the target's
// memory, so a record changed in place inside the lists stays in their arena.
//
// A match record's texts are views (`HeldText`) of memory its owner keeps: its own block, exactly
// sized, of the record's allocator, and, in the lists' arena, the texts a download repeats, held
// once (`RecordArena`). The record itself writes every text it takes (`Partido::write`), so none
// can point at a temporary; what a caller may assign directly is a literal. Moving keeps the
// source's memory: never move a listed record out of the lists.
namespace velmora::feed {

using Allocator = std::pmr::polymorphic_allocator<std::byte>;
using Text = std::pmr::string;

// One element of a fixture's `events`: the object's single key ("goal", "red", "change", or any
// other key, which the match detail reads as a change) and its text, empty when the value was
// not a text. Made from views, it only describes an event for `Partido::write`, which copies it.
struct MatchEvent {
    HeldText kind;
    HeldText caption;

    constexpr MatchEvent() = default;
    constexpr MatchEvent(std::string_view k, std::string_view c) : kind(k), caption(c) {}
    friend bool operator==(const MatchEvent&, const MatchEvent&) = default;
};

// A fixture's events, in the record's memory.
class EventList {
public:
    constexpr EventList() = default;

    const MatchEvent* begin() const { return data_; }
    const MatchEvent* end() const { return data_ + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const MatchEvent& operator[](std::size_t i) const { return data_[i]; }
    const MatchEvent& at(std::size_t i) const {
        if (i >= size_) {
            throw std::out_of_range("event " + std::to_string(i) + " of " + std::to_string(size_));
        }
        return data_[i];
    }
    operator std::span<const MatchEvent>() const { return {data_, size_}; }

    friend bool operator==(const EventList& a, const EventList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    friend struct Partido;
    template <typename T> friend class HeldOptional;

    static constexpr EventList absent() {
        EventList list;
        list.present_ = false;
        return list;
    }
    constexpr bool present() const { return present_; }
    void rebind(const EventList& other) {
        data_ = other.data_;
        size_ = other.size_;
        present_ = other.present_;
    }

    const MatchEvent* data_ = nullptr;
    std::uint32_t size_ = 0;
    bool present_ = true;
};

// The shoot-out: each side's kicks as "taker/flag" joined by ",". Made from views, it only
// describes a shoot-out for `Partido::write`, which copies it.
struct Penalties {
    HeldText home;
    HeldText away;

    constexpr Penalties() = default;
    constexpr Penalties(std::string_view h, std::string_view a) : home(h), away(a) {}
    friend bool operator==(const Penalties&, const Penalties&) = default;

private:
    friend struct Partido;
    template <typename T> friend class HeldOptional;

    static constexpr Penalties absent() {
        Penalties penalties;
        penalties.home.rebind(HeldText::absent());
        return penalties;
    }
    constexpr bool present() const { return home.present(); }
    void rebind(const Penalties& other) {
        home.rebind(other.home);
        away.rebind(other.away);
    }
};

// A shoot-out's texts for `MatchTexts`.
struct ShootOutTexts {
    std::string_view home;
    std::string_view away;
};

// New texts for some fields of a match record, which `Partido::write` copies into the record's
// memory in one step. A field left unset keeps its value; an optional field is cleared on the
// record itself (`reset`).
struct MatchTexts {
    std::optional<std::string_view> eq_local = std::nullopt;
    std::optional<std::string_view> eq_visitante = std::nullopt;
    std::optional<std::string_view> fecha = std::nullopt;
    std::optional<std::string_view> hora = std::nullopt;
    std::optional<std::string_view> estado = std::nullopt;
    std::optional<std::string_view> estadio = std::nullopt;
    std::optional<std::string_view> mensaje = std::nullopt;
    std::optional<std::span<const MatchEvent>> eventos = std::nullopt;
    std::optional<std::string_view> fase = std::nullopt;
    std::optional<std::string_view> fecha_detalles = std::nullopt;
    std::optional<std::string_view> posesion = std::nullopt;
    std::optional<std::string_view> formacion_local = std::nullopt;
    std::optional<std::string_view> formacion_visitante = std::nullopt;
    std::optional<std::string_view> tv = std::nullopt;
    std::optional<ShootOutTexts> penalties = std::nullopt;
};

// Which fixture of the download's kept fixtures documents (`DetailBodies`) a decoded record
// came from: the document, and the element's place in its top-level "fixtures" array. Where
// that element's bytes lie is found only when a detail first opens.
struct DetailSpan {
    std::uint32_t document = 0;
    std::uint32_t fixture = 0;
    friend bool operator==(const DetailSpan&, const DetailSpan&) = default;
};

struct Partido {
    using allocator_type = Allocator;
    HeldText eq_local;
    HeldText eq_visitante;
    std::optional<int> resul_local;
    std::optional<int> resul_visit;
    HeldText fecha; // YYYY-MM-DD, local
    HeldText hora;  // HH:MM:SS, local
    // The kick-off as UTC epoch seconds. The local texts are for showing and for picking days;
    // anything that measures time from the kick-off reads this, since in the hour a clock change
    // repeats one local time stands for two instants. Every decoded record has it; a record
    // made some other way may not.
    std::optional<std::int64_t> kickoffUtc;
    HeldText estado;
    HeldOptional<HeldText> estadio;
    HeldOptional<HeldText> mensaje;
    std::optional<int> siguiente_ronda;
    HeldOptional<EventList> eventos;
    HeldText fase;
    HeldText fecha_detalles; // " DD Month YYYY", leading space included
    HeldOptional<HeldText> posesion;
    HeldOptional<HeldText> formacion_local;
    HeldOptional<HeldText> formacion_visitante;
    HeldOptional<HeldText> tv;
    HeldOptional<Penalties> penalties;
    // A download reads the stadium, the channel and the line-ups only when the match's detail
    // first opens: until then this says which fixture it came from, and those fields are
    // absent. None once they are read, or for a record a download did not decode.
    std::optional<DetailSpan> detailSpan;

    Partido() noexcept : memory_(std::pmr::get_default_resource()) {}
    explicit Partido(const Allocator& a) noexcept : memory_(a.resource()) {}
    Partido(const Partido& o) : Partido(o, Allocator()) {}
    Partido(const Partido& o, const Allocator& a);
    // Takes the source's memory with its texts; the source is left empty.
    Partido(Partido&& o) noexcept;
    // Takes the source's texts when it has the same memory, and copies them otherwise.
    Partido(Partido&& o, const Allocator& a);
    // Copies into the target's memory.
    Partido& operator=(const Partido& o);
    // Between records of one memory (the calendar's sort) it moves; from a record of other
    // memory it copies.
    Partido& operator=(Partido&& o);
    ~Partido() { freeBlock(); }

    // Copies the set texts of `texts` into the record's own memory (the texts a download
    // repeats into the arena's shared ones, when the record lives in one) and points the fields
    // at the copies. Any text of `texts` may be a view of this record.
    void write(const MatchTexts& texts);

private:
    void copyNumbers(const Partido& o);
    void takeTexts(Partido& o);
    void freeBlock();
    bool inBlock(const void* p) const;
    template <typename Visit> void forEachText(Visit&& visit);
    static HeldText& textOf(Partido& p, HeldText Partido::*field);
    static HeldText& textOf(Partido& p, HeldOptional<HeldText> Partido::*field);

    std::pmr::memory_resource* memory_;
    char* block_ = nullptr;
    std::size_t blockBytes_ = 0;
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

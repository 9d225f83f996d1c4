#include "feed/fixture_merge.h"

#include "feed/match_progress.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <tuple>

namespace velmora::feed {
namespace {

using Key = std::tuple<std::string, std::string, std::string>;

Key keyOf(const Partido& partido) {
    return {std::string(partido.eq_local), std::string(partido.eq_visitante),
            std::string(partido.fase)};
}

// The fields a match in progress changes; the teams, the stage, the stadium, the channel and
// the line-ups wait for the next full download.
template <typename Record> auto liveFields(Record& p) {
    return std::tie(p.resul_local, p.resul_visit, p.estado, p.mensaje, p.siguiente_ronda,
                    p.posesion, p.fecha, p.hora, p.kickoffUtc, p.fecha_detalles);
}

bool changes(const Partido& listed, const Partido& fresh) {
    return liveFields(listed) != liveFields(fresh) || listed.eventos != fresh.eventos ||
           listed.penalties != fresh.penalties;
}

std::optional<std::string_view> textOf(const HeldOptional<HeldText>& text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

// The record writes the fresh texts into its own memory; an optional the fresh one lacks is
// cleared first, so that the new block does not carry it.
void carry(Partido& listed, const Partido& fresh) {
    std::tie(listed.resul_local, listed.resul_visit, listed.siguiente_ronda, listed.kickoffUtc) =
        std::tie(fresh.resul_local, fresh.resul_visit, fresh.siguiente_ronda, fresh.kickoffUtc);
    MatchTexts texts{.fecha = fresh.fecha,
                     .hora = fresh.hora,
                     .estado = fresh.estado,
                     .mensaje = textOf(fresh.mensaje),
                     .fecha_detalles = fresh.fecha_detalles,
                     .posesion = textOf(fresh.posesion)};
    if (fresh.eventos) {
        texts.eventos = std::span<const MatchEvent>(*fresh.eventos);
    }
    if (fresh.penalties) {
        texts.penalties = ShootOutTexts{fresh.penalties->home, fresh.penalties->away};
    }
    if (!fresh.mensaje) {
        listed.mensaje.reset();
    }
    if (!fresh.posesion) {
        listed.posesion.reset();
    }
    if (!fresh.eventos) {
        listed.eventos.reset();
    }
    if (!fresh.penalties) {
        listed.penalties.reset();
    }
    listed.write(texts);
}

} // namespace

std::vector<MergedFixture> mergeFixtures(std::pmr::vector<Partido>& listed,
                                         std::span<const Partido> fresh) {
    // Should a feed ever list the same fixture twice, the n-th fresh copy goes to the n-th
    // listed one.
    std::map<Key, std::deque<std::size_t>> byKey;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        byKey[keyOf(listed[i])].push_back(i);
    }
    std::vector<MergedFixture> merged;
    for (const Partido& record : fresh) {
        const auto found = byKey.find(keyOf(record));
        if (found == byKey.end() || found->second.empty()) {
            continue;
        }
        const std::size_t position = found->second.front();
        found->second.pop_front();
        const MatchProgress was = progressOf(listed[position]);
        const MatchProgress is = progressOf(record);
        if (stateGoesBack(was, is) || scoreGoesBack(was, is) ||
            !changes(listed[position], record)) {
            continue;
        }
        merged.push_back({position, listed[position]});
        carry(listed[position], record);
    }
    std::sort(merged.begin(), merged.end(), [](const MergedFixture& a, const MergedFixture& b) {
        return a.position < b.position;
    });
    return merged;
}

} // namespace velmora::feed

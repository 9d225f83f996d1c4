#include "feed/fixture_merge.h"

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

bool sameEvents(const std::optional<std::pmr::vector<MatchEvent>>& a,
                const std::optional<std::pmr::vector<MatchEvent>>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || std::equal(a->begin(), a->end(), b->begin(), b->end(),
                            [](const MatchEvent& x, const MatchEvent& y) {
                                return x.kind == y.kind && x.caption == y.caption;
                            });
}

bool samePenalties(const std::optional<Penalties>& a, const std::optional<Penalties>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || (a->home == b->home && a->away == b->away);
}

bool changes(const Partido& listed, const Partido& fresh) {
    return liveFields(listed) != liveFields(fresh) || !sameEvents(listed.eventos, fresh.eventos) ||
           !samePenalties(listed.penalties, fresh.penalties);
}

// An optional the listed record lacks is made in the record's own memory, not copied with the
// fresh one's.
void carry(Partido& listed, const Partido& fresh) {
    const Allocator memory = listed.eq_local.get_allocator();
    std::tie(listed.resul_local, listed.resul_visit, listed.estado, listed.siguiente_ronda,
             listed.fecha, listed.hora, listed.kickoffUtc, listed.fecha_detalles) =
        std::tie(fresh.resul_local, fresh.resul_visit, fresh.estado, fresh.siguiente_ronda,
                 fresh.fecha, fresh.hora, fresh.kickoffUtc, fresh.fecha_detalles);
    listed.mensaje = copyInto(fresh.mensaje, memory);
    listed.posesion = copyInto(fresh.posesion, memory);
    listed.eventos = copyInto(fresh.eventos, memory);
    listed.penalties = copyInto(fresh.penalties, memory);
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
        if (!changes(listed[position], record)) {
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

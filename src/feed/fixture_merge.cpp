// SPDX-License-Identifier: MIT
#include "feed/fixture_merge.h"

#include "feed/date_texts.h"
#include "feed/fixture_decoder.h"
#include "feed/match_progress.h"
#include "platform/log/console_log.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace velmora::feed {
namespace {

std::optional<std::string_view> textOf(const HeldOptional<HeldText>& text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

bool sameEvents(const Partido& listed, const LiveFixtureFields& f) {
    if (!f.hasEvents || !listed.eventos) {
        return f.hasEvents == static_cast<bool>(listed.eventos);
    }
    return std::equal(listed.eventos->begin(), listed.eventos->end(), f.events.begin(),
                      f.events.end());
}

bool sameShootOut(const Partido& listed, const LiveFixtureFields& f) {
    if (!f.penalties || !listed.penalties) {
        return f.penalties.has_value() == static_cast<bool>(listed.penalties);
    }
    return listed.penalties->home == f.penalties->home &&
           listed.penalties->away == f.penalties->away;
}

bool changes(const Partido& listed, const LiveFixtureFields& f, std::int64_t kickoffUtc) {
    return listed.resul_local != f.goalsHome || listed.resul_visit != f.goalsAway ||
           listed.estado != *f.status || textOf(listed.mensaje) != f.message ||
           listed.siguiente_ronda != f.nextRound || textOf(listed.posesion) != f.posession ||
           listed.kickoffUtc != kickoffUtc || !sameEvents(listed, f) || !sameShootOut(listed, f);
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

std::size_t FixtureMerge::KeyHash::operator()(const Key& key) const {
    const std::hash<const void*> hash;
    std::size_t h = hash(key.home);
    h = h * 31 + hash(key.away);
    return h * 31 + hash(key.stage);
}

FixtureMerge::FixtureMerge(const i18n::Traductor& traductor, LocalZone::Convert toLocal)
    : traductor_(traductor), zone_(std::move(toLocal)) {}

void FixtureMerge::index(std::span<const Partido> listed) {
    texts_.clear();
    slots_.clear();
    kept_.clear();
    const auto address = [this](const HeldText& text) {
        return texts_.try_emplace(text.view(), text.data()).first->second;
    };
    std::vector<Key> keys;
    keys.reserve(listed.size());
    for (const Partido& p : listed) {
        keys.push_back({address(p.eq_local), address(p.eq_visitante), address(p.fase)});
        ++slots_[keys.back()].count;
    }
    std::uint32_t next = 0;
    for (auto& [key, slot] : slots_) {
        slot.first = next;
        next += slot.count;
        slot.count = 0;
    }
    positions_.assign(listed.size(), 0);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Slot& slot = slots_[keys[i]];
        positions_[slot.first + slot.count++] = i;
    }
}

void FixtureMerge::beginRound() {
    kept_.clear();
    ++round_;
}

std::optional<std::size_t> FixtureMerge::take(const LiveFixtureFields& fields) {
    matchTeamName(*fields.home, home_);
    matchTeamName(*fields.away, away_);
    const auto home = texts_.find(home_);
    const auto away = texts_.find(away_);
    const auto stage = texts_.find(*fields.stage);
    if (home == texts_.end() || away == texts_.end() || stage == texts_.end()) {
        return std::nullopt;
    }
    const auto found = slots_.find({home->second, away->second, stage->second});
    if (found == slots_.end()) {
        return std::nullopt;
    }
    Slot& slot = found->second;
    if (slot.round != round_) {
        slot.round = round_;
        slot.taken = 0;
    }
    if (slot.taken == slot.count) {
        return std::nullopt;
    }
    return positions_[slot.first + slot.taken++];
}

void FixtureMerge::keepIfChanged(const Partido& listed, std::size_t position,
                                 const LiveFixtureFields& f, std::int64_t kickoffUtc,
                                 const std::string& language) {
    if (!changes(listed, f, kickoffUtc)) {
        return;
    }
    Partido fresh;
    fresh.resul_local = f.goalsHome;
    fresh.resul_visit = f.goalsAway;
    fresh.siguiente_ronda = f.nextRound;
    fresh.kickoffUtc = kickoffUtc;
    MatchTexts texts{.estado = *f.status, .mensaje = f.message, .posesion = f.posession};
    if (f.hasEvents) {
        texts.eventos = std::span<const MatchEvent>(f.events);
    }
    texts.penalties = f.penalties;
    // The local dates are made again only for a match that moved.
    std::string fecha;
    std::string hora;
    std::optional<DateTexts> dates;
    if (listed.kickoffUtc == kickoffUtc) {
        texts.fecha = listed.fecha.view();
        texts.hora = listed.hora.view();
        texts.fecha_detalles = listed.fecha_detalles.view();
    } else {
        const std::tm& local = zone_.at(kickoffUtc);
        fecha = dateText(local);
        hora = timeText(local);
        dates.emplace(traductor_, language);
        texts.fecha = fecha;
        texts.hora = hora;
        texts.fecha_detalles = dates->detailDate(local);
    }
    fresh.write(texts);
    kept_.push_back({position, std::move(fresh)});
}

std::optional<std::string> FixtureMerge::read(std::span<const Partido> listed, std::string& body,
                                              bool withPenalties, const std::string& language,
                                              std::string_view name) {
    if (body.capacity() - body.size() < simdjson::SIMDJSON_PADDING) {
        body.reserve(body.size() + simdjson::SIMDJSON_PADDING);
    }
    const std::size_t keptBefore = kept_.size();
    const auto unusable = [&](std::string why) {
        kept_.resize(keptBefore);
        return std::optional<std::string>(std::move(why));
    };
    simdjson::ondemand::document document;
    simdjson::ondemand::object root;
    simdjson::ondemand::array fixtures;
    if (auto error = parser_.iterate(body.data(), body.size(), body.capacity()).get(document)) {
        return unusable(std::string("not valid JSON: ") + simdjson::error_message(error));
    }
    if (document.get_object().get(root) != simdjson::SUCCESS ||
        root.find_field_unordered("fixtures").get_array().get(fixtures) != simdjson::SUCCESS) {
        return unusable("no array \"fixtures\" at the top level");
    }
    SkipCount skipped;
    std::string problem;
    int place = 0;
    for (auto item : fixtures) {
        ++place;
        simdjson::ondemand::value fixture;
        if (auto error = item.get(fixture)) {
            return unusable(std::string("not valid JSON: ") + simdjson::error_message(error));
        }
        if (!readLiveFixture(fixture, withPenalties, fields_, problem, skipped)) {
            skipped.skip("fixtures", "fixture " + std::to_string(place) + ": " + problem);
            continue;
        }
        const auto utc = parseKickoffUtc(*fields_.date);
        if (!utc) {
            skipped.skip("fixtures", "fixture " + std::to_string(place) + ": date \"" +
                                         std::string(*fields_.date) +
                                         "\" is not a UTC date and time");
            continue;
        }
        if (const auto position = take(fields_); position && *position < listed.size()) {
            keepIfChanged(listed[*position], *position, fields_, *utc, language);
        }
    }
    if (skipped.count() > 0) {
        platform::logLine(std::string(name) + ": skipped " + skipped.summary());
    }
    return std::nullopt;
}

std::vector<MergedFixture> FixtureMerge::apply(std::pmr::vector<Partido>& listed) {
    std::sort(kept_.begin(), kept_.end(),
              [](const Kept& a, const Kept& b) { return a.position < b.position; });
    std::vector<MergedFixture> merged;
    merged.reserve(kept_.size());
    for (const Kept& k : kept_) {
        // Only a stale copy goes back on what is listed (a finished match no longer finished, a
        // score lower outside play): it is left alone.
        const MatchProgress was = progressOf(listed[k.position]);
        const MatchProgress is = progressOf(k.fresh);
        if (stateGoesBack(was, is) || scoreGoesBack(was, is)) {
            continue;
        }
        merged.push_back({k.position, listed[k.position]});
        carry(listed[k.position], k.fresh);
    }
    kept_.clear();
    return merged;
}

} // namespace velmora::feed

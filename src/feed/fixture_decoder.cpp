#include "feed/fixture_decoder.h"

#include "app/text/ascii_case.h"
#include "app/text/replace_all.h"
#include "feed/json_values.h"

namespace velmora::feed {
namespace {

using simdjson::dom::element;
using Field = FixtureFields::Field;

// An optional key: absent or null gives nothing; any other value must be of the right type.
template <typename T, typename Read>
bool optionalField(const Field& value, Read read, std::optional<T>& out) {
    if (!value) {
        return true;
    }
    auto got = read(*value);
    if (!got) {
        return false;
    }
    out = T(*got);
    return true;
}

bool readEvents(const element& value, std::vector<EventoPartido>& events) {
    simdjson::dom::array array;
    if (value.get_array().get(array) != simdjson::SUCCESS) {
        return false;
    }
    events.reserve(array.size());
    for (element item : array) {
        simdjson::dom::object event;
        if (item.get_object().get(event) != simdjson::SUCCESS || event.size() == 0) {
            return false;
        }
        const auto field = *event.begin();
        const auto text = textValue(field.value);
        events.push_back({std::string(field.key), text ? std::string(*text) : std::string()});
    }
    return true;
}

bool readPenalties(const element& value, Penales& penales) {
    std::optional<std::string_view> home;
    std::optional<std::string_view> away;
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return false;
    }
    for (const auto field : object) {
        if (field.key == "home") {
            home = textValue(field.value);
        } else if (field.key == "away") {
            away = textValue(field.value);
        }
    }
    if (!home || !away) {
        return false;
    }
    penales = {std::string(*home), std::string(*away)};
    return true;
}

bool readScore(const Field& value, Partido& partido) {
    if (!value) {
        return true;
    }
    simdjson::dom::object result;
    if (value->get_object().get(result) != simdjson::SUCCESS) {
        return false;
    }
    for (const auto field : result) {
        std::optional<int>* goals = field.key == "goalsHomeTeam"   ? &partido.resul_local
                                    : field.key == "goalsAwayTeam" ? &partido.resul_visit
                                                                   : nullptr;
        if (!goals || field.value.is_null()) {
            continue;
        }
        *goals = intValue(field.value);
        if (!*goals) {
            return false;
        }
    }
    return true;
}

} // namespace

bool collectFixture(element fixture, FixtureFields& f, std::string& problem) {
    simdjson::dom::object object;
    if (fixture.get_object().get(object) != simdjson::SUCCESS) {
        problem = "not an object";
        return false;
    }
    for (const auto field : object) {
        const std::string_view key = field.key;
        Field* slot = key == "homeTeamName"   ? &f.home
                      : key == "awayTeamName" ? &f.away
                      : key == "result"       ? &f.result
                      : key == "date"         ? &f.date
                      : key == "status"       ? &f.status
                      : key == "stage"        ? &f.stage
                      : key == "message"      ? &f.message
                      : key == "nextRound"    ? &f.nextRound
                      : key == "events"       ? &f.events
                      : key == "posession"    ? &f.posession
                      : key == "localSquad"   ? &f.localSquad
                      : key == "visitorSquad" ? &f.visitorSquad
                      : key == "stadium"      ? &f.stadium
                      : key == "tv"           ? &f.tv
                      : key == "penalties"    ? &f.penalties
                                              : nullptr;
        if (slot && !field.value.is_null()) {
            *slot = field.value;
        }
    }
    return true;
}

std::optional<std::string_view> fixtureStage(const FixtureFields& fields) {
    return fields.stage ? textValue(*fields.stage) : std::nullopt;
}

std::string matchTeamName(std::string_view name) {
    std::string text(name);
    text::replaceAll(text, "ú", "Ú");
    return text::toUpperAscii(text);
}

std::optional<Partido> decodeFixture(const FixtureFields& f, bool withPenalties, LocalZone& zone,
                                     std::int64_t& kickoffUtc, std::string& problem) {
    const auto required = [](const Field& value) {
        return value ? textValue(*value) : std::nullopt;
    };
    const auto home = required(f.home);
    const auto away = required(f.away);
    const auto date = required(f.date);
    const auto status = required(f.status);
    const auto stage = required(f.stage);
    if (!home || !away || !date || !status || !stage) {
        problem = "a team, the date, the status or the stage is missing or not a text";
        return std::nullopt;
    }
    const auto kickoff = parseKickoffUtc(*date);
    if (!kickoff) {
        problem = "date \"" + std::string(*date) + "\" is not a UTC date and time";
        return std::nullopt;
    }
    Partido partido;
    const auto text = [](const element& value) { return textValue(value); };
    const auto number = [](const element& value) { return intValue(value); };
    bool typesRight = readScore(f.result, partido) &&
                      optionalField(f.stadium, text, partido.estadio) &&
                      optionalField(f.message, text, partido.mensaje) &&
                      optionalField(f.nextRound, number, partido.siguiente_ronda) &&
                      optionalField(f.posession, text, partido.posesion) &&
                      optionalField(f.localSquad, text, partido.formacion_local) &&
                      optionalField(f.visitorSquad, text, partido.formacion_visitante) &&
                      optionalField(f.tv, text, partido.tv);
    if (typesRight && f.events) {
        typesRight = readEvents(*f.events, partido.eventos.emplace());
    }
    if (typesRight && withPenalties && f.penalties) {
        typesRight = readPenalties(*f.penalties, partido.penalties.emplace());
    }
    if (!typesRight) {
        problem = "an optional key has the wrong type";
        return std::nullopt;
    }
    partido.eq_local = matchTeamName(*home);
    partido.eq_visitante = matchTeamName(*away);
    partido.estado = std::string(*status);
    partido.fase = std::string(*stage);
    kickoffUtc = *kickoff;
    const std::tm& local = zone.at(*kickoff);
    partido.fecha = dateText(local);
    partido.hora = timeText(local);
    return partido;
}

} // namespace velmora::feed

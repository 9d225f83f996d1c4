#include "feed/rosters.h"

#include "app/text/ascii_case.h"
#include "app/text/replace_all.h"
#include "feed/fixture_decoder.h"

namespace velmora::feed {
namespace {

std::optional<Goleador> decodeScorer(simdjson::dom::element value) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    std::optional<std::string_view> player;
    std::optional<std::string_view> team;
    std::optional<std::string_view> minutes;
    std::optional<int> goals;
    std::optional<int> assists;
    std::optional<int> shots;
    std::optional<int> target;
    for (const auto field : object) {
        if (field.key == "player") {
            player = textValue(field.value);
        } else if (field.key == "team") {
            team = textValue(field.value);
        } else if (field.key == "minutesPlayed") {
            minutes = textValue(field.value);
        } else if (field.key == "goals") {
            goals = intValue(field.value);
        } else if (field.key == "assists") {
            assists = intValue(field.value);
        } else if (field.key == "shots") {
            shots = intValue(field.value);
        } else if (field.key == "target") {
            target = intValue(field.value);
        }
    }
    if (!player || !team || !minutes || !goals || !assists || !shots || !target) {
        return std::nullopt;
    }
    return Goleador{std::string(*player),
                    scorerClubName(*team),
                    *goals,
                    *assists,
                    std::string(*minutes),
                    *shots,
                    *target};
}

// A squad's position lists are empty while no squad is published, so they may be missing.
std::optional<PlantillaEquipo> decodeSquad(simdjson::dom::element value) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    std::optional<std::string_view> team;
    PlantillaEquipo squad;
    for (const auto field : object) {
        std::string* slot = field.key == "date"              ? &squad.fecha
                            : field.key == "porteros"        ? &squad.porteros
                            : field.key == "defensores"      ? &squad.defensas
                            : field.key == "centrocampistas" ? &squad.centrocampistas
                            : field.key == "delanteros"      ? &squad.delanteros
                                                             : nullptr;
        if (field.key == "team") {
            team = textValue(field.value);
            if (!team) {
                return std::nullopt;
            }
        } else if (slot && !field.value.is_null()) {
            const auto text = textValue(field.value);
            if (!text) {
                return std::nullopt;
            }
            *slot = std::string(*text);
        }
    }
    if (!team) {
        return std::nullopt;
    }
    squad.equipo = matchTeamName(*team);
    return squad;
}

} // namespace

std::string scorerClubName(std::string_view team) {
    std::string text(team);
    text::replaceAll(text, " FC", "");
    return text::toLowerAscii(text);
}

void buildScorers(simdjson::dom::array scorers, std::vector<Goleador>& into, SkipCount& skipped) {
    int place = 0;
    for (simdjson::dom::element value : scorers) {
        ++place;
        if (auto scorer = decodeScorer(value)) {
            into.push_back(std::move(*scorer));
        } else {
            skipped.skip("scorers", "scorer " + std::to_string(place) +
                                        " lacks a key or has one of the wrong type");
        }
    }
}

void buildSquads(simdjson::dom::array squads, std::vector<PlantillaEquipo>& into,
                 SkipCount& skipped) {
    int place = 0;
    for (simdjson::dom::element value : squads) {
        ++place;
        if (auto squad = decodeSquad(value)) {
            into.push_back(std::move(*squad));
        } else {
            skipped.skip("squads", "squad " + std::to_string(place) +
                                       " lacks its team or has a key of the wrong type");
        }
    }
}

} // namespace velmora::feed

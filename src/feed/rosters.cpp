// SPDX-License-Identifier: MIT
#include "feed/rosters.h"

#include "feed/fixture_decoder.h"
#include "text/ascii_case.h"
#include "text/replace_all.h"

namespace velmora::feed {
namespace {

// All seven keys are required, in any order, and other keys are ignored. A repeated key overwrites
// the earlier result, even with an empty one, so an unusable last copy rejects the scorer.
std::optional<Goleador> decodeScorer(simdjson::dom::element value, const Allocator& allocator,
                                     SkipCount& notes) {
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
            player = textValue(field.value, kNameLimit, notes);
        } else if (field.key == "team") {
            team = textValue(field.value, kNameLimit, notes);
        } else if (field.key == "minutesPlayed") {
            minutes = textValue(field.value, kTextLimit, notes);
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
    // This tests presence, not value: a scorer with 0 goals and 0 assists is kept.
    if (!player || !team || !minutes || !goals || !assists || !shots || !target) {
        return std::nullopt;
    }
    std::optional<Goleador> scorer(std::in_place, allocator);
    scorer->jugador = *player;
    scorer->equipo = scorerClubName(*team);
    scorer->cantidad_goles = *goals;
    scorer->asistencias = *assists;
    scorer->minutos_jugados = *minutes;
    scorer->tiros = *shots;
    scorer->aciertos = *target;
    return scorer;
}

// A squad's position lists are empty while no squad is published, so they may be missing.
std::optional<PlantillaEquipo> decodeSquad(simdjson::dom::element value, const Allocator& allocator,
                                           SkipCount& notes) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    std::optional<std::string_view> team;
    std::optional<PlantillaEquipo> squad(std::in_place, allocator);
    for (const auto field : object) {
        // Maps a key to the text it fills. An unknown key gives a null slot and is passed over,
        // and "team" has no slot because its value is rewritten by matchTeamName after the loop.
        Text* slot = field.key == "date"              ? &squad->fecha
                     : field.key == "porteros"        ? &squad->porteros
                     : field.key == "defensores"      ? &squad->defensas
                     : field.key == "centrocampistas" ? &squad->centrocampistas
                     : field.key == "delanteros"      ? &squad->delanteros
                                                      : nullptr;
        if (field.key == "team") {
            team = textValue(field.value, kNameLimit, notes);
            if (!team) {
                return std::nullopt;
            }
        } else if (slot && !field.value.is_null()) {
            // A null was already let through as if the key were missing, leaving the field as
            // constructed. Any other value that textValue refuses drops the whole squad, even if
            // its other lists were good.
            const auto text = textValue(field.value, kTextLimit, notes);
            if (!text) {
                return std::nullopt;
            }
            *slot = *text;
        }
    }
    // Reached without a team only when the key never appeared, since a refused one has already
    // returned.
    if (!team) {
        return std::nullopt;
    }
    squad->equipo = matchTeamName(*team);
    return squad;
}

// One record per element in document order; `why` names the element by its place at "#".
template <typename Record, typename Decode>
void buildEach(simdjson::dom::array elements, std::pmr::vector<Record>& into, Decode decode,
               SkipCount& skipped, std::string_view what, std::string_view why) {
    // Counts from 1 and includes skipped elements, so a reported number can be matched to the
    // document.
    int place = 0;
    for (simdjson::dom::element value : elements) {
        ++place;
        if (auto record = decode(value, into.get_allocator(), skipped)) {
            into.push_back(std::move(*record));
        } else {
            // With place 3, "scorer #: ..." becomes "scorer 3: ...". Every `why` must contain a
            // "#": without one, find returns npos and replace throws std::out_of_range.
            std::string reason(why);
            reason.replace(reason.find('#'), 1, std::to_string(place));
            skipped.skip(what, reason);
        }
    }
}

} // namespace

// The removal comes before the lower-casing because the pattern is upper case and matches exactly.
// "Norte FC" gives "norte", while "FC Norte" gives "fc norte", having no space before its "FC".
std::string scorerClubName(std::string_view team) {
    std::string text(team);
    text::replaceAll(text, " FC", "");
    return text::toLowerAscii(text);
}

void buildScorers(simdjson::dom::array scorers, std::pmr::vector<Goleador>& into,
                  SkipCount& skipped) {
    buildEach(scorers, into, decodeScorer, skipped, "scorers",
              "scorer #: a key is missing or of the wrong type");
}

void buildSquads(simdjson::dom::array squads, std::pmr::vector<PlantillaEquipo>& into,
                 SkipCount& skipped) {
    buildEach(squads, into, decodeSquad, skipped, "squads",
              "squad #: its team is missing or a key is of the wrong type");
}

} // namespace velmora::feed

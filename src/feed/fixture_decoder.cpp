// SPDX-License-Identifier: MIT
#include "feed/fixture_decoder.h"

#include "feed/json_values.h"
#include "text/ascii_case.h"

namespace velmora::feed {
namespace {

using simdjson::dom::element;
using Field = FixtureFields::Field;

// An optional key: absent or null gives nothing; any other value must be of the right type.
template <typename T, typename Read>
bool optionalField(const Field& value, Read read, std::optional<T>& out) {
    // `collectFixture` leaves null values out of their slots, so an empty slot stands for both
    // absent and null. False therefore means one thing only: a value of the wrong type.
    if (!value) {
        return true;
    }
    auto got = read(*value);
    if (!got) {
        return false;
    }
    out = *got;
    return true;
}

bool readEvents(const element& value, std::vector<MatchEvent>& events, SkipCount& notes) {
    simdjson::dom::array array;
    if (value.get_array().get(array) != simdjson::SUCCESS) {
        return false;
    }
    // The vector is reused from fixture to fixture, so the events of the one before have to go
    // first.
    events.clear();
    for (element item : array) {
        simdjson::dom::object event;
        if (item.get_object().get(event) != simdjson::SUCCESS || event.size() == 0) {
            return false;
        }
        // Only the first key of an event counts: {"a": "x", "b": "y"} becomes the pair a and x. A
        // value that cannot be read as text keeps its event, with an empty text.
        const auto field = *event.begin();
        const auto text = textValue(field.value, kTextLimit, notes);
        events.emplace_back(field.key, text ? *text : std::string_view());
    }
    return true;
}

bool readPenalties(const element& value, std::optional<ShootOutTexts>& penalties,
                   SkipCount& notes) {
    std::optional<std::string_view> home;
    std::optional<std::string_view> away;
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return false;
    }
    for (const auto field : object) {
        if (field.key == "home") {
            home = textValue(field.value, kTextLimit, notes);
        } else if (field.key == "away") {
            away = textValue(field.value, kTextLimit, notes);
        }
    }
    // Half a shoot-out result is no result: with either side missing or unreadable the object is
    // refused, and the whole fixture with it.
    if (!home || !away) {
        return false;
    }
    penalties = ShootOutTexts{*home, *away};
    return true;
}

// A goal count that is no whole number leaves the match without a score, as before kick-off.
bool readScore(const Field& value, Partido& partido, SkipCount& notes) {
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
        // Both sides are cleared because the other may already be stored: with 2 for the home team
        // and "x" for the away team, the 2 goes too. The answer is still true, so the match is
        // kept without a score.
        if (!*goals) {
            partido.resul_local.reset();
            partido.resul_visit.reset();
            notes.skip("scores", std::string(field.key) + " is not a whole number that fits");
            return true;
        }
    }
    return true;
}

// "ú" (C3 BA) and "Ú" (C3 9A) differ in their second byte only, and no byte of a multi-byte
// letter is an ASCII letter, so one pass over the text makes both changes, in place.
void toMatchTeamName(std::string& text) {
    // The extra step of `i` passes over the second byte of the pair, and the length never changes.
    // Other accented letters stay as they are, so "Perú" becomes "PERÚ" but "Atlético" becomes
    // "ATLéTICO".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\xC3' && i + 1 < text.size() && text[i + 1] == '\xBA') {
            text[++i] = '\x9A';
        } else {
            text[i] = text::upperAscii(text[i]);
        }
    }
}

// The key's length and first letter pick its one candidate, so each key costs one comparison.
FixtureFields::Field* slotFor(FixtureFields& f, std::string_view key) {
    const auto is = [key](std::string_view name, FixtureFields::Field& slot) {
        return key == name ? &slot : nullptr;
    };
    // The letters tested only choose the candidate, and the full comparison decides: "stream" is
    // compared with "status" and gets no slot. A new key needs a test that tells it apart from the
    // others of its length.
    switch (key.size()) {
    case 2:
        return is("tv", f.tv);
    case 4:
        return is("date", f.date);
    case 5:
        return is("stage", f.stage);
    case 6:
        return key[0] == 'r'   ? is("result", f.result)
               : key[1] == 't' ? is("status", f.status)
                               : is("events", f.events);
    case 7:
        return key[1] == 'e' ? is("message", f.message) : is("stadium", f.stadium);
    case 9:
        return key[0] == 'n'   ? is("nextRound", f.nextRound)
               : key[1] == 'o' ? is("posession", f.posession)
                               : is("penalties", f.penalties);
    case 10:
        return is("localSquad", f.localSquad);
    case 12:
        return key[0] == 'h'   ? is("homeTeamName", f.home)
               : key[0] == 'a' ? is("awayTeamName", f.away)
                               : is("visitorSquad", f.visitorSquad);
    default:
        return nullptr;
    }
}

} // namespace

bool collectFixture(element fixture, FixtureFields& f, std::string& problem) {
    simdjson::dom::object object;
    if (fixture.get_object().get(object) != simdjson::SUCCESS) {
        problem = "not an object";
        return false;
    }
    for (const auto field : object) {
        Field* slot = slotFor(f, field.key);
        // When a key is repeated, its last value that is not null wins. The slots hold handles
        // into the parsed document, so they are good only while that document is.
        if (slot && !field.value.is_null()) {
            *slot = field.value;
        }
    }
    return true;
}

std::optional<std::string_view> fixtureStage(const FixtureFields& fields) {
    // Read without notes, since `decodeFixture` reads the stage again with them; a fixture that
    // the filter drops thus leaves no trace in the log.
    return fields.stage ? textValue(*fields.stage, kTextLimit) : std::nullopt;
}

std::string matchTeamName(std::string_view name) {
    std::string text;
    matchTeamName(name, text);
    return text;
}

void matchTeamName(std::string_view name, std::string& into) {
    into.assign(name);
    toMatchTeamName(into);
}

const std::tm* decodeFixture(const FixtureFields& f, bool withPenalties,
                             const std::optional<DetailSpan>& detailSpan, LocalZone& zone,
                             Partido& partido, FixtureDraft& draft, std::string& problem,
                             SkipCount& notes) {
    const auto required = [&notes](const Field& value, std::size_t limit) {
        return value ? textValue(*value, limit, notes) : std::nullopt;
    };
    const auto home = required(f.home, kNameLimit);
    const auto away = required(f.away, kNameLimit);
    const auto date = required(f.date, kTextLimit);
    const auto status = required(f.status, kTextLimit);
    const auto stage = required(f.stage, kTextLimit);
    if (!home || !away || !date || !status || !stage) {
        problem = "a team, the date, the status or the stage is missing or not a text";
        return nullptr;
    }
    const auto utc = parseKickoffUtc(*date);
    if (!utc) {
        problem = "date \"" + std::string(*date) + "\" is not a UTC date and time";
        return nullptr;
    }
    const auto text = [&notes](const element& value) {
        return textValue(value, kTextLimit, notes);
    };
    MatchTexts& texts = draft.texts;
    texts = {};
    // A detail field left for later is still checked, so that a download skips the fixtures it
    // always skipped, and its cut counted for the document's log line.
    MatchTexts unread;
    MatchTexts& details = detailSpan ? unread : texts;
    bool typesRight = readScore(f.result, partido, notes) &&
                      optionalField(f.stadium, text, details.estadio) &&
                      optionalField(f.message, text, texts.mensaje) &&
                      optionalField(f.posession, text, texts.posesion) &&
                      optionalField(f.localSquad, text, details.formacion_local) &&
                      optionalField(f.visitorSquad, text, details.formacion_visitante) &&
                      optionalField(f.tv, text, details.tv);
    if (typesRight && f.events) {
        typesRight = readEvents(*f.events, draft.events, notes);
        texts.eventos = draft.events;
    }
    if (typesRight && withPenalties && f.penalties) {
        typesRight = readPenalties(*f.penalties, texts.penalties, notes);
    }
    if (!typesRight) {
        problem = "an optional key has the wrong type";
        return nullptr;
    }
    // Without a next round the list marks no team as going through.
    if (f.nextRound) {
        partido.siguiente_ronda = intValue(*f.nextRound);
        if (!partido.siguiente_ronda) {
            notes.skip("next rounds", "nextRound is not a whole number that fits");
        }
    }
    draft.home = *home;
    toMatchTeamName(draft.home);
    draft.away = *away;
    toMatchTeamName(draft.away);
    partido.kickoffUtc = *utc;
    partido.detailSpan = detailSpan;
    const std::tm& local = zone.at(*utc);
    draft.fecha = dateText(local);
    draft.hora = timeText(local);
    texts.eq_local = draft.home;
    texts.eq_visitante = draft.away;
    texts.fecha = draft.fecha;
    texts.hora = draft.hora;
    texts.estado = *status;
    texts.fase = *stage;
    return &local;
}

} // namespace velmora::feed

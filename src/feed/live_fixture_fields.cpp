// SPDX-License-Identifier: MIT
#include "feed/live_fixture_fields.h"

namespace velmora::feed {
namespace {

using simdjson::SUCCESS;
using simdjson::ondemand::object;
using simdjson::ondemand::value;

bool isNull(value& v) {
    bool null = false;
    return v.is_null().get(null) == SUCCESS && null;
}

bool readText(value v, std::size_t limit, std::optional<std::string_view>& out, SkipCount& notes) {
    out = textValue(v, limit, notes);
    return out.has_value();
}

// A key every fixture has: one that is no text leaves the fixture without it, which the
// check of the whole object then reports.
bool readRequired(value v, std::size_t limit, std::optional<std::string_view>& out,
                  SkipCount& notes) {
    out = textValue(v, limit, notes);
    return true;
}

// A goal count that is no whole number leaves the match without a score, as before kick-off.
bool readScore(value v, LiveFixtureFields& f, SkipCount& notes) {
    object result;
    if (v.get_object().get(result) != SUCCESS) {
        return false;
    }
    for (auto field : result) {
        std::string_view key;
        value goals;
        if (field.unescaped_key().get(key) != SUCCESS || field.value().get(goals) != SUCCESS) {
            return false;
        }
        std::optional<int>* into = key == "goalsHomeTeam"   ? &f.goalsHome
                                   : key == "goalsAwayTeam" ? &f.goalsAway
                                                            : nullptr;
        if (!into || isNull(goals)) {
            continue;
        }
        *into = intValue(goals);
        if (!*into) {
            f.goalsHome.reset();
            f.goalsAway.reset();
            notes.skip("scores", std::string(key) + " is not a whole number that fits");
            return true;
        }
    }
    return true;
}

bool readEvents(value v, std::vector<MatchEvent>& events, SkipCount& notes) {
    simdjson::ondemand::array array;
    if (v.get_array().get(array) != SUCCESS) {
        return false;
    }
    events.clear();
    for (auto item : array) {
        object event;
        if (item.get_object().get(event) != SUCCESS) {
            return false;
        }
        // The event is its object's first key; the rest of the object is not read.
        bool read = false;
        for (auto field : event) {
            std::string_view kind;
            value caption;
            if (field.unescaped_key().get(kind) != SUCCESS ||
                field.value().get(caption) != SUCCESS) {
                return false;
            }
            const auto text = textValue(caption, kTextLimit, notes);
            events.emplace_back(kind, text ? *text : std::string_view());
            read = true;
            break;
        }
        if (!read) {
            return false;
        }
    }
    return true;
}

bool readPenalties(value v, std::optional<ShootOutTexts>& penalties, SkipCount& notes) {
    object shootOut;
    if (v.get_object().get(shootOut) != SUCCESS) {
        return false;
    }
    std::optional<std::string_view> home;
    std::optional<std::string_view> away;
    for (auto field : shootOut) {
        std::string_view key;
        value side;
        if (field.unescaped_key().get(key) != SUCCESS || field.value().get(side) != SUCCESS) {
            return false;
        }
        if (key == "home") {
            home = textValue(side, kTextLimit, notes);
        } else if (key == "away") {
            away = textValue(side, kTextLimit, notes);
        }
    }
    if (!home || !away) {
        return false;
    }
    penalties = ShootOutTexts{*home, *away};
    return true;
}

bool readField(std::string_view key, value v, bool withPenalties, LiveFixtureFields& f,
               SkipCount& notes) {
    if (key == "homeTeamName") {
        return readRequired(v, kNameLimit, f.home, notes);
    }
    if (key == "awayTeamName") {
        return readRequired(v, kNameLimit, f.away, notes);
    }
    if (key == "stage") {
        return readRequired(v, kTextLimit, f.stage, notes);
    }
    if (key == "date") {
        return readRequired(v, kTextLimit, f.date, notes);
    }
    if (key == "status") {
        return readRequired(v, kTextLimit, f.status, notes);
    }
    if (key == "result") {
        f.goalsHome.reset();
        f.goalsAway.reset();
        return readScore(v, f, notes);
    }
    if (key == "message") {
        return readText(v, kTextLimit, f.message, notes);
    }
    if (key == "posession") {
        return readText(v, kTextLimit, f.posession, notes);
    }
    if (key == "nextRound") {
        f.nextRound = intValue(v);
        if (!f.nextRound) {
            notes.skip("next rounds", "nextRound is not a whole number that fits");
        }
        return true;
    }
    if (key == "events") {
        f.hasEvents = true;
        return readEvents(v, f.events, notes);
    }
    if (key == "penalties" && withPenalties) {
        return readPenalties(v, f.penalties, notes);
    }
    return true;
}

} // namespace

bool readLiveFixture(value fixture, bool withPenalties, LiveFixtureFields& fields,
                     std::string& problem, SkipCount& notes) {
    std::vector<MatchEvent> events = std::move(fields.events);
    events.clear();
    fields = {};
    fields.events = std::move(events);
    object object;
    if (fixture.get_object().get(object) != SUCCESS) {
        problem = "not an object";
        return false;
    }
    for (auto field : object) {
        std::string_view key;
        value v;
        if (field.unescaped_key().get(key) != SUCCESS || field.value().get(v) != SUCCESS) {
            problem = "not an object";
            return false;
        }
        if (isNull(v)) {
            continue;
        }
        if (!readField(key, v, withPenalties, fields, notes)) {
            problem = "an optional key has the wrong type";
            return false;
        }
    }
    if (!fields.home || !fields.away || !fields.date || !fields.status || !fields.stage) {
        problem = "a team, the date, the status or the stage is missing or not a text";
        return false;
    }
    return true;
}

} // namespace velmora::feed

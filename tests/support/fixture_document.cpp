// SPDX-License-Identifier: MIT
#include "support/fixture_document.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace velmora::testing {
namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

// Byte for byte: a test's text reaches the decoder as given, also bytes that are no UTF-8,
// which a round trip through QString would replace.
std::string jsonText(std::string_view value) {
    std::string text = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text + "\"";
}

void put(Keys& keys, std::string_view key, std::string json) {
    const auto at = std::find_if(keys.begin(), keys.end(),
                                 [key](const auto& pair) { return pair.first == key; });
    if (at != keys.end()) {
        at->second = std::move(json);
    } else {
        keys.emplace_back(key, std::move(json));
    }
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += (i ? ", " : "") + parts[i];
    }
    return text;
}

} // namespace

FixtureDocument& FixtureDocument::match(std::string_view home, std::string_view away) {
    Fixture& f = fixtures_.emplace_back();
    f.keys = {{"homeTeamName", jsonText(home)},
              {"awayTeamName", jsonText(away)},
              {"date", jsonText(kKickoff)},
              {"stage", jsonText(stage_)},
              {"status", jsonText("TIMED")},
              {"result", R"({"goalsHomeTeam": null, "goalsAwayTeam": null})"},
              {"tv", jsonText("TV")}};
    return *this;
}

FixtureDocument& FixtureDocument::kickoff(std::string_view utc) {
    return raw("date", jsonText(utc));
}

FixtureDocument& FixtureDocument::stage(std::string_view stage) {
    return raw("stage", jsonText(stage));
}

FixtureDocument& FixtureDocument::state(std::string_view status) {
    return raw("status", jsonText(status));
}

FixtureDocument& FixtureDocument::score(int home, int away) {
    return raw("result", "{\"goalsHomeTeam\": " + std::to_string(home) +
                             ", \"goalsAwayTeam\": " + std::to_string(away) + "}");
}

FixtureDocument& FixtureDocument::event(std::string_view kind, std::string_view text) {
    current().events.push_back("{" + jsonText(kind) + ": " + jsonText(text) + "}");
    return *this;
}

FixtureDocument& FixtureDocument::penalties(std::string_view home, std::string_view away) {
    return raw("penalties", "{\"home\": " + jsonText(home) + ", \"away\": " + jsonText(away) + "}");
}

FixtureDocument& FixtureDocument::text(std::string_view key, std::string_view value) {
    return raw(key, jsonText(value));
}

FixtureDocument& FixtureDocument::raw(std::string_view key, std::string json) {
    put(current().keys, key, std::move(json));
    return *this;
}

FixtureDocument& FixtureDocument::without(std::string_view key) {
    std::erase_if(current().keys, [key](const auto& pair) { return pair.first == key; });
    return *this;
}

FixtureDocument& FixtureDocument::rawFixture(std::string json) {
    fixtures_.push_back({{}, {}, std::move(json)});
    return *this;
}

FixtureDocument& FixtureDocument::section(std::string_view key, std::string json) {
    put(sections_, key, std::move(json));
    return *this;
}

FixtureDocument::Fixture& FixtureDocument::current() {
    if (fixtures_.empty() || !fixtures_.back().whole.empty()) {
        throw std::logic_error("a fixture's details come after its match()");
    }
    return fixtures_.back();
}

std::string FixtureDocument::fixtureText(const Fixture& fixture) {
    if (!fixture.whole.empty()) {
        return fixture.whole;
    }
    std::vector<std::string> keys;
    for (const auto& [key, json] : fixture.keys) {
        keys.push_back(jsonText(key) + ": " + json);
    }
    if (!fixture.events.empty()) {
        keys.push_back("\"events\": [" + joined(fixture.events) + "]");
    }
    return "{" + joined(keys) + "}";
}

std::string FixtureDocument::text() const {
    std::vector<std::string> fixtures;
    for (const Fixture& f : fixtures_) {
        fixtures.push_back(fixtureText(f));
    }
    std::vector<std::string> keys{"\"fixtures\": [" + joined(fixtures) + "]"};
    for (const auto& [key, json] : sections_) {
        keys.push_back(jsonText(key) + ": " + json);
    }
    return "{" + joined(keys) + "}";
}

QJsonArray FixtureDocument::fixtures() const {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text()))
        .object()["fixtures"]
        .toArray();
}

} // namespace velmora::testing

// SPDX-License-Identifier: MIT
#pragma once

// A fixtures document as the data server sends it, written by a few chained calls:
//
//     FixtureDocument().match("Arsenal", "Chelsea").live().score(1, 0).goal("67' Aubameyang")
//
// Each match() starts a fixture that kicks off on the evening after the tests' usual now,
// unscored, "TIMED", with a channel, at the document's stage (the league's unless given); the
// calls after it change that fixture.
// text() gives the JSON text, fixtures() the same fixtures as Qt values to splice into a
// generated feed.

#include <QJsonArray>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::testing {

class FixtureDocument {
public:
    static constexpr const char* kKickoff = "2018-12-12T20:00:00Z";
    static constexpr const char* kLeagueStage = "English Premier League | Jornada 16";

    explicit FixtureDocument(std::string_view stage = kLeagueStage) : stage_(stage) {}

    FixtureDocument& match(std::string_view home, std::string_view away);
    // Kick-off in UTC, as the feed writes it ("2018-12-12T20:00:00Z").
    FixtureDocument& kickoff(std::string_view utc);
    FixtureDocument& stage(std::string_view stage);
    FixtureDocument& state(std::string_view status);
    FixtureDocument& live() { return state("LIVE"); }
    FixtureDocument& finished() { return state("FINISHED"); }
    FixtureDocument& score(int home, int away);
    FixtureDocument& event(std::string_view kind, std::string_view text);
    FixtureDocument& goal(std::string_view text) { return event("goal", text); }
    FixtureDocument& penalties(std::string_view home, std::string_view away);
    // Any other text key of a fixture: "stadium", "message", "tv", "posession", ...
    FixtureDocument& text(std::string_view key, std::string_view value);
    // A key of the current fixture with a JSON value as given, also one of the wrong type.
    FixtureDocument& raw(std::string_view key, std::string json);
    FixtureDocument& without(std::string_view key);
    // A whole fixture as given, for fixtures no well-formed call can write.
    FixtureDocument& rawFixture(std::string json);
    // A top-level key beside the fixtures ("standings", "standingsChampions", "squads").
    FixtureDocument& section(std::string_view key, std::string json);

    std::string text() const;
    QJsonArray fixtures() const;

private:
    using Keys = std::vector<std::pair<std::string, std::string>>;
    struct Fixture {
        Keys keys;
        std::vector<std::string> events;
        std::string whole;
    };

    Fixture& current();
    static std::string fixtureText(const Fixture& fixture);

    std::string stage_;
    std::vector<Fixture> fixtures_;
    Keys sections_;
};

} // namespace velmora::testing

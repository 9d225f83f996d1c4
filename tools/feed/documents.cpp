// SPDX-License-Identifier: MIT
#include "tools/feed/documents.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velmora::feedgen {
namespace {

// Copies the bytes into a QString, so the result outlives a view of a temporary, such as the
// std::to_string text in scorersDocument. The size goes along because a string_view need not end
// in a zero byte.
QString text(std::string_view value) {
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

// Optional fields are left out when unset, except the score: its two keys are present in both
// cases and hold null for a match without a result. The flag lets a caller drop the penalties even
// when the fixture has them.
QJsonObject fixtureObject(const Fixture& fixture, bool withShootout) {
    QJsonObject object{
        {"homeTeamName", text(fixture.home)},
        {"awayTeamName", text(fixture.away)},
        {"date", text(isoInstant(fixture.kickoff))},
        {"status", text(fixture.status)},
        {"stage", text(fixture.stage)},
        {"stadium", text(fixture.stadium)},
        {"tv", text(fixture.tv)},
    };
    QJsonObject result;
    if (fixture.result) {
        result["goalsHomeTeam"] = fixture.result->home;
        result["goalsAwayTeam"] = fixture.result->away;
    } else {
        result["goalsHomeTeam"] = QJsonValue::Null;
        result["goalsAwayTeam"] = QJsonValue::Null;
    }
    object["result"] = result;
    if (fixture.message) {
        object["message"] = text(*fixture.message);
    }
    if (fixture.nextRound) {
        object["nextRound"] = *fixture.nextRound;
    }
    if (fixture.events) {
        QJsonArray events;
        for (const Event& event : *fixture.events) {
            // One object per event, with the kind as its key. A single object for the whole
            // timeline would merge events of the same kind and lose their order.
            events.append(QJsonObject{{text(event.kind), text(event.text)}});
        }
        object["events"] = events;
    }
    if (fixture.possession) {
        object["posession"] = text(*fixture.possession);
    }
    if (fixture.localSquad) {
        object["localSquad"] = text(*fixture.localSquad);
    }
    if (fixture.visitorSquad) {
        object["visitorSquad"] = text(*fixture.visitorSquad);
    }
    if (withShootout && fixture.penalties) {
        object["penalties"] = QJsonObject{{"home", text(fixture.penalties->home)},
                                          {"away", text(fixture.penalties->away)}};
    }
    return object;
}

QJsonArray fixtureArray(const std::vector<Fixture>& fixtures, bool withShootouts) {
    QJsonArray array;
    for (const Fixture& fixture : fixtures) {
        array.append(fixtureObject(fixture, withShootouts));
    }
    return array;
}

QJsonArray groupArray(const std::vector<StandingRow>& rows) {
    QJsonArray group;
    for (const StandingRow& row : rows) {
        group.append(QJsonObject{
            {"teamName", text(row.team)},
            {"playedGames", row.played},
            {"wins", row.won},
            {"draws", row.drawn},
            {"losses", row.lost},
            {"goals", row.goals},
            {"goalsAgainst", row.goalsAgainst},
            {"goalDifference", row.statedDifference},
            {"points", row.points},
        });
    }
    return group;
}

QByteArray serialised(const QJsonDocument& document) {
    return document.toJson(QJsonDocument::Indented);
}

} // namespace

QByteArray cupFixturesDocument(const Season& season) {
    QJsonArray groups;
    for (const auto& group : season.cupGroups) {
        // Each group becomes an array of its own, so standingsChampions is an array of arrays.
        groups.append(groupArray(group));
    }
    return serialised(QJsonDocument{QJsonObject{
        {"fixtures", fixtureArray(season.cupFixtures, false)},
        {"standingsChampions", groups},
    }});
}

QByteArray leagueFixturesDocument(const Season& season) {
    QJsonArray squads;
    for (const SquadList& squad : season.squads) {
        squads.append(QJsonObject{
            {"team", text(squad.team)},
            {"date", text(squad.date)},
            {"porteros", text(squad.goalkeepers)},
            {"defensores", text(squad.defenders)},
            {"centrocampistas", text(squad.midfielders)},
            {"delanteros", text(squad.forwards)},
        });
    }
    // The league is one group. Appended, not braced: clang reads QJsonArray{rows} as a copy of
    // the rows, GCC as an array holding them.
    QJsonArray standings;
    // This gives the league the same nesting as the cup: one outer array, here with a single group
    // inside.
    standings.append(groupArray(season.leagueTable));
    return serialised(QJsonDocument{QJsonObject{
        {"fixtures", fixtureArray(season.leagueFixtures, true)},
        {"standings", standings},
        {"squads", squads},
    }});
}

QByteArray scorersDocument(const std::vector<Scorer>& scorers) {
    QJsonArray array;
    for (const Scorer& scorer : scorers) {
        // Minutes are sent as text with their unit, so 812 becomes "812 min", while the other
        // counts stay JSON numbers.
        array.append(QJsonObject{
            {"player", text(scorer.player)},
            {"team", text(scorer.team)},
            {"goals", scorer.goals},
            {"assists", scorer.assists},
            {"minutesPlayed", text(std::to_string(scorer.minutes) + " min")},
            {"shots", scorer.shots},
            {"target", scorer.target},
        });
    }
    return serialised(QJsonDocument{array});
}

} // namespace velmora::feedgen

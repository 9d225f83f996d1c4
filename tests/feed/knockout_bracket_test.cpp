// SPDX-License-Identifier: MIT
// The knock-out bracket drawn from the cup fixtures, checked against the 2018-19 Champions
// League as it was played.

#include "feed/knockout_bracket.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace velmora::feed {
namespace {

// Matches read from a season file are turned into Partido records by playedKnockouts(), and
// knockoutBracket() groups those of one competition into four rounds of ties with aggregate scores
// and winners. The first test compares the result with a table written by hand, in order. The
// second cuts the same records back to the round of 16 and sets one match in play. The third
// builds a single level tie itself, without the file. The stage text carries competition, round
// and leg, so its wording here has to fit what the bracket looks for.
const std::map<std::string, std::string> kRoundNames{{"Round of 16", "Octavos de Final"},
                                                     {"Quarterfinals", "Cuartos de Final"},
                                                     {"Semifinals", "Semifinales"},
                                                     {"Final", "Final"}};

// The season's knock-out matches as the feed would list them: names in capitals without the
// country, the stage with its leg, the score after extra time where there was one.
std::vector<Partido> playedKnockouts() {
    QFile file(VELMORA_SOURCE_DIR "/tests/feed/data/uefa.cl.2018-19.json");
    // EXPECT and not ASSERT, because an ASSERT can stand only in a function that returns void.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray all = QJsonDocument::fromJson(file.readAll()).object()["matches"].toArray();
    std::vector<Partido> matches;
    std::set<std::set<std::string>> firstLegsSeen;
    for (const QJsonValue& value : all) {
        const QJsonObject m = value.toObject();
        // The map serves as a filter too: a match whose round is not a key in it, such as a group
        // match, is left out.
        const auto round = kRoundNames.find(m["round"].toString().toStdString());
        if (round == kRoundNames.end()) {
            continue;
        }
        const auto name = [](const QJsonValue& team) {
            QString text = team.toString();
            // "AFC Ajax (NED)" becomes "AFC Ajax". A name without a bracket gives index -1, for
            // which left() returns the whole text.
            text = text.left(text.lastIndexOf(" ("));
            std::string upper = text.toStdString();
            for (char& c : upper) {
                // Raises a to z only and leaves the bytes of accented letters as they are, which
                // is why the table below spells "BAYERN MüNCHEN" with a small ü.
                c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            }
            return upper;
        };
        Partido p;
        p.write({.eq_local = name(m["team1"]), .eq_visitante = name(m["team2"])});
        const QJsonObject score = m["score"].toObject();
        const QJsonArray goals =
            score.contains("et") ? score["et"].toArray() : score["ft"].toArray();
        p.resul_local = goals[0].toInt();
        p.resul_visit = goals[1].toInt();
        p.estado = "FINISHED";
        p.write({.fecha = m["date"].toString().toStdString(),
                 .hora = m["time"].toString().toStdString() + ":00"});
        // Built from the date and time written just above, so that step has to come first. The
        // text names no zone and Qt takes it as local time; no test here looks at the absolute
        // value.
        p.kickoffUtc = QDateTime::fromString(
                           QString::fromStdString(std::string(p.fecha) + "T" + std::string(p.hora)),
                           Qt::ISODate)
                           .toSecsSinceEpoch();
        std::string stage = round->second;
        if (stage != "Final") {
            // A set has no order, so A against B and B against A give the same key. The first
            // insertion succeeds and marks the first leg, the second fails and marks the return.
            // This needs the file to list first legs earlier, and one set does for all rounds
            // because the loser of a tie is out and the pair cannot meet again.
            const std::set<std::string> pair{std::string(p.eq_local), std::string(p.eq_visitante)};
            stage += firstLegsSeen.insert(pair).second ? " - Ida" : " - Vuelta";
        }
        p.write({.fase = "Champions League | " + stage});
        matches.push_back(std::move(p));
    }
    // The list holds other competitions too; they must not reach the bracket.
    Partido league;
    league.eq_local = "ARSENAL";
    league.eq_visitante = "CHELSEA";
    league.fase = "English Premier League | Jornada 16";
    league.estado = "FINISHED";
    // At the front, so that the last element is still a cup match, which the second test relies on
    // when it edits matches.back().
    matches.insert(matches.begin(), league);
    return matches;
}

// One tie as seen from the team that hosts the first leg. Goals are sums over the legs; winner is
// 1 for first, 2 for second and 0 while undecided. onAwayGoals marks a tie with level sums settled
// by goals scored away, as in the 3-3 of the first row.
struct PlayedTie {
    const char* round;
    const char* first;
    const char* second;
    int firstGoals;
    int secondGoals;
    int winner;
    bool onAwayGoals;
};

TEST(KnockoutBracket, EveryTieOfTheSeasonAsPlayed) {
    // The order is part of what is checked. A quarter-final stands where the earlier of the two
    // ties feeding it stands: LIVERPOOL FC against FC PORTO is second because FC PORTO won the
    // second tie of the round before, although LIVERPOOL FC won the sixth.
    const std::vector<PlayedTie> played{
        {"Octavos de Final", "MANCHESTER UNITED", "PARIS SAINT-GERMAIN", 3, 3, 1, true},
        {"Octavos de Final", "AS ROMA", "FC PORTO", 3, 4, 2, false},
        {"Octavos de Final", "TOTTENHAM HOTSPUR", "BORUSSIA DORTMUND", 4, 0, 1, false},
        {"Octavos de Final", "AFC AJAX", "REAL MADRID", 5, 3, 1, false},
        {"Octavos de Final", "OLYMPIQUE LYONNAIS", "FC BARCELONA", 1, 5, 2, false},
        {"Octavos de Final", "LIVERPOOL FC", "BAYERN MüNCHEN", 3, 1, 1, false},
        {"Octavos de Final", "FC SCHALKE 04", "MANCHESTER CITY", 2, 10, 2, false},
        {"Octavos de Final", "ATLéTICO MADRID", "JUVENTUS", 2, 3, 2, false},
        {"Cuartos de Final", "MANCHESTER UNITED", "FC BARCELONA", 0, 4, 2, false},
        {"Cuartos de Final", "LIVERPOOL FC", "FC PORTO", 6, 1, 1, false},
        {"Cuartos de Final", "TOTTENHAM HOTSPUR", "MANCHESTER CITY", 4, 4, 1, true},
        {"Cuartos de Final", "AFC AJAX", "JUVENTUS", 3, 2, 1, false},
        {"Semifinales", "FC BARCELONA", "LIVERPOOL FC", 3, 4, 2, false},
        {"Semifinales", "TOTTENHAM HOTSPUR", "AFC AJAX", 3, 3, 1, true},
        {"Final", "TOTTENHAM HOTSPUR", "LIVERPOOL FC", 0, 2, 2, false},
    };
    const auto matches = playedKnockouts();
    const auto rounds = knockoutBracket(matches, "Champions League");
    ASSERT_EQ(rounds.size(), 4u);
    std::vector<PlayedTie> found;
    for (const BracketRound& round : rounds) {
        for (const BracketTie& tie : round.ties) {
            ASSERT_TRUE(tie.firstGoals && tie.secondGoals) << tie.first;
            // The entries point into the strings of rounds, which therefore has to outlive found.
            found.push_back({round.name.c_str(), tie.first.c_str(), tie.second.c_str(),
                             *tie.firstGoals, *tie.secondGoals, tie.winner, tie.onAwayGoals});
            EXPECT_EQ(tie.legs.size(), round.name == "Final" ? 1u : 2u) << tie.first;
        }
    }
    ASSERT_EQ(found.size(), played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        const auto& want = played[i];
        const auto& got = found[i];
        const std::string at = std::string(want.round) + " " + want.first;
        EXPECT_STREQ(got.round, want.round) << at;
        EXPECT_STREQ(got.first, want.first) << at;
        EXPECT_STREQ(got.second, want.second) << at;
        EXPECT_EQ(got.firstGoals, want.firstGoals) << at;
        EXPECT_EQ(got.secondGoals, want.secondGoals) << at;
        EXPECT_EQ(got.winner, want.winner) << at;
        EXPECT_EQ(got.onAwayGoals, want.onAwayGoals) << at;
    }
}

TEST(KnockoutBracket, RoundsNotDrawnYetKeepTheirPlacesAndATieInPlayHasNoWinner) {
    auto matches = playedKnockouts();
    // Back to the night of the second legs of the round of 16: later rounds not drawn yet.
    std::erase_if(matches,
                  [](const Partido& p) { return p.fase.find("Octavos") == std::string::npos; });
    matches.back().estado = "LIVE";
    const auto rounds = knockoutBracket(matches, "Champions League");
    ASSERT_EQ(rounds.size(), 4u);
    // Places halve from round to round, 8, 4, 2, 1, and exist with empty team names before
    // anything is known about them.
    EXPECT_EQ(rounds[1].ties.size(), 4u);
    EXPECT_EQ(rounds[2].ties.size(), 2u);
    EXPECT_EQ(rounds[3].ties.size(), 1u);
    EXPECT_TRUE(rounds[3].ties[0].first.empty());
    const BracketTie& live = rounds[0].ties[5];
    EXPECT_EQ(live.first, "LIVERPOOL FC");
    // In the table above this tie ends 3-1 for the first team. With the same goals but the return
    // leg LIVE, there must be no winner yet.
    EXPECT_EQ(live.winner, 0);
    EXPECT_EQ(*live.firstGoals, 3) << "the running score counts in the aggregate";
}

TEST(KnockoutBracket, LevelOnEverythingTheFeedSaysWhoWentThrough) {
    std::vector<Partido> matches(2);
    matches[0].eq_local = "A";
    matches[0].eq_visitante = "B";
    matches[1].eq_local = "B";
    matches[1].eq_visitante = "A";
    for (std::size_t i = 0; i < 2; ++i) {
        // With no other round in the list, the semi-finals must still be found at index 2.
        matches[i].write({.fase = i ? "Champions League | Semifinales - Vuelta"
                                    : "Champions League | Semifinales - Ida"});
        matches[i].estado = "FINISHED";
        matches[i].resul_local = 1;
        matches[i].resul_visit = 1;
        matches[i].kickoffUtc = 1000 * static_cast<std::int64_t>(i);
    }
    // Both legs end 1-1, so the sums are 2-2 with one away goal for each team. The value 2 means
    // the away team of this leg, A, which is the first team of the tie, so the expected winner is
    // 1.
    matches[1].siguiente_ronda = 2;
    const auto rounds = knockoutBracket(matches, "Champions League");
    EXPECT_EQ(rounds[2].ties[0].winner, 1) << "the second leg's away team is the first leg's host";
    EXPECT_FALSE(rounds[2].ties[0].onAwayGoals);
}

} // namespace
} // namespace velmora::feed

// SPDX-License-Identifier: MIT
// A match's stadium, channel and line-ups: left unread by the download, read from its fixture's
// object when its detail opens, and kept until the next download.

#include "feed/builder_rig.h"
#include "feed/fixture_decoder.h"
#include "feed/fixture_merge.h"
#include "platform/log/console_log.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace velmora::feedtest {
namespace {

using feed::Partido;

struct Details {
    std::optional<std::string> estadio;
    std::optional<std::string> tv;
    std::optional<std::string> formacion_local;
    std::optional<std::string> formacion_visitante;
    friend bool operator==(const Details&, const Details&) = default;
};

std::optional<std::string> textOf(const feed::HeldOptional<feed::HeldText>& text) {
    return text ? std::optional<std::string>(std::string(*text)) : std::nullopt;
}

Details detailsOf(const Partido& p) {
    return {textOf(p.estadio), textOf(p.tv), textOf(p.formacion_local),
            textOf(p.formacion_visitante)};
}

std::ostream& operator<<(std::ostream& out, const Details& d) {
    const auto show = [](const std::optional<std::string>& text) {
        return text ? "\"" + *text + "\"" : std::string("absent");
    };
    return out << "{" << show(d.estadio) << ", " << show(d.tv) << ", " << show(d.formacion_local)
               << ", " << show(d.formacion_visitante) << "}";
}

// The document's one match, without the channel every match() writes unless a case sets it.
FixtureDocument oneMatch(const std::function<void(FixtureDocument&)>& keys) {
    FixtureDocument document;
    document.match("Liverpool", "Arsenal").without("tv");
    keys(document);
    return document;
}

TEST(DetailsWhenOpened, TheDownloadLeavesThemUnreadAndTheOpeningReadsWhatTheFixtureSays) {
    const std::string longText(5000, 's');
    struct Case {
        const char* name;
        std::function<void(FixtureDocument&)> keys;
        Details expected;
    };
    const Case cases[] = {
        {"every detail key",
         [](FixtureDocument& d) {
             d.text("stadium", "Anfield")
                 .text("tv", "Sky Sports")
                 .text("localSquad", "Alisson/Gomez,Van Dijk/Salah")
                 .text("visitorSquad", "Leno/Sokratis/Aubameyang");
         },
         {"Anfield", "Sky Sports", "Alisson/Gomez,Van Dijk/Salah", "Leno/Sokratis/Aubameyang"}},
        {"escapes are read as the download reads them",
         [](FixtureDocument& d) {
             d.raw("localSquad", R"("M\u00fcller/\"Kun\" Ag\u00fcero\\B")")
                 .raw("stadium", R"("Estadio \u00c1\/B")");
         },
         {"Estadio Á/B", std::nullopt, "Müller/\"Kun\" Agüero\\B", std::nullopt}},
        {"null is absent, empty is empty",
         [](FixtureDocument& d) { d.raw("stadium", "null").text("tv", ""); },
         {std::nullopt, "", std::nullopt, std::nullopt}},
        {"the last of a repeated key wins, of any type; a null after it changes nothing",
         [](FixtureDocument& d) {
             d = FixtureDocument();
             d.rawFixture(R"({"homeTeamName": "Liverpool", "awayTeamName": "Arsenal",
                 "date": "2018-12-12T20:00:00Z", "status": "TIMED", "stage": "Jornada 16",
                 "stadium": "First", "tv": "Channel", "stadium": "Second", "tv": null,
                 "localSquad": 5, "localSquad": "A/B"})");
         },
         {"Second", "Channel", "A/B", std::nullopt}},
        {"a text past its limit is cut",
         [&longText](FixtureDocument& d) { d.text("visitorSquad", longText); },
         {std::nullopt, std::nullopt, std::nullopt, longText.substr(0, feed::kTextLimit)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuilderRig rig;
        ASSERT_FALSE(rig.builder.leagueFixtures(oneMatch(c.keys).text(), "en", "league"));
        const Partido& listed = rig.lists.retornarPartidos().partido.at(0);
        ASSERT_TRUE(listed.detailSpan);
        EXPECT_EQ(detailsOf(listed), Details());
        rig.lists.readDetails(0);
        EXPECT_EQ(detailsOf(listed), c.expected);
        EXPECT_FALSE(listed.detailSpan);
        EXPECT_EQ(listed.eq_local, "LIVERPOOL");
    }
}

// The decode before details waited for the opening: the same fixture, read with the list.
Details readWithTheList(const std::string& document) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    EXPECT_EQ(parser.parse(document).get(root), simdjson::SUCCESS);
    feed::FixtureFields fields;
    std::string problem;
    EXPECT_TRUE(feed::collectFixture(root["fixtures"].at(0), fields, problem));
    feed::LocalZone zone;
    Partido partido;
    feed::FixtureDraft draft;
    feed::SkipCount notes;
    EXPECT_TRUE(
        feed::decodeFixture(fields, true, std::nullopt, zone, partido, draft, problem, notes));
    partido.write(draft.texts);
    return detailsOf(partido);
}

TEST(DetailsWhenOpened, ReadTheSameAsTheDecodeThatReadThemWithTheList) {
    const std::string document = FixtureDocument()
                                     .match("Chelsea", "Fulham")
                                     .finished()
                                     .score(2, 0)
                                     .raw("stadium", R"("Stamford \u00a0Bridge")")
                                     .text("tv", "BT Sport 1")
                                     .text("localSquad", "Kepa/Azpilicueta,Rüdiger/Kanté/Hazard")
                                     .raw("visitorSquad", R"("Rico/\t Odoi/Seri/Mitrovi\u0107")")
                                     .goal("L-4' Pedro")
                                     .text();
    BuilderRig rig;
    ASSERT_FALSE(rig.builder.leagueFixtures(document, "en", "league"));
    rig.lists.readDetails(0);
    const Details expected = readWithTheList(document);
    ASSERT_TRUE(expected.formacion_visitante);
    EXPECT_EQ(detailsOf(rig.lists.retornarPartidos().partido.at(0)), expected);
}

// Each record's details are its own fixture's, whatever the decode skipped before it and
// wherever the calendar's sort moved it, in either document of the download.
TEST(DetailsWhenOpened, EachRecordFindsItsOwnFixturePastSkippedOnesAndTheSort) {
    const auto stadiumOf = [](const std::string& home) { return "Stadium of " + home; };
    FixtureDocument cup("UEFA Champions League | Grupo A");
    cup.rawFixture("[1, 2]")
        .match("Porto", "Schalke")
        .kickoff("2018-12-11T20:00:00Z")
        .text("stadium", stadiumOf("Porto"))
        .match("Boca", "River")
        .stage("Copa Libertadores")
        .text("stadium", stadiumOf("Boca"))
        .match("Napoli", "Paris")
        .kickoff("2018-12-11T17:55:00Z")
        .text("stadium", stadiumOf("Napoli"));
    FixtureDocument league;
    league.match("Everton", "Watford")
        .kickoff("2018-12-12T20:00:00Z")
        .text("stadium", stadiumOf("Everton"))
        .rawFixture("7")
        .match("Burnley", "Leeds")
        .without("date")
        .text("stadium", stadiumOf("Burnley"))
        .match("Wolves", "Spurs")
        .kickoff("2018-12-12T12:30:00Z")
        .text("stadium", stadiumOf("Wolves"));
    BuilderRig rig;
    ASSERT_FALSE(rig.builder.cupFixtures(cup.text(), "en", "cup"));
    ASSERT_FALSE(rig.builder.leagueFixtures(league.text(), "en", "league"));
    const auto& matches = rig.lists.retornarPartidos().partido;
    ASSERT_EQ(matches.size(), 4u);
    for (std::size_t i = 0; i < matches.size(); ++i) {
        rig.lists.readDetails(i);
        std::string home(matches[i].eq_local);
        std::transform(home.begin() + 1, home.end(), home.begin() + 1,
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(matches[i].estadio, stadiumOf(home)) << i;
    }
}

TEST(DetailsWhenOpened, AFixtureThatNoLongerReadsIsLoggedKeepsWhatItHasAndIsNotTriedAgain) {
    // The document's second element is no fixture object.
    const auto noObject = [](feed::DetailSpan& span) { span.fixture = 1; };
    const auto gone = [](feed::DetailSpan& span) { span.document = 9; };
    const auto past = [](feed::DetailSpan& span) { span.fixture = 1 << 30; };
    for (const auto& breakSpan : {std::function<void(feed::DetailSpan&)>(noObject),
                                  std::function<void(feed::DetailSpan&)>(gone),
                                  std::function<void(feed::DetailSpan&)>(past)}) {
        BuilderRig rig;
        ASSERT_FALSE(rig.builder.leagueFixtures(FixtureDocument()
                                                    .match("Liverpool", "Arsenal")
                                                    .text("stadium", "Anfield")
                                                    .rawFixture("7")
                                                    .text(),
                                                "en", "league"));
        Partido& listed = rig.lists.retornarPartidos().partido.at(0);
        breakSpan(*listed.detailSpan);
        platform::LogCapture log;
        rig.lists.readDetails(0);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.lines()[0].starts_with("detalles: LIVERPOOL - ARSENAL: the fixture no "
                                               "longer reads ("))
            << log.lines()[0];
        EXPECT_FALSE(listed.estadio);
        EXPECT_FALSE(listed.detailSpan);
        EXPECT_EQ(listed.eq_visitante, "ARSENAL");
        EXPECT_EQ(listed.estado, "TIMED");
        rig.lists.readDetails(0);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST(DetailsWhenOpened, ANewDownloadDropsThemAndACopyKeepsWhatItRead) {
    BuilderRig rig;
    const auto download = [&rig](const char* stadium) {
        rig.lists.resetArrays();
        ASSERT_FALSE(rig.builder.leagueFixtures(
            FixtureDocument().match("Liverpool", "Arsenal").text("stadium", stadium).text(), "en",
            "league"));
    };
    download("Anfield");
    rig.lists.readDetails(0);
    const Partido kept = rig.lists.retornarPartidos().partido.at(0);
    download("Anfield Road, rebuilt");
    const Partido& listed = rig.lists.retornarPartidos().partido.at(0);
    EXPECT_FALSE(listed.estadio);
    rig.lists.readDetails(0);
    EXPECT_EQ(listed.estadio, "Anfield Road, rebuilt");
    EXPECT_EQ(kept.estadio, "Anfield");
}

// The quiet refresh writes the match's state into the record whose details were read: they
// stay, in the record's new block, and a record not opened yet still reads its own.
TEST(DetailsWhenOpened, ARefreshOfAnOpenedMatchKeepsItsDetails) {
    const auto evening = [](int homeGoals) {
        return std::move(FixtureDocument()
                             .match("Liverpool", "Arsenal")
                             .live()
                             .score(homeGoals, 0)
                             .text("stadium", "Anfield")
                             .text("localSquad", "Alisson/Gomez/Salah")
                             .match("Chelsea", "Fulham")
                             .live()
                             .score(homeGoals, 1)
                             .text("stadium", "Stamford Bridge"));
    };
    BuilderRig rig;
    ASSERT_FALSE(rig.builder.leagueFixtures(evening(0).text(), "es", "league"));
    auto& matches = rig.lists.retornarPartidos().partido;
    rig.lists.readDetails(0);
    feed::FixtureMerge merge(rig.traductor);
    merge.index(matches);
    merge.beginRound();
    std::string body = evening(1).text();
    ASSERT_FALSE(merge.read(matches, body, true, "es", "league"));
    ASSERT_EQ(merge.apply(matches).size(), 2u);
    EXPECT_EQ(matches[0].resul_local, 1);
    EXPECT_EQ(matches[0].estadio, "Anfield");
    EXPECT_EQ(matches[0].formacion_local, "Alisson/Gomez/Salah");
    rig.lists.readDetails(1);
    EXPECT_EQ(matches[1].resul_local, 1);
    EXPECT_EQ(matches[1].estadio, "Stamford Bridge");
}

} // namespace
} // namespace velmora::feedtest

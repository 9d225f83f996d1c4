// SPDX-License-Identifier: MIT
// A downloaded match's detail, whose stadium, channel and line-ups are read only as it opens,
// shows what it showed when the download read them with the list.

#include "feed/due_reminders.h"
#include "feed/feed_builder.h"
#include "feed/fixture_decoder.h"
#include "platform/host/dump.h"
#include "platform/log/console_log.h"
#include "screens/matches/match_detail_support.h"
#include "support/fixture_document.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

const std::string& evening() {
    static const std::string document =
        FixtureDocument()
            .match("Liverpool", "Manchester United")
            .finished()
            .score(2, 1)
            .goal("L-12' Lindelof (OG)")
            .event("red", "V-40' Fellaini")
            .event("change", "L-70' Mane,Sturridge")
            .text("posession", "58-42")
            .text("stadium", "Anfield")
            .text("tv", "Sky Sports")
            .text("localSquad", kLineup442)
            .raw("visitorSquad", R"("De Gea/Young,Smalling,Lindel\u00f6f,Shaw/Matic,Herrera/)"
                                 R"(Lingard,Pogba,Mart\u00edal/Rashford")")
            .text();
    return document;
}

// The match list holds the evening's one match as a download decodes it.
void download(DetailHarness& h) {
    feed::FeedLists& lists = h.app().velmora().feed();
    lists.resetArrays();
    feed::DueReminders due;
    feed::FeedBuilder builder(lists, h.app().app().traductor(), due);
    ASSERT_FALSE(builder.leagueFixtures(evening(), "es", "league"));
    ASSERT_EQ(lists.retornarPartidos().partido.size(), 1u);
}

// What the decode that read the details with the list wrote into the record.
void readWithTheList(feed::Partido& listed) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    ASSERT_EQ(parser.parse(evening()).get(root), simdjson::SUCCESS);
    feed::FixtureFields fields;
    std::string problem;
    ASSERT_TRUE(feed::collectFixture(root["fixtures"].at(0), fields, problem));
    feed::LocalZone zone;
    feed::Partido decoded;
    feed::FixtureDraft draft;
    feed::SkipCount notes;
    ASSERT_TRUE(
        feed::decodeFixture(fields, true, std::nullopt, zone, decoded, draft, problem, notes));
    const feed::MatchTexts& texts = draft.texts;
    ASSERT_TRUE(texts.estadio && texts.tv && texts.formacion_local && texts.formacion_visitante);
    listed.write({.estadio = texts.estadio,
                  .formacion_local = texts.formacion_local,
                  .formacion_visitante = texts.formacion_visitante,
                  .tv = texts.tv});
    listed.detailSpan.reset();
}

// In Spanish, which shows the channel too.
HarnessOptions spanish() {
    HarnessOptions options;
    options.lang = "es";
    return options;
}

struct Shown {
    QJsonValue match;
    QJsonValue lineups;
};

Shown openAndDump(DetailHarness& h) {
    h.open(1);
    Shown shown;
    shown.match = platform::dumpState(h.app().platform()).value("objects");
    h.showLineups();
    shown.lineups = platform::dumpState(h.app().platform()).value("objects");
    return shown;
}

TEST(MatchDetailOpenedDetails, ShowTheSameEventsAndLineupsAsTheDecodeThatReadThemWithTheList) {
    Shown before;
    {
        DetailHarness h(spanish());
        download(h);
        readWithTheList(h.app().velmora().feed().retornarPartidos().partido.at(0));
        before = openAndDump(h);
    }
    DetailHarness h(spanish());
    download(h);
    ASSERT_TRUE(h.app().velmora().feed().retornarPartidos().partido.at(0).detailSpan);
    const Shown now = openAndDump(h);
    ASSERT_TRUE(before.match.isArray() && before.lineups.isArray());
    EXPECT_EQ(now.match, before.match);
    EXPECT_EQ(now.lineups, before.lineups);
    EXPECT_TRUE(h.app().showsText("Van Dijk"));
    h.showMatch();
    EXPECT_TRUE(h.app().showsText("Estadio: Anfield"));
}

TEST(MatchDetailOpenedDetails, AFixtureThatNoLongerReadsOpensWithWhatTheListHas) {
    DetailHarness h(spanish());
    download(h);
    feed::Partido& listed = h.app().velmora().feed().retornarPartidos().partido.at(0);
    listed.detailSpan->fixture = 1000;
    platform::LogCapture log;
    h.open(1);
    EXPECT_TRUE(h.app().showsText("LIVERPOOL"));
    EXPECT_TRUE(h.app().showsText("Fellaini"));
    // The stadium the lookups know for the home team, as for a fixture that names none.
    EXPECT_TRUE(h.app().showsText("Estadio: Anfield Stadium"));
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& line) {
                                return line.starts_with("detalles: LIVERPOOL - MANCHESTER UNITED: "
                                                        "the fixture no longer reads");
                            }),
              1);
    h.showLineups();
    EXPECT_FALSE(h.app().showsText("Salah"));
}

} // namespace
} // namespace velmora::testing

// A body taken by the parse: its bytes are gone once parsed, and nothing decoded from it still
// points into them (the sanitized build reads any such pointer as a use after free). A lent
// body is left as it was.

#include "feed/builder_rig.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace velmora::feedtest {
namespace {

using feed::DocumentBody;

// Long enough that no text fits in the string itself, so a text that kept pointing into the
// body would be read from freed memory.
constexpr const char* kHome = "Wolverhampton Wanderers Football Club";
constexpr const char* kHomeShown = "WOLVERHAMPTON WANDERERS FOOTBALL CLUB";
constexpr const char* kStage = "English Premier League | Jornada 16 of the season";
// Too large for the parser, so the document is read a second time with it held in range.
constexpr const char* kHuge = "184467440737095516170";

struct Case {
    const char* name;
    std::string document;
    bool usable;
};

std::vector<Case> cases() {
    return {
        {"plain",
         BuilderRig::document({BuilderRig::fixture(
             kHome, "Brighton and Hove Albion Football Club", "2018-12-15T15:00:00Z", kStage,
             R"("stadium": "Molineux Stadium, Wolverhampton, West Midlands")")}),
         true},
        {"read again for a huge number",
         BuilderRig::document({BuilderRig::fixture(
             kHome, "Brighton and Hove Albion Football Club", "2018-12-15T15:00:00Z", kStage,
             std::string(R"("result": {"goalsHomeTeam": )") + kHuge + "}")}),
         true},
        {"not JSON", "{\"fixtures\": [" + std::string(200, 'x'), false},
    };
}

// As the download hands it over: room for the parser to read past the end in place.
std::string downloaded(const std::string& document) {
    std::string body;
    body.reserve(document.size() + 64);
    body = document;
    return body;
}

TEST(TakenBody, IsFreedOnceParsedAndTheRecordsStandOnTheirOwn) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        BuilderRig rig;
        std::string body = downloaded(c.document);
        const auto problem = rig.builder.leagueFixtures(DocumentBody::taken(body), "en", "league");
        EXPECT_EQ(problem.has_value(), !c.usable) << problem.value_or("");
        EXPECT_TRUE(body.empty());
        EXPECT_LT(body.capacity(), c.document.size());
        if (!c.usable) {
            continue;
        }
        const auto& partidos = rig.lists.retornarPartidos().partido;
        ASSERT_EQ(partidos.size(), 1u);
        EXPECT_EQ(partidos[0].eq_local, feed::Text(kHomeShown));
        EXPECT_EQ(partidos[0].fase, feed::Text(kStage));
    }
}

TEST(TakenBody, ScorersAreFreedOnceParsedToo) {
    BuilderRig rig;
    std::string body = downloaded(
        R"([{"player": "Raul Jimenez Rodriguez of Wolverhampton", "team": "Wolverhampton FC",
             "minutesPlayed": "1440", "goals": 5, "assists": 4, "shots": 30, "target": 12}])");
    ASSERT_FALSE(
        rig.builder.scorers(DocumentBody::taken(body), rig.lists.retornarGoleadores(), "scorers"));
    EXPECT_TRUE(body.empty());
    ASSERT_EQ(rig.lists.retornarGoleadores().size(), 1u);
    EXPECT_EQ(rig.lists.retornarGoleadores()[0].jugador,
              feed::Text("Raul Jimenez Rodriguez of Wolverhampton"));
}

TEST(LentBody, IsLeftAsItWas) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        BuilderRig rig;
        const std::string body = downloaded(c.document);
        rig.builder.leagueFixtures(body, "en", "league");
        EXPECT_EQ(body, c.document);
    }
}

} // namespace
} // namespace velmora::feedtest

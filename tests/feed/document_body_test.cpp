// SPDX-License-Identifier: MIT
// A body taken by the parse: its bytes are gone once parsed, and nothing decoded from it still
// points into them (the sanitized build reads any such pointer as a use after free). A lent
// body is left as it was. A large taken body is parsed without its layout and with the
// parser's buffers given back around the parse: the lists and the failures are the same.

#include "feed/builder_rig.h"

#include <gtest/gtest.h>
#include <optional>
#include <simdjson.h>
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
constexpr const char* kStadium = "Molineux Stadium , Wolverhampton,  West Midlands";

struct Case {
    const char* name;
    std::string document;
    bool usable;
};

std::vector<Case> cases() {
    return {
        {"plain",
         FixtureDocument(kStage)
             .match(kHome, "Brighton and Hove Albion Football Club")
             .kickoff("2018-12-15T15:00:00Z")
             .text("stadium", kStadium)
             .text(),
         true},
        {"read again for a huge number",
         FixtureDocument(kStage)
             .match(kHome, "Brighton and Hove Albion Football Club")
             .kickoff("2018-12-15T15:00:00Z")
             .text("stadium", kStadium)
             .raw("result", std::string(R"({"goalsHomeTeam": )") + kHuge + "}")
             .text(),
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

// The same document past the size at which the parse drops its layout: indented as a feed
// server may send it, with a long run of layout after its first brace.
std::string large(const std::string& document) {
    return "{\n" + std::string(feed::kLargeDocument, ' ') + document.substr(1);
}

TEST(TakenBody, IsFreedOnceParsedAndTheRecordsStandOnTheirOwn) {
    for (const Case& c : cases()) {
        for (const bool isLarge : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (isLarge ? ", large" : ""));
            const std::string document = isLarge ? large(c.document) : c.document;
            BuilderRig rig;
            std::string body = downloaded(document);
            const auto problem =
                rig.builder.leagueFixtures(DocumentBody::taken(body), "en", "league");
            EXPECT_EQ(problem.has_value(), !c.usable) << problem.value_or("");
            EXPECT_TRUE(body.empty());
            EXPECT_LT(body.capacity(), c.document.size());
            if (!c.usable) {
                continue;
            }
            rig.lists.readDetails(0);
            const auto& partidos = rig.lists.retornarPartidos().partido;
            ASSERT_EQ(partidos.size(), 1u);
            EXPECT_EQ(partidos[0].eq_local, feed::Text(kHomeShown));
            EXPECT_EQ(partidos[0].fase, feed::Text(kStage));
            EXPECT_EQ(partidos[0].estadio.value_or(""), kStadium);
        }
    }
}

// A large taken body, parsed without its layout, fails as its lent form does and leaves the
// lists of the last good document; the parser then reads the next documents as before.
TEST(TakenBody, ALargeOneFailsAsItsLentFormAndTheParserGoesOn) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        BuilderRig lent;
        const auto lentProblem = lent.builder.leagueFixtures(large(c.document), "en", "league");

        BuilderRig rig;
        std::string good = downloaded(cases()[0].document);
        ASSERT_FALSE(rig.builder.leagueFixtures(DocumentBody::taken(good), "en", "league"));
        std::string body = downloaded(large(c.document));
        EXPECT_EQ(rig.builder.leagueFixtures(DocumentBody::taken(body), "en", "league"),
                  lentProblem);
        EXPECT_EQ(rig.lists.retornarPartidos().partido.size(), c.usable ? 2u : 1u);

        std::string scorers = downloaded(R"([{"player": "Raul Jimenez", "team": "Wolves",
            "minutesPlayed": "1440", "goals": 5, "assists": 4, "shots": 30, "target": 12}])");
        ASSERT_FALSE(rig.builder.scorers(DocumentBody::taken(scorers),
                                         rig.lists.retornarGoleadores(), "scorers"));
        ASSERT_EQ(rig.lists.retornarGoleadores().size(), 1u);
        EXPECT_EQ(rig.lists.retornarGoleadores()[0].jugador, feed::Text("Raul Jimenez"));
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

// What is left of a document once its layout is dropped, and that the parser reads from it what
// it reads from the document as sent: the same values, or the same error.
TEST(DropLayout, KeepsWhatTheDocumentSaysAndWhatIsWrongWithIt) {
    struct Layout {
        const char* name;
        std::string text;
        std::string kept;
    };
    const std::vector<Layout> layouts = {
        {"indented", "{\n  \"a\" : [ 1 , 2 ],\r\n\t\"b\": {}\n}\n", R"({"a":[1,2],"b":{}})"},
        {"layout in a string", R"({"a": " x , [ y ] : "})", R"({"a":" x , [ y ] : "})"},
        {"escaped quote", R"([ "a\" , b" , 1 ])", R"(["a\" , b",1])"},
        {"escaped backslash before the quote", R"([ "a\\" , "b" ])", R"(["a\\","b"])"},
        {"between two numbers", "[1 2]", "[1 2]"},
        {"inside a word", "[tru e , 1]", "[tru e,1]"},
        {"between a key and its value", R"({"a" 1})", R"({"a" 1})"},
        {"cut inside a string", R"({"a": "cut , [ )", R"({"a":"cut , [ )"},
        {"only layout", " \n ", " \n "},
        {"stray backslash before a quote", "\\\"\"{\n", "\\\"\"{\n"},
        {"stray backslashes before a string", R"([\\"a" , 1])", R"([\\"a",1])"},
        {"stray backslash before layout", "[1\\ , 2]", "[1\\ ,2]"},
        {"unicode and escapes", R"({ "\u00e9" : "Ødegaard \n" })", R"({"\u00e9":"Ødegaard \n"})"},
    };
    simdjson::dom::parser parser;
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        std::string sent = downloaded(l.text);
        std::string body = sent;
        body.reserve(body.size() + simdjson::SIMDJSON_PADDING);
        DocumentBody taken = DocumentBody::taken(body);
        taken.dropLayout();
        EXPECT_EQ(taken.text(), l.kept);
        EXPECT_GE(taken.padding(), simdjson::SIMDJSON_PADDING);

        simdjson::dom::element asSent;
        const auto sentError = parser.parse(sent).get(asSent);
        const std::string sentValues = sentError ? "" : simdjson::minify(asSent);
        simdjson::dom::element asKept;
        EXPECT_EQ(parser.parse(std::string(taken.text())).get(asKept), sentError);
        if (!sentError) {
            EXPECT_EQ(simdjson::minify(asKept), sentValues);
        }
    }
}

TEST(DropLayout, LeavesALentBodyAsItWas) {
    const std::string text = "{ \"a\" : 1 }";
    DocumentBody lent(text);
    lent.dropLayout();
    EXPECT_EQ(lent.text(), text);
}

} // namespace
} // namespace velmora::feedtest

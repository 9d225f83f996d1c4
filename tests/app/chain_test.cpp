// SPDX-License-Identifier: MIT
// The download chain against the real feed server: every resource under every fault kind,
// the alerts' two answers, and downloads that follow one another.

#include "app/cargar_data.h"
#include "app/chain_rig.h"
#include "support/fixture_document.h"
#include "tools/feed/generated_feed.h"

#include <QFile>
#include <gtest/gtest.h>

namespace velmora::feedtest {
namespace {

namespace fs = std::filesystem;
using app::CargarData;

// The Spanish text of the alert that follows the app's language. Its English text is the same as
// `kAlertB`, which the language test below relies on. `kAlertC` differs from `kAlertB` by a few
// words only, so the tests compare whole messages.
constexpr const char* kAlertA = "Necesitas conexión a internet para consultar la aplicación.";
constexpr const char* kAlertB = "You need internet connection to see results in the app.";
constexpr const char* kAlertC = "You must be connected to internet to see results in the app.";

// How far the chain got before it stopped: the lists filled by then.
enum class Reached { CupFixtures, LeagueFixtures, CupScorers, Image, LeagueScorers, End };

// One row of the fault matrix: a fault on one resource and what must be seen once the chain has
// stopped or finished. The pointers own nothing; they refer to literals and constants that last as
// long as the program.
struct FaultCase {
    const char* resource;
    const char* fault;
    const char* message; // nullptr: no alert, the chain completes
    // Compared with the beginning of each log line, so details after it may vary.
    const char* logLine; // the log line that says why
    Reached reached;
};

// As the server is told to inject it.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.resource << "=" << c.fault;
}

// Test names allow no slashes, dots or hyphens, so the folder and extension are dropped and
// hyphens become underscores: "a/b-c.json" with "null" gives "b_c_null". Names must differ within
// the suite, so two resources may not share a stem.
std::string caseName(const ::testing::TestParamInfo<FaultCase>& info) {
    std::string name = fs::path(info.param.resource).stem().string() + "_" + info.param.fault;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// `Reached` is declared in the order of the chain, so `reached > X` means that the chain got past
// X. A stop at CupScorers must leave the matches, both standings and the teams filled and both
// scorer lists empty.
void expectListsUpTo(ChainRig& rig, Reached reached) {
    auto [days, matches] = rig.lists().retornarPartidos();
    // The cup document alone fills the match list, so a stop at LeagueFixtures already finds
    // matches in it.
    EXPECT_EQ(!matches.empty(), reached > Reached::CupFixtures);
    EXPECT_EQ(!rig.lists().retornarPosicionesChampions().empty(), reached > Reached::CupFixtures);
    EXPECT_EQ(!rig.lists().retornarPosiciones().empty(), reached > Reached::LeagueFixtures);
    EXPECT_EQ(!rig.lists().retornarEquipos().empty(), reached > Reached::LeagueFixtures);
    EXPECT_EQ(!rig.lists().retornarGoleadoresChampions().empty(), reached > Reached::CupScorers);
    // True only for End, as the league scorers are the last resource.
    EXPECT_EQ(!rig.lists().retornarGoleadores().empty(), reached > Reached::LeagueScorers);
}

class ChainFaults : public ::testing::TestWithParam<FaultCase> {};

// Launches a new app and server for each row, with one fault on one resource and the others served
// as they are.
TEST_P(ChainFaults, EachFaultEndsInItsAlertOrTheChainGoesOn) {
    const FaultCase& c = GetParam();
    // The language is fixed to Spanish because the matrix expects the Spanish text of the first
    // alert.
    ChainRig rig(generatedFeed().root, {QString(c.resource) + "=" + c.fault}, {.lang = "es"});
    ASSERT_GT(rig.server.port(), 0);
    rig.launch();

    // The clock held for the network: the chain is at its end or at its alert already.
    if (c.message) {
        // An ASSERT, as the next lines read through the pointer.
        ASSERT_TRUE(rig.alert());
        EXPECT_EQ(rig.alert()->message, c.message);
        EXPECT_EQ(rig.alert()->title, "Velmora");
        // The chain is still waiting for an answer to the alert, so the load does not count as
        // done and the spinner stays up.
        EXPECT_EQ(rig.loadState(), 0);
        EXPECT_TRUE(rig.harness->velmora().spin().showing());
    } else {
        // The message after `<<` is evaluated only when the check fails, so a null alert is not
        // read through when it passes.
        EXPECT_FALSE(rig.alert()) << rig.alert()->message;
        EXPECT_EQ(rig.loadState(), 1);
        EXPECT_EQ(rig.scene(), "Partidos");
        EXPECT_FALSE(rig.harness->velmora().spin().showing());
    }
    EXPECT_TRUE(std::any_of(rig.log.lines().begin(), rig.log.lines().end(),
                            [&](const std::string& l) { return l.starts_with(c.logLine); }))
        << c.logLine;
    expectListsUpTo(rig, c.reached);
}

// Gives 35 rows: seven faults for each of the four documents, then four faults of the image that
// let the chain go on and three that stop it.
std::vector<FaultCase> faultMatrix() {
    std::vector<FaultCase> cases;
    const std::pair<const char*, Reached> documents[] = {
        {CargarData::kCupFixtures, Reached::CupFixtures},
        {CargarData::kLeagueFixtures, Reached::LeagueFixtures},
        {CargarData::kCupScorers, Reached::CupScorers},
        {CargarData::kLeagueScorers, Reached::LeagueScorers},
    };
    for (const auto& [resource, reached] : documents) {
        // The two fixture documents show the same alert for every fault. The scorers have two: one
        // for a reply that cannot be used and one for a connection that fails.
        const bool fixtures = reached <= Reached::LeagueFixtures;
        const char* unusable = fixtures ? kAlertA : kAlertC;
        const char* transport = fixtures ? kAlertA : kAlertB;
        cases.push_back({resource, "null", unusable, "Datos nulos", reached});
        cases.push_back({resource, "empty", unusable, "Datos nulos", reached});
        // A reply that is neither null nor empty but still no use is logged differently, and an
        // error status counts as one of these.
        cases.push_back({resource, "garbage", unusable, "Unusable document", reached});
        cases.push_back({resource, "status500", unusable, "Unusable document", reached});
        cases.push_back({resource, "reset", transport, "Network error!", reached});
        cases.push_back({resource, "truncate", transport, "Network error!", reached});
        cases.push_back({resource, "stall", transport, "Network error!", reached});
    }
    const char* image = CargarData::kBracketImage;
    // A picture that arrives but is no good does not stop the chain: there is no alert, and the
    // league scorers are still downloaded.
    for (const char* fault : {"null", "empty", "garbage", "status500"}) {
        cases.push_back({image, fault, nullptr, "Bracket image not replaced", Reached::End});
    }
    // A failed transfer of the picture does stop it, with the cup scorers filled and the league
    // scorers still empty.
    for (const char* fault : {"reset", "truncate", "stall"}) {
        cases.push_back({image, fault, kAlertB, "Image download error!", Reached::Image});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ResourceByFault, ChainFaults, ::testing::ValuesIn(faultMatrix()),
                         caseName);

TEST(ChainAlerts, AlertAFollowsTheLanguageAlertsBAndCStayEnglish) {
    {
        // Each rig has its own block, so its app and server are gone before the next ones start.
        ChainRig rig(generatedFeed().root, {QString(CargarData::kCupFixtures) + "=null"},
                     {.lang = "en"});
        rig.launch();
        ASSERT_TRUE(rig.alert());
        EXPECT_EQ(rig.alert()->message, kAlertB);
        EXPECT_EQ(rig.alert()->buttons, (std::vector<std::string>{"OK", "Try again"}));
    }
    {
        ChainRig rig(generatedFeed().root, {QString(CargarData::kCupFixtures) + "=null"},
                     {.lang = "es"});
        rig.launch();
        ASSERT_TRUE(rig.alert());
        EXPECT_EQ(rig.alert()->buttons, (std::vector<std::string>{"OK", "Intentar de nuevo"}));
    }
    // One fault for each of the scorers' two alerts: "null" brings `kAlertC` and "reset" brings
    // `kAlertB`. The app runs in Spanish, yet both keep English buttons.
    for (const char* fault : {"null", "reset"}) {
        ChainRig rig(generatedFeed().root, {QString(CargarData::kCupScorers) + "=" + fault},
                     {.lang = "es"});
        rig.launch();
        ASSERT_TRUE(rig.alert());
        EXPECT_EQ(rig.alert()->title, "Velmora");
        // The capital in "Try Again" is part of the check, as the English form of the first alert
        // says "Try again".
        EXPECT_EQ(rig.alert()->buttons, (std::vector<std::string>{"OK", "Try Again"}));
    }
}

TEST(ChainAlerts, OkGivesUpOnTheErrorScene) {
    ChainRig rig(generatedFeed().root, {QString(CargarData::kCupFixtures) + "=reset"});
    rig.launch();
    ASSERT_TRUE(rig.alert());
    EXPECT_TRUE(rig.lists().retornarPartidos().partido.empty());
    // Buttons count from 1 in the order they are shown, so 1 is "OK" and 2 is the retry.
    rig.harness->platform().alerts().press(1);
    rig.harness->settle();
    EXPECT_TRUE(rig.log.contains("Ok"));
    EXPECT_EQ(rig.scene(), "Error");
    EXPECT_FALSE(rig.harness->velmora().spin().showing());
    EXPECT_FALSE(rig.alert());
    EXPECT_EQ(rig.loadState(), 0);
    // No request may be left running that could still finish behind the error scene.
    EXPECT_FALSE(rig.harness->platform().net().inFlight());
}

TEST(ChainAlerts, TryAgainAfterTheLastDocumentRebuildsEveryListFromScratch) {
    // A run without faults gives the lists that the retried run must match.
    ChainRig clean(generatedFeed().root, {});
    clean.launch();
    ASSERT_EQ(clean.loadState(), 1);
    const auto expected = matchKeys(clean.lists());

    // The fault sits on the last document, so the match, standings, team and cup scorer lists are
    // already filled when the retry starts. That is where leftovers would show.
    ChainRig rig(generatedFeed().root, {QString(CargarData::kLeagueScorers) + "=null"});
    rig.launch();
    ASSERT_TRUE(rig.alert());
    EXPECT_EQ(matchKeys(rig.lists()), expected);
    rig.harness->platform().alerts().press(2);
    rig.harness->settle();
    EXPECT_TRUE(rig.log.contains("Try again"));
    // The server still fails at the last document, so the retry stops there once more.
    ASSERT_TRUE(rig.alert());
    EXPECT_EQ(rig.alert()->message, kAlertC);
    // Had the retry added to the old matches, each key would be there twice and the multisets
    // would differ.
    EXPECT_EQ(matchKeys(rig.lists()), expected);
    EXPECT_EQ(rig.lists().retornarPartidos().cat_fecha.size(),
              clean.lists().retornarPartidos().cat_fecha.size());
    EXPECT_EQ(rig.lists().retornarPosiciones().size(), clean.lists().retornarPosiciones().size());
    EXPECT_EQ(rig.lists().retornarPosicionesChampions().size(),
              clean.lists().retornarPosicionesChampions().size());
    EXPECT_EQ(rig.lists().retornarEquipos().size(), clean.lists().retornarEquipos().size());
    EXPECT_EQ(rig.lists().retornarGoleadoresChampions().size(),
              clean.lists().retornarGoleadoresChampions().size());
    EXPECT_TRUE(rig.harness->velmora().spin().showing());
    EXPECT_EQ(rig.loadState(), 0);
}

// A failed ASSERT leaves this helper only and not the test that called it; such a helper has to
// return void.
void writeFile(const fs::path& file, const std::string& text) {
    QFile out(QString::fromStdString(file.string()));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(text.data(), static_cast<qint64>(text.size()));
}

TEST(ChainRefresh, AShrunkDocumentLeavesNoOldRows) {
    testing::TempDir copy;
    fs::copy(generatedFeed().root, copy.path(), fs::copy_options::recursive);
    ChainRig rig(copy.path(), {});
    rig.launch();
    ASSERT_EQ(rig.loadState(), 1);
    ASSERT_GT(rig.lists().retornarPartidos().partido.size(), 10u);

    const std::string group = R"([[{"teamName": "Only", "playedGames": 1, "goals": 1,
                                   "goalsAgainst": 0, "points": 3}]])";
    writeFile(copy.path() / CargarData::kCupFixtures,
              testing::FixtureDocument("UEFA Champions League | Group A")
                  .match("A", "B")
                  .section("standingsChampions", group)
                  .text());
    writeFile(copy.path() / CargarData::kLeagueFixtures,
              testing::FixtureDocument("English Premier League | Jornada 17")
                  .match("A", "B")
                  .section("standings", group)
                  .section("squads", R"([{"team": "Only"}])")
                  .text());
    const std::string scorer = R"([{"player": "P", "team": "T", "goals": 1, "assists": 0,
                                    "minutesPlayed": "90 min", "shots": 1, "target": 1}])";
    writeFile(copy.path() / CargarData::kCupScorers, scorer);
    writeFile(copy.path() / CargarData::kLeagueScorers, scorer);

    // What the refresh button does.
    rig.harness->app().store().updateTablaParametros(0, 1);
    rig.harness->velmora().cargarData().resetArrays();
    rig.harness->velmora().cargarData().obtenerDatos();
    rig.harness->settle();

    ASSERT_EQ(rig.loadState(), 1);
    EXPECT_EQ(rig.lists().retornarPartidos().partido.size(), 2u);
    ASSERT_EQ(rig.lists().retornarPartidos().cat_fecha.size(), 1u);
    EXPECT_EQ(rig.lists().retornarPartidos().cat_fecha[0].fase.size(), 2u);
    EXPECT_EQ(rig.lists().retornarPosicionesChampions().size(), 1u);
    EXPECT_EQ(rig.lists().retornarPosiciones().size(), 1u);
    EXPECT_EQ(rig.lists().retornarEquipos().size(), 1u);
    EXPECT_EQ(rig.lists().retornarGoleadores().size(), 1u);
    EXPECT_EQ(rig.lists().retornarGoleadoresChampions().size(), 1u);
    // Both remaining matches lie ahead: one reminder each, none of the old download's.
    EXPECT_EQ(rig.harness->platform().notifications().scheduled().size(), 2u);
}

TEST(ChainRefresh, AStartWhileAChainRunsReplacesIt) {
    ChainRig clean(generatedFeed().root, {});
    clean.launch();
    ASSERT_EQ(clean.loadState(), 1);

    ChainRig rig(generatedFeed().root, {});
    rig.launch();
    app::CargarData& chain = rig.harness->velmora().cargarData();
    chain.resetArrays();
    chain.obtenerDatos();
    // Starts again with no clock step in between, while the first chain is still under way.
    chain.obtenerDatos();
    rig.harness->settle();
    EXPECT_EQ(rig.loadState(), 1);
    // Rows added by both chains would show up here as repeated keys.
    EXPECT_EQ(matchKeys(rig.lists()), matchKeys(clean.lists()));
    EXPECT_FALSE(rig.harness->velmora().spin().showing());
}

TEST(ChainBracket, OnlyAGoodPngReplacesTheLastImage) {
    testing::TempDir documents;
    const fs::path image = documents.path() / CargarData::kBracketFile;
    {
        ChainRig rig(generatedFeed().root, {}, {.documents = documents.path()});
        rig.launch();
        ASSERT_EQ(rig.loadState(), 1);
    }
    const std::string good = readFile(generatedFeed().root / CargarData::kBracketImage);
    ASSERT_EQ(readFile(image), good);
    for (const char* fault : {"garbage", "status500", "empty"}) {
        ChainRig rig(generatedFeed().root, {QString(CargarData::kBracketImage) + "=" + fault},
                     {.documents = documents.path()});
        rig.launch();
        EXPECT_EQ(rig.loadState(), 1) << fault;
        EXPECT_EQ(readFile(image), good) << fault;
    }
    // No part file of a download is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(documents.path())) {
        ++files;
    }
    // db.sqlite, notifications.json, img_ulvenor.png and the last results' folder.
    EXPECT_EQ(files, 4);
}

} // namespace
} // namespace velmora::feedtest

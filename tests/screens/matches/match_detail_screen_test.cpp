// SPDX-License-Identifier: MIT
#include "screens/matches/match_detail_support.h"
#include "screens/matches/painter.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// Leaves the other options at their defaults. The language is fixed when a harness is built, so a
// test that compares languages builds one harness for each.
HarnessOptions inLanguage(const std::string& lang) {
    HarnessOptions options;
    options.lang = lang;
    return options;
}

double centreX(const QRectF& r) {
    return r.center().x();
}

// The only drawn copy of a text; fails the test when there is none or more than one.
QRectF only(const platform::Platform& platform, const std::string& text) {
    // The count is a non-fatal check, because gtest's fatal ones cannot be used in a function that
    // returns a value. With no copy the caller gets an empty rectangle, with several the last one
    // drawn.
    const auto found = drawnTextBounds(platform, text);
    EXPECT_EQ(found.size(), 1u) << text;
    return found.empty() ? QRectF() : found.back();
}

// One match in one language, with the texts that must and must not show. The second list catches
// parts that belong to another state, such as a possession bar before kick-off.
struct StateCase {
    FixtureMatch match;
    const char* lang;
    std::vector<std::string> shown;
    std::vector<std::string> notShown;
};

TEST(MatchDetailHeaderAndNotices, EachStateShowsItsScoreMarkerAndNotice) {
    const StateCase cases[] = {
        {kTimed,
         "en",
         {"-- : --", "Events", "The game has not started.", "Hour: 20:45:00",
          "Stadium: Spurs Stadium"},
         {"FINAL", "Possession"}},
        {kPostponed, "en", {"-- : --", "Events", "The match has been postponed."}, {"FINAL"}},
        {kTbd,
         "es",
         {"-- : --", "Eventos", "El partido no ha empezado.", "Hora: Por definir"},
         {"Hora: 20:45:00"}},
        {kScoreNoEvents, "en", {"2 - 1", "FINAL", "Possession", "61%", "39%"}, {"Events"}},
        {kLiveLineups, "es", {"1 - 0", "Posesión"}, {"FINAL", "Eventos"}},
    };
    for (const auto& c : cases) {
        DetailHarness h(inLanguage(c.lang));
        h.open(c.match);
        for (const auto& text : c.shown) {
            EXPECT_TRUE(h.app().showsText(text)) << c.match << " " << text;
        }
        for (const auto& text : c.notShown) {
            EXPECT_FALSE(h.app().showsText(text)) << c.match << " " << text;
        }
    }
}

TEST(MatchDetailHeaderAndNotices, HeaderNamesTeamsAndShowsTheLiveMarkerInTheLanguage) {
    for (const auto& [lang, marker] :
         {std::pair{"en", "images/live_en.png"}, std::pair{"es", "images/live.png"}}) {
        DetailHarness h(inLanguage(lang));
        h.open(kLiveLineups);
        EXPECT_TRUE(h.app().showsImage(marker)) << lang;
        EXPECT_TRUE(h.app().showsText(" 11 DECEMBER 2018")) << lang;
        // Both names must be drawn exactly once, or only() fails before the sides are compared.
        const QRectF home = only(h.app().platform(), "LIVERPOOL");
        const QRectF away = only(h.app().platform(), "MANCHESTER UNITED");
        EXPECT_LT(centreX(home), 384);
        EXPECT_GT(centreX(away), 384);
    }
    // A team without a picture gets the no-shield one in its place.
    DetailHarness h;
    h.open(kTbd);
    EXPECT_TRUE(h.app().showsImage("images/shields/noShield.png"));
    EXPECT_TRUE(h.app().showsImage("images/shirts/Ffulham.png"));
}

TEST(MatchDetailShootOut, OneNumberedRowPerKickOfTheLongerListThenMatchEvents) {
    DetailHarness h(inLanguage("es"));
    h.open(kShootOut);
    auto& platform = h.app().platform();
    EXPECT_TRUE(h.app().showsText("Penalties"));
    for (const char* n : {"1", "2", "3", "4", "5"}) {
        EXPECT_TRUE(h.app().showsText(n)) << n;
    }
    EXPECT_FALSE(h.app().showsText("6"));
    // Not translated, even in Spanish.
    EXPECT_TRUE(h.app().showsText("Match events"));
    // The two pictures together give one per kick: five home and four away make 9, which is 3 + 6.
    EXPECT_EQ(drawnImageBounds(platform, "images/penal_contra.png").size(), 3u);
    EXPECT_EQ(drawnImageBounds(platform, "images/penal_favor.png").size(), 6u);
    // Home takers left of the numbers, away takers right; the fifth row has no away kick.
    const QRectF torreira = only(platform, "Torreira");
    const QRectF five = only(platform, "5");
    EXPECT_LT(torreira.right(), five.left());
    EXPECT_GT(centreX(only(platform, "Willian")), five.right());
    // Together with the next check this fixes the order down the page: the last kick, then the
    // heading, then possession.
    EXPECT_LT(only(platform, "Match events").top(), only(platform, "Posesión").top());
    EXPECT_GT(only(platform, "Match events").top(), five.bottom());
}

TEST(MatchDetailShootOut, AMatchWithoutPenaltiesHasNoBlock) {
    DetailHarness h;
    h.open(kEmptyEvents);
    EXPECT_FALSE(h.app().showsText("Penalties"));
    EXPECT_FALSE(h.app().showsText("Match events"));
    EXPECT_FALSE(h.app().showsImage("images/penal_favor.png"));
}

TEST(MatchDetailTimeline, GoalsCardsAndChangesOnTheirTeamsSide) {
    DetailHarness h(inLanguage("en"));
    h.open(kOwnGoalAndRed);
    auto& platform = h.app().platform();
    // An own goal is drawn on the side its event names, here the left, with the words "Own Goal"
    // under the player.
    const QRectF own = only(platform, "Lindelof");
    const QRectF ownLine = only(platform, "Own Goal");
    EXPECT_LT(own.right(), 384);
    EXPECT_GT(ownLine.top(), own.top());
    EXPECT_EQ(drawnImageBounds(platform, "images/goles_contra.png").size(), 1u);
    EXPECT_TRUE(h.app().showsText("12'"));

    // "X-" is as much the away side as "V-".
    EXPECT_GT(only(platform, "Fellaini").left(), 384);
    EXPECT_GT(centreX(drawnImageBounds(platform, "images/red_card.png").at(0)), 384);
    // A change: the first name above the second; the unknown key "sub" is a change too.
    EXPECT_LT(only(platform, "Mane").top(), only(platform, "Sturridge").top());
    EXPECT_LT(only(platform, "Mane").right(), 384);
    EXPECT_GT(only(platform, "Young").left(), 384);

    // The penalty lies further down the timeline, and bounds are found only for what is in the
    // visible area. The wait lets the list come to rest before positions are read.
    h.app().drag(384, 950, 384, 300);
    h.app().advance(1500);
    const QRectF penalty = only(platform, "Salah");
    EXPECT_LT(penalty.right(), 384);
    EXPECT_GT(only(platform, "Penalty").top(), penalty.top());
    EXPECT_EQ(drawnImageBounds(platform, "images/goles_penalty.png").size(), 1u);
    // The name is drawn without its "(P)"; the separate "Penalty" line and the picture tell the
    // kind of goal.
    EXPECT_FALSE(h.app().showsText("Salah (P)"));
}

TEST(MatchDetailTimeline, OwnGoalLineIsTranslated) {
    DetailHarness h(inLanguage("es"));
    h.open(kOwnGoalAndRed);
    EXPECT_TRUE(h.app().showsText("Autogol"));
}

TEST(MatchDetailTimeline, UnreadableEventsAreSkippedAndTheRestDrawn) {
    DetailHarness h;
    // Match numbers start at 1 and the list at 0, hence the - 1.
    auto& partido = h.app().velmora().feed().retornarPartidos().partido[kEmptyEvents - 1];
    // The first event has no text and the second has no minute, so neither can be drawn. The third
    // is complete and shows that reading goes on after a bad one.
    const feed::MatchEvent events[] = {
        {"card", ""}, {"goal", "L-Osimhen scored"}, {"red", "V-60' Koulibaly"}};
    partido.write({.eventos = events});
    h.open(kEmptyEvents);
    EXPECT_TRUE(h.app().showsText("60'"));
    EXPECT_TRUE(h.app().showsText("Koulibaly"));
    EXPECT_FALSE(h.app().showsText("Osimhen scored"));
    EXPECT_FALSE(h.app().showsText("L-Osimhen scored"));
    // This picture is drawn once as soon as there is an event to show, and not at all for the same
    // match without events.
    EXPECT_EQ(drawnImageBounds(h.app().platform(), "images/goal.png").size(), 1u);
}

TEST(MatchDetailInformation, ChannelOnlyInSpanishAboveTheDate) {
    {
        DetailHarness h(inLanguage("es"));
        h.open(kOwnGoalAndRed);
        // The information block lies below the timeline, so the list is dragged up by 750 to bring
        // it into view.
        h.app().drag(384, 950, 384, 200);
        h.app().advance(1500);
        const QRectF channel = only(h.app().platform(), "Canal de TV: ESPN");
        EXPECT_LT(channel.top(), only(h.app().platform(), "Fecha: 2018-12-11").top());
        EXPECT_TRUE(h.app().showsText("Estadio: Anfield Stadium"));
    }
    DetailHarness h(inLanguage("en"));
    h.open(kOwnGoalAndRed);
    h.app().drag(384, 950, 384, 200);
    h.app().advance(1500);
    EXPECT_TRUE(h.app().showsText("Date: 2018-12-11"));
    const auto texts = h.app().texts();
    // Looks for the channel's name inside every text, so it would be found under any label.
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const std::string& t) {
        return t.find("ESPN") != std::string::npos;
    }));
}

TEST(MatchDetailInformation, UnknownStadiumPassesThroughTheTranslator) {
    // The fixture match has no known stadium; both the label and the words that replace the name
    // must follow the language.
    for (const auto& [lang, line] : {std::pair{"en", "Stadium: No information"},
                                     std::pair{"es", "Estadio: Sin información"}}) {
        DetailHarness h(inLanguage(lang));
        h.open(kEmptyEvents);
        EXPECT_TRUE(h.app().showsText(line)) << lang;
    }
}

TEST(MatchDetailMends, AbsentPossessionShowsDashesAndOneGreyBar) {
    DetailHarness h;
    h.open(kOwnGoalAndRed);
    const auto texts = h.app().texts();
    // Whole texts are compared, so the two dashes are the possession figures, one for each team,
    // and a "-- : --" score would not count.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "-"), 2);
    EXPECT_TRUE(std::none_of(texts.begin(), texts.end(),
                             [](const std::string& t) { return !t.empty() && t.back() == '%'; }));
    const auto bars = drawnRectFills(h.app().platform());
    const auto blue = std::count_if(bars.begin(), bars.end(), [](const auto& b) {
        return b.first == matches::color(style::kAccentBlue);
    });
    EXPECT_EQ(blue, 0);
    // The bar is found by its size, not its colour: 576 less 40 at each end is 496 wide, starting
    // at 96 + 40 = 136.
    const auto grey = std::find_if(bars.begin(), bars.end(), [](const auto& b) {
        return b.second.height() == 14 && b.second.width() == 576 - 80;
    });
    ASSERT_NE(grey, bars.end());
    EXPECT_EQ(grey->second.left(), 96 + 40);
}

TEST(MatchDetailMends, BarPartsShareTheWidthByThePercentages) {
    DetailHarness h;
    h.open(kScoreNoEvents);
    const auto bars = drawnRectFills(h.app().platform());
    // Returns the first rectangle filled with that colour, or an empty one, whose zero width then
    // fails the checks below.
    auto part = [&](style::Colour c) {
        const auto it = std::find_if(bars.begin(), bars.end(),
                                     [&](const auto& b) { return b.first == matches::color(c); });
        return it == bars.end() ? QRectF() : it->second;
    };
    const QRectF home = part(style::kAccentBlue);
    const QRectF away = part(style::kTabGreen);
    // Each part is its share of 576 less the 40 at its outer end: 351.36 - 40 = 311.36 for 61% and
    // 224.64 - 40 = 184.64 for 39%. Together they fill 496, the width of the single grey bar.
    EXPECT_NEAR(home.width(), 576 * 0.61 - 40, 0.01);
    EXPECT_NEAR(away.width(), 576 * 0.39 - 40, 0.01);
    EXPECT_NEAR(home.left(), 96 + 40, 0.01);
    EXPECT_NEAR(away.left(), home.right(), 0.01);
}

TEST(MatchDetailMends, FinishedWithoutEventsSaysNilNilOnlyForNilNil) {
    {
        DetailHarness h;
        h.open(kGoallessNoEvents);
        EXPECT_TRUE(h.app().showsText("The game ended 0 - 0."));
    }
    // Neither match may claim a goalless end: one finished 2 - 1, and the other has an event list
    // with nothing in it.
    for (FixtureMatch m : {kScoreNoEvents, kEmptyEvents}) {
        DetailHarness h;
        h.open(m);
        EXPECT_FALSE(h.app().showsText("The game ended 0 - 0.")) << m;
        // The information block follows the possession bar directly.
        EXPECT_LT(only(h.app().platform(), "Possession").top(),
                  only(h.app().platform(), "Information").top());
        EXPECT_FALSE(h.app().showsImage("images/goal.png")) << m;
    }
}

TEST(MatchDetailMends, InPlayWithoutEventsSaysTheMatchIsOn) {
    DetailHarness h(inLanguage("es"));
    // Takes the event list away altogether, before open() reads the match, so the detail has to
    // fall back on a notice for a match in play.
    h.app().velmora().feed().retornarPartidos().partido[kLiveLineups - 1].eventos.reset();
    h.open(kLiveLineups);
    EXPECT_TRUE(h.app().showsText("El partido está en juego."));
}

} // namespace
} // namespace velmora::testing

// SPDX-License-Identifier: MIT
#include "platform/display/fonts.h"
#include "screens/matches/list/match_list_support.h"
#include "style/message_band.h"
#include "style/palette.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace velmora::matchtest {
namespace {

using platform::Color;

// Adds full opacity, so a palette colour can be compared directly with the colour in a text's
// style.
Color colour(style::Colour c) {
    return {c.r, c.g, c.b, 1};
}

// Returns the first text with exactly this caption, or null. The pointer leads into the vector
// passed in, so with a temporary vector it may be used only within the same statement, for
// instance to copy the bounds.
const MatchListHarness::RowText* find(const std::vector<MatchListHarness::RowText>& texts,
                                      const std::string& text) {
    for (const auto& t : texts) {
        if (t.caption == text) {
            return &t;
        }
    }
    return nullptr;
}

// Works like find() and has the same limit on how long the pointer may be kept.
const MatchListHarness::RowImage* findImage(const std::vector<MatchListHarness::RowImage>& images,
                                            const std::string& file) {
    for (const auto& i : images) {
        if (i.file == file) {
            return &i;
        }
    }
    return nullptr;
}

// One match and the look its row must have. The first three fields after the entry describe the
// text in the middle; the flags tell whether a clock, a message and the live background go with
// it.
struct CentreCase {
    const char* what;
    ListMatch entry;
    const char* centre;
    const char* font;
    double size;
    Color color;
    bool clock;
    const char* message; // nullptr: none shown
    bool liveBox;
};

TEST(MatchRowCentre, FollowsTheFirstRuleThatHoldsWithItsLookClockAndMessage) {
    const auto white = colour(style::kWhite);
    const auto blue = colour(style::kLightBlue);
    const auto red = colour(style::kPinkishRed);
    const std::string today = relativeDay(0);
    const CentreCase cases[] = {
        {"TBD with a score",
         {.fecha = today, .estado = "TBD", .homeGoals = 2, .awayGoals = 1},
         "To be defined",
         "Helvetica",
         20,
         white,
         false,
         nullptr,
         false},
        {"TIMED with a score",
         {.fecha = today, .estado = "TIMED", .homeGoals = 2, .awayGoals = 1},
         "20:00",
         "Helvetica-Bold",
         30,
         white,
         false,
         nullptr,
         false},
        {"POSTPONED without a score",
         {.fecha = today, .estado = "POSTPONED"},
         "Postponed",
         "Helvetica-Oblique",
         20,
         red,
         false,
         nullptr,
         false},
        {"POSTPONED with a score",
         {.fecha = today, .estado = "POSTPONED", .homeGoals = 0, .awayGoals = 0},
         "Postponed",
         "Helvetica-Oblique",
         20,
         red,
         false,
         nullptr,
         false},
        {"FINISHED",
         {.fecha = today, .estado = "FINISHED", .homeGoals = 2, .awayGoals = 1},
         "2 - 1",
         "Helvetica-Bold",
         30,
         blue,
         false,
         nullptr,
         false},
        {"one side of the score missing",
         {.fecha = today, .estado = "FINISHED", .homeGoals = 2},
         "20:00",
         "Helvetica-Bold",
         30,
         white,
         false,
         nullptr,
         false},
        {"LIVE with a message",
         {.fecha = today,
          .estado = "LIVE",
          .homeGoals = 1,
          .awayGoals = 0,
          .mensaje = "Global 2-2"},
         "1 - 0",
         "Helvetica-Bold",
         30,
         white,
         true,
         nullptr,
         true},
        {"EXTRATIME with a message",
         {.fecha = today,
          .estado = "EXTRATIME",
          .homeGoals = 1,
          .awayGoals = 1,
          .mensaje = "Global 2-2"},
         "1 - 1",
         "Helvetica-Bold",
         30,
         blue,
         false,
         "Global 2-2",
         true},
        {"PENALTIES with a message",
         {.fecha = today,
          .estado = "PENALTIES",
          .homeGoals = 1,
          .awayGoals = 1,
          .mensaje = "Global 2-2"},
         "1 - 1",
         "Helvetica-Bold",
         30,
         blue,
         false,
         "Global 2-2",
         true},
        {"EXTRATIME without a message",
         {.fecha = today, .estado = "EXTRATIME", .homeGoals = 1, .awayGoals = 1},
         "1 - 1",
         "Helvetica-Bold",
         30,
         white,
         true,
         nullptr,
         true},
        {"FINISHED with a message",
         {.fecha = today,
          .estado = "FINISHED",
          .homeGoals = 3,
          .awayGoals = 0,
          .mensaje = "Global 4-1"},
         "3 - 0",
         "Helvetica-Bold",
         30,
         blue,
         false,
         "Global 4-1",
         false},
    };
    for (const CentreCase& c : cases) {
        SCOPED_TRACE(c.what);
        MatchListHarness app;
        app.showList({c.entry});
        const auto texts = app.rowTexts(1);
        const auto* centre = find(texts, c.centre);
        ASSERT_NE(centre, nullptr);
        EXPECT_EQ(centre->textStyle.font, c.font);
        EXPECT_EQ(centre->textStyle.size, c.size);
        EXPECT_EQ(centre->textStyle.color, c.color);
        EXPECT_EQ(find(texts, "--") != nullptr, c.clock);
        EXPECT_EQ(find(texts, "Global 2-2") != nullptr || find(texts, "Global 4-1") != nullptr,
                  c.message != nullptr);
        const auto images = app.rowImages(1);
        EXPECT_EQ(findImage(images, "images/partido_message.png") != nullptr, c.message != nullptr);
        EXPECT_NE(findImage(images, c.liveBox ? "images/fondo_resultado_live.png"
                                              : "images/fondo_resultado.png"),
                  nullptr);
        EXPECT_EQ(app.harness().showsText("EXTRATIME") || app.harness().showsText("LIVE"), false)
            << "no state word on a row";
    }
}

TEST(MatchRowCentre, TbdTextWrapsInsideTheResultBox) {
    MatchListHarness app("es");
    app.showList({{.fecha = relativeDay(0), .estado = "TBD"}});
    const auto texts = app.rowTexts(1);
    const auto* centre = find(texts, "Horario a definir");
    ASSERT_NE(centre, nullptr);
    // The text is too long for one line of the result box, so it needs a wrap width to stay
    // inside.
    EXPECT_EQ(centre->textStyle.wrapWidth, 110);
}

TEST(MatchRowLayout, MessageLiftsTheResultAndClockHangsBelowTheBox) {
    MatchListHarness app;
    app.showList({{.fecha = relativeDay(0),
                   .hora = "19:00:00",
                   .estado = "PENALTIES",
                   .homeGoals = 1,
                   .awayGoals = 1,
                   .mensaje = "Global 2-2"},
                  {.fecha = relativeDay(0),
                   .hora = "20:00:00",
                   .estado = "LIVE",
                   .homeGoals = 0,
                   .awayGoals = 0}});
    // The earlier hour makes the penalties match number 1 and the live match number 2.
    const QPointF withMessage = *app.entry(1);
    const auto texts1 = app.rowTexts(1);
    const auto images1 = app.rowImages(1);
    const QRectF score1 = find(texts1, "1 - 1")->bounds;
    const QRectF message = find(texts1, "Global 2-2")->bounds;
    // With a message the parts move by different amounts: the score goes up by 11 and the box by
    // 5, while the message band stays on the row's centre.
    EXPECT_NEAR(score1.center().y(), withMessage.y() - 11, 0.01);
    EXPECT_NEAR(findImage(images1, "images/fondo_resultado_live.png")->bounds.center().y(),
                withMessage.y() - 5, 0.01);
    EXPECT_NEAR(findImage(images1, "images/partido_message.png")->bounds.center().y(),
                withMessage.y(), 0.01);
    EXPECT_NEAR(message.top(), score1.bottom() + 12, 0.01);
    EXPECT_NEAR(message.center().x(), 384, 0.01);

    const QPointF live = *app.entry(2);
    const auto texts2 = app.rowTexts(2);
    // The bounds are copied in the same statement, because the list of images is gone once it
    // ends.
    const QRectF box2 = findImage(app.rowImages(2), "images/fondo_resultado_live.png")->bounds;
    // Without a message nothing is lifted, so box and score share the row's centre.
    EXPECT_NEAR(box2.center().y(), live.y(), 0.01);
    EXPECT_NEAR(find(texts2, "0 - 0")->bounds.center().y(), live.y(), 0.01);
    const auto* clock = find(texts2, "--");
    ASSERT_NE(clock, nullptr);
    // Measured from the box and not from the row, so the clock has to follow if the box changes
    // height.
    EXPECT_NEAR(clock->bounds.top(), box2.bottom() + 3, 0.01);
    EXPECT_EQ(clock->textStyle.color, colour(style::kTabGreen));
    EXPECT_EQ(clock->textStyle.size, 19);
}

TEST(MatchRowLayout, TeamsSitAtTheVisibleEdgesWithTheirNamesTowardsTheCentre) {
    MatchListHarness app;
    app.showList({{.fecha = relativeDay(0), .local = "ARSENAL", .away = "NOWHERE UNITED"}});
    const auto images = app.rowImages(1);
    const auto* home = findImage(images, "images/shirts/Farsenal.png");
    const auto* away = findImage(images, "images/shields/noShield.png");
    ASSERT_NE(home, nullptr);
    ASSERT_NE(away, nullptr) << "a team without a picture gets the placeholder";
    // 1080 x 1920 shows the canvas from x 96 to 672; team pictures are drawn at half size.
    EXPECT_NEAR(home->bounds.left(), 96, 0.01);
    EXPECT_NEAR(away->bounds.right(), 672, 0.01);
    EXPECT_NEAR(home->bounds.width(), 50, 0.01);
    EXPECT_NEAR(away->bounds.width(), 50, 0.01);

    const auto texts = app.rowTexts(1);
    const auto* homeName = find(texts, "ARSENAL");
    const auto* awayName = find(texts, "NOWHERE UNITED");
    ASSERT_NE(homeName, nullptr);
    ASSERT_NE(awayName, nullptr);
    // Each name has to begin on the inner side of its picture: right of it for the home team, left
    // of it for the away team.
    EXPECT_GT(homeName->bounds.left(), home->bounds.right());
    EXPECT_LT(awayName->bounds.right(), away->bounds.left());
    EXPECT_EQ(homeName->textStyle.wrapWidth, 137);
    EXPECT_EQ(homeName->textStyle.align, platform::TextAlign::Center);
}

TEST(MatchRowStar, StandsAboveTheTeamThatGoesThrough) {
    // 1 marks the home team and 2 the away team. Without a value no star is drawn, although the
    // match is finished and level.
    const std::pair<std::optional<int>, const char*> cases[] = {
        {1, "ARSENAL"}, {2, "CHELSEA"}, {std::nullopt, nullptr}};
    for (const auto& [roundName, team] : cases) {
        MatchListHarness app;
        app.showList({{.fecha = relativeDay(0),
                       .estado = "FINISHED",
                       .homeGoals = 1,
                       .awayGoals = 1,
                       .siguiente_ronda = roundName}});
        const auto images = app.rowImages(1);
        const auto* star = findImage(images, "images/star.png");
        if (!team) {
            EXPECT_EQ(star, nullptr);
            continue;
        }
        ASSERT_NE(star, nullptr) << team;
        const QRectF name = find(app.rowTexts(1), team)->bounds;
        // The star is placed from the name's own box, so it stays centred and 17 units above the
        // name's top edge however many lines the name takes.
        EXPECT_NEAR(star->bounds.center().x(), name.center().x(), 0.01) << team;
        EXPECT_NEAR(star->bounds.center().y(), name.top() - 17, 0.01) << team;
    }
}

TEST(MatchRowFollowed, AQuietBarAtTheEdgeOfAFollowedTeamsRowsOnly) {
    // The first round, with nobody followed, shows that the mark doesn't appear by itself.
    for (const bool followed : {false, true}) {
        MatchListHarness app;
        if (followed) {
            // Set before the list is shown, so the rows are built with it. The key is in small
            // letters while the fixture's name is in capitals, and the two still have to match.
            app.harness().app().following().setFollowed("chelsea", true);
        }
        app.showList({{.fecha = relativeDay(0)},
                      {.fecha = relativeDay(0), .local = "EVERTON", .away = "LIVERPOOL"}});
        const auto mark = app.object("followed");
        if (!followed) {
            EXPECT_FALSE(mark) << "nobody followed: the list is as it always was";
            continue;
        }
        ASSERT_TRUE(mark);
        const auto row = app.entry(1);
        ASSERT_TRUE(row);
        // object() joins all drawn parts with the same name. If the second row were marked too,
        // the joined area would be centred between the rows and this would fail.
        EXPECT_NEAR(mark->center().y(), row->y(), 0.5) << "only the Chelsea match is marked";
        EXPECT_LE(mark->width(), 8);
        const auto visible = app.harness().platform().display().canvas().visibleArea();
        // Compared with the visible area and not the canvas, because the canvas reaches further
        // left than the screen shows.
        EXPECT_NEAR(mark->left(), visible.left(), 0.5);
    }
}

TEST(MatchRowNames, ShowTheDisplayFormOfTheStoredNameInTheListsLanguage) {
    // The accent is capitalised first, then the name goes through the translator.
    // Letters the accent step leaves small are capitalised as drawn; the record keeps its key.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"es", "MéXICO", "MÉXICO"},
        {"en", "MéXICO", "MEXICO"},
        {"en", "LEóN", "LEÓN"},
        {"es", "BAYERN MüNCHEN", "BAYERN MÜNCHEN"},
        {"en", "VIKTORIA PLZEň", "VIKTORIA PLZEŇ"}};
    // The same stored name can differ by language: "MéXICO" is shown with its accent in Spanish
    // and as "MEXICO" in English. "LEóN" in the English list only gets its capital.
    for (const auto& [lang, stored, shown] : cases) {
        MatchListHarness app(lang);
        app.showList({{.fecha = relativeDay(0), .local = stored}});
        EXPECT_NE(find(app.rowTexts(1), shown), nullptr) << lang << " " << stored;
        // The record has to keep the stored spelling, so the display form must be made for drawing
        // and not written back to the feed.
        EXPECT_EQ(app.feed().retornarPartidos().partido.at(0).eq_local, stored);
    }
}

// The widest line of a drawn text as the renderer lays it out in its box.
double inkWidth(const MatchListHarness::RowText& text) {
    // Uses the font and size recorded for the drawn text, so a name that was shrunk is measured at
    // its reduced size.
    const QFontMetricsF metrics(platform::fontFor(text.textStyle.font, text.textStyle.size));
    return metrics
        .boundingRect(QRectF(0, 0, text.textStyle.wrapWidth, 1e6), Qt::TextWordWrap,
                      QString::fromStdString(text.caption))
        .width();
}

TEST(MatchRowNames, ALongSingleWordShrinksToFitItsBox) {
    MatchListHarness app;
    app.showList({{.fecha = relativeDay(0), .local = "WOLVERHAMPTON", .away = "CHELSEA"}});
    const auto texts = app.rowTexts(1);
    const auto* wolves = find(texts, "WOLVERHAMPTON");
    const auto* chelsea = find(texts, "CHELSEA");
    ASSERT_NE(wolves, nullptr);
    ASSERT_NE(chelsea, nullptr);
    // One word can't be wrapped, so a smaller size is the only way to fit it. The second name
    // shows that the size is chosen for each name and not for the row.
    EXPECT_LT(wolves->textStyle.size, 17);
    EXPECT_LE(inkWidth(*wolves), wolves->bounds.width());
    EXPECT_EQ(chelsea->textStyle.size, 17) << "a name that fits keeps the usual size";
}

TEST(MatchRowLayout, TheMessagePillAndTheClockKeepClearOfTheNamesAndTheResultBox) {
    MatchListHarness app;
    app.showList({{.fecha = relativeDay(0),
                   .hora = "19:00:00",
                   .estado = "FINISHED",
                   .local = "BORUSSIA DORTMUND",
                   .away = "TOTTENHAM HOTSPUR",
                   .homeGoals = 2,
                   .awayGoals = 1,
                   .mensaje = "Global 3-3, gol de visitante"},
                  {.fecha = relativeDay(0),
                   .hora = "20:00:00",
                   .estado = "LIVE",
                   .local = "ATLéTICO MADRID",
                   .away = "REAL MADRID",
                   .homeGoals = 0,
                   .awayGoals = 0}});
    const auto texts = app.rowTexts(1);
    const auto images = app.rowImages(1);
    const auto* band = findImage(images, "images/partido_message.png");
    ASSERT_NE(band, nullptr);
    // The picture may be drawn scaled, so the scale is found from its drawn width. The pill's
    // measures are given in the picture's own units and need this factor before they can be
    // compared with canvas positions.
    const double unit = band->bounds.width() / style::kMessageBandWidth;
    // Only this part of the band counts for overlaps. The picture is larger than the pill, so its
    // full bounds would be too strict a test.
    const QRectF pill(band->bounds.left() + style::kMessagePill.left * unit,
                      band->bounds.top() + style::kMessagePill.top * unit,
                      style::kMessagePill.width * unit, style::kMessagePill.height * unit);
    const QRectF message = find(texts, "Global 3-3, gol de visitante")->bounds;
    // Rows are 100 high, so the lower edge lies 50 below the centre.
    const double rowBottom = app.entry(1)->y() + 50;
    for (const char* team : {"BORUSSIA DORTMUND", "TOTTENHAM HOTSPUR"}) {
        const auto* name = find(texts, team);
        ASSERT_NE(name, nullptr) << team;
        // Makes sure that the names really take two lines, the tall case in which they come
        // closest to the message. A name on one line could pass the overlap checks without testing
        // anything.
        ASSERT_GT(name->bounds.height(), 30) << team << " is drawn in two lines";
        EXPECT_FALSE(name->bounds.intersects(pill)) << team;
        // The text is checked as well as the pill, since a long message could be wider than its
        // background.
        EXPECT_FALSE(name->bounds.intersects(message)) << team;
    }
    EXPECT_LE(pill.bottom(), rowBottom);
    EXPECT_LE(message.bottom(), rowBottom);

    const auto live = app.rowTexts(2);
    const QRectF box = findImage(app.rowImages(2), "images/fondo_resultado_live.png")->bounds;
    const auto* clock = find(live, "--");
    ASSERT_NE(clock, nullptr);
    EXPECT_FALSE(clock->bounds.intersects(box));
    // The clock hangs below the box, so it also has to end before the next row begins.
    EXPECT_LE(clock->bounds.bottom(), app.entry(2)->y() + 50);
    // The names are looked up as they are shown: the fixture's "ATLéTICO MADRID" is drawn with a
    // capital accent.
    for (const char* team : {"ATLÉTICO MADRID", "REAL MADRID"}) {
        ASSERT_NE(find(live, team), nullptr) << team;
        EXPECT_FALSE(find(live, team)->bounds.intersects(clock->bounds)) << team;
    }
}

} // namespace
} // namespace velmora::matchtest

// SPDX-License-Identifier: MIT
// The scorers and teams tabs end to end: the app binary headless with five tabs configured, on
// the sample feed served over loopback.

#include "platform/host/headless_app.h"
#include "tools/feed/feed_process.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

namespace velmora::testing {
namespace {

struct Shown {
    std::string text;
    QRectF bounds;
};

// Takes the four numbers as left, top, width and height, the order QRectF's constructor wants. An
// object without bounds gives a rectangle of zeros rather than an error, since Qt reads a missing
// JSON value as 0.
QRectF boundsOf(const QJsonObject& object) {
    const QJsonArray b = object["bounds"].toArray();
    return {b[0].toDouble(), b[1].toDouble(), b[2].toDouble(), b[3].toDouble()};
}

// The drawn texts of a dump, top to bottom and left to right on a line.
std::vector<Shown> textsOf(const QJsonObject& dump) {
    std::vector<Shown> texts;
    for (const auto& value : dump["objects"].toArray()) {
        const QJsonObject object = value.toObject();
        if (object["kind"] == "text") {
            texts.push_back({object["text"].toString().toStdString(), boundsOf(object)});
        }
    }
    // Centres at most one unit apart count as the same line: texts at 300 and 300.6 sort by their
    // left edges, while one at 302 comes after both. The tests that index rows or compare the
    // start of a list rest on this order.
    std::stable_sort(texts.begin(), texts.end(), [](const Shown& a, const Shown& b) {
        if (std::abs(a.bounds.center().y() - b.bounds.center().y()) > 1) {
            return a.bounds.center().y() < b.bounds.center().y();
        }
        return a.bounds.left() < b.bounds.left();
    });
    return texts;
}

// Keeps the reading order of textsOf. The top edge decides, so a text that begins above `top` and
// reaches below it is left out; with kContentTop this drops the tab bar's labels.
std::vector<std::string> textsBelow(const QJsonObject& dump, double top) {
    std::vector<std::string> result;
    for (const Shown& shown : textsOf(dump)) {
        if (shown.bounds.top() >= top) {
            result.push_back(shown.text);
        }
    }
    return result;
}

// The whole text must match, trailing blanks included. Its place does not matter, so a text drawn
// beneath an open detail counts too.
bool shows(const QJsonObject& dump, const std::string& text) {
    const auto texts = textsOf(dump);
    return std::any_of(texts.begin(), texts.end(),
                       [&](const Shown& shown) { return shown.text == text; });
}

// A detail screen's title, in the band at the top.
bool showsTitle(const QJsonObject& dump, const std::string& text) {
    // A team's name can be in the dump twice, as the detail's title and in the teams list still
    // drawn underneath. The list starts at 209, so asking for a bottom edge above 125 leaves just
    // the title.
    const auto texts = textsOf(dump);
    return std::any_of(texts.begin(), texts.end(), [&](const Shown& shown) {
        return shown.text == text && shown.bounds.bottom() < 125;
    });
}

std::vector<QJsonObject> imagesOf(const QJsonObject& dump, const QString& file) {
    std::vector<QJsonObject> images;
    for (const auto& value : dump["objects"].toArray()) {
        if (value.toObject()["file"] == file) {
            images.push_back(value.toObject());
        }
    }
    return images;
}

// Adds up a flag, true as 1 and false or missing as 0. An image can be drawn and still not listen,
// which is how the card test tells covered rows from live ones.
int listening(const QJsonObject& dump, const QString& file) {
    int count = 0;
    for (const QJsonObject& image : imagesOf(dump, file)) {
        count += image["listening"].toBool();
    }
    return count;
}

class TabsFiveEndToEnd : public platform::HeadlessAppTest {
protected:
    void SetUp() override {
        ASSERT_EQ(
            feedtest::generateFeed(temp.path() / "feed", {"--season", "synthetic", "--now", kNow}),
            0);
        std::ofstream(path("five.conf")) << "[tabs]\ncount=5\n";
    }

    // Rewrites the league document, which carries the squads.
    void editLeague(const std::function<void(QJsonObject&)>& edit) {
        QFile file(QString::fromStdString(path("feed/Apps/Brenlo/fixtures_brenlo.json")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonObject league = QJsonDocument::fromJson(file.readAll()).object();
        // Closed before it is opened again for writing, because QFile refuses to open a file that
        // is already open. Truncate then makes sure that a shorter document leaves no tail of the
        // old one.
        file.close();
        edit(league);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(league).toJson());
    }

    platform::Outcome runOnFeed(const std::string& script, const std::string& lang) {
        // The server is a local, so it lives for this one run, and the address is built from the
        // port it reports. ASSERT cannot be used in a function that returns a value, hence the
        // EXPECT on the port.
        feedtest::ServedFeed server(temp.path() / "feed", {});
        EXPECT_GT(server.port(), 0);
        const QString feed = QString("http://127.0.0.1:%1/").arg(server.port());
        return run(script, {"--feed", feed, "--config", QString::fromStdString(path("five.conf")),
                            "--now", kNow, "--lang", QString::fromStdString(lang)});
    }

    std::string dumpLine(const std::string& name) const { return "dump " + path(name) + "\n"; }

    static constexpr const char* kNow = "2018-12-11T20:31:00Z";
    // Under the tab bar: where the scenes' content starts.
    static constexpr double kContentTop = 209;
};

TEST_F(TabsFiveEndToEnd, ScorersTabAndItsCard) {
    // Five tabs take 800 units, 224 more than the 576 in view, and the last one begins at 640. The
    // drag of 400 is therefore more than enough to bring the end of the bar in.
    const auto outcome = runOnFeed(
        "wait 4200\nsettle\n" + dumpLine("start.json") + "drag 600 164 200 164 400\nwait 1000\n" +
            dumpLine("scrolled.json") + "tap-text \"TOP SCORERS\"\nsettle\n" +
            dumpLine("scorers.json") + "tap 384 409\nwait 1000\n" + dumpLine("card.json") +
            "tap-image images/btn_volver_white.png\nwait 800\n" + dumpLine("closed.json"),
        "en");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;

    // Five tabs of 160 on a visible width of 576: the bar starts with the teams tab off screen.
    const QJsonObject start = readDump("start.json");
    EXPECT_EQ(start["scene"], "Partidos");
    for (const QJsonObject& tab : imagesOf(start, "images/tab.png")) {
        EXPECT_DOUBLE_EQ(boundsOf(tab).width(), 160);
    }
    EXPECT_FALSE(shows(start, "TEAMS"));
    EXPECT_TRUE(shows(readDump("scrolled.json"), "TEAMS"));

    const QJsonObject scorers = readDump("scorers.json");
    EXPECT_EQ(scorers["scene"], "Goleadores");
    const auto rows = textsBelow(scorers, kContentTop);
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[0], "PLAYER");
    EXPECT_EQ(rows[1], "GOALS");
    EXPECT_TRUE(rows[2].starts_with("1. "));
    const std::string second = rows[5];
    ASSERT_TRUE(second.starts_with("2. ")) << second;

    // The second row opens the card of the second scorer, over everything.
    const QJsonObject card = readDump("card.json");
    EXPECT_TRUE(shows(card, "Goals scored"));
    // The list writes rank and name as one text; substr(3) drops the "2. " and leaves the name,
    // which the card shows by itself.
    EXPECT_TRUE(shows(card, second.substr(3)));
    // Rows and tabs may still be drawn under the card, so the check is that none of them listens,
    // not that they are gone.
    EXPECT_EQ(listening(card, "images/fondo_partido.png"), 0);
    EXPECT_EQ(listening(card, "images/tab.png"), 0);

    const QJsonObject closed = readDump("closed.json");
    EXPECT_EQ(closed["scene"], "Goleadores");
    EXPECT_FALSE(shows(closed, "Goals scored"));
    EXPECT_GT(listening(closed, "images/fondo_partido.png"), 5);
    // In view: the standings tab, the other scorers tab and the teams tab listen; only the
    // scorers tab pressed is current.
    EXPECT_EQ(listening(closed, "images/tab.png"), 3);
    EXPECT_TRUE(closed["device"].toObject()["banner_visible"].toBool());
}

TEST_F(TabsFiveEndToEnd, TeamsTabClubDetailAndNationalSquad) {
    const std::string back = "tap-image images/btn_volver_white.png\nwait 800\n";
    // The squad is longer than a screen, so it is dumped three times with a drag between. The last
    // drag comes after the way back and moves the teams list, to bring LIVERPOOL into view before
    // the tap.
    const auto outcome = runOnFeed(
        "wait 4200\nsettle\ndrag 600 164 200 164 400\nwait 1000\ntap-text \"TEAMS\"\nsettle\n" +
            dumpLine("teams.json") + "tap-text \"SPAIN\"\nwait 1000\n" + dumpLine("spain.json") +
            back + "tap-text \"MEXICO\"\nwait 1000\ntap-text \"Squad\"\nwait 300\n" +
            dumpLine("squad1.json") + "drag 384 900 384 300 600\nwait 2000\n" +
            dumpLine("squad2.json") + "drag 384 900 384 300 600\nwait 2000\n" +
            dumpLine("squad3.json") + back + "drag 384 900 384 300 600\nwait 1500\n" +
            "tap-text \"LIVERPOOL\"\nwait 1000\n" + dumpLine("liverpool.json"),
        "en");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;

    const auto teams = textsBelow(readDump("teams.json"), kContentTop);
    ASSERT_GE(teams.size(), 5u);
    EXPECT_EQ(
        std::vector<std::string>(teams.begin(), teams.begin() + 5),
        (std::vector<std::string>{"National Team", "MEXICO", "Clubs", "ARSENAL", "BOURNEMOUTH"}));

    // A team without matches: its name and no competition tabs (the tab bar's own are 160 wide).
    const QJsonObject spain = readDump("spain.json");
    EXPECT_TRUE(showsTitle(spain, "SPAIN"));
    for (const QJsonObject& tab : imagesOf(spain, "images/tab.png")) {
        EXPECT_DOUBLE_EQ(boundsOf(tab).width(), 160);
    }

    std::vector<std::string> sections;
    for (const char* dump : {"squad1.json", "squad2.json", "squad3.json"}) {
        for (const std::string& text : textsBelow(readDump(dump), kContentTop)) {
            const bool section = text == "Goalkeepers" || text == "Defenders" ||
                                 text == "Midfielders" || text == "Forwards";
            // Successive dumps can overlap, so a heading still in view after a drag turns up
            // again; just its first sighting is kept. The result is the order down the page, which
            // the comparison checks along with presence.
            if (section && std::find(sections.begin(), sections.end(), text) == sections.end()) {
                sections.push_back(text);
            }
        }
    }
    EXPECT_EQ(sections,
              (std::vector<std::string>{"Goalkeepers", "Defenders", "Midfielders", "Forwards"}));
    // The feed writes a player as a name with the club in brackets, and the page shows the two as
    // separate texts. The blank before the bracket stays on the name, and `shows` needs it to
    // match.
    EXPECT_TRUE(shows(readDump("squad1.json"), "Guillermo Ochoa "));
    EXPECT_TRUE(shows(readDump("squad1.json"), "Standard Lieja"));

    // A club in both competitions: a tab each, in byte order, the first one's matches shown;
    // its match still to play shows its kick-off time where a score would be.
    const QJsonObject liverpool = readDump("liverpool.json");
    ASSERT_TRUE(shows(liverpool, "Champions League"));
    ASSERT_TRUE(shows(liverpool, "English Premier League"));
    const auto labels = textsOf(liverpool);
    // The asserts above make sure that both labels exist, so neither position is still its
    // starting 0 when they are compared.
    double champions = 0, premier = 0;
    for (const Shown& shown : labels) {
        champions = shown.text == "Champions League" ? shown.bounds.center().x() : champions;
        premier = shown.text == "English Premier League" ? shown.bounds.center().x() : premier;
    }
    EXPECT_LT(champions, premier);
    EXPECT_TRUE(shows(liverpool, "20:00"));
}

TEST_F(TabsFiveEndToEnd, UnpublishedSquadAndATeamNameWithCapitalU) {
    // Blanks just the goalkeepers of México and leaves its other lists alone; even so the page
    // must show the notice and none of the four headings.
    editLeague([](QJsonObject& league) {
        QJsonArray squads = league["squads"].toArray();
        for (int i = 0; i < squads.size(); ++i) {
            QJsonObject squad = squads[i].toObject();
            if (squad["team"] == "México") {
                squad["porteros"] = "";
                // Qt's JSON values are copies: the changed squad has to go back into the array,
                // and the array back into the league, or the edit is lost.
                squads[i] = squad;
            }
        }
        squads.append(QJsonObject{{"team", "Perú"},
                                  {"date", "2018-10-10"},
                                  {"porteros", "Pedro Gallese (Veracruz)"},
                                  {"defensores", ""},
                                  {"centrocampistas", ""},
                                  {"delanteros", ""}});
        league["squads"] = squads;
        // A league fixture of that team: the squad and the match name it alike once the feed
        // has upper-cased both ("ú" becomes "Ú" in both).
        QJsonArray fixtures = league["fixtures"].toArray();
        // A copy of the first fixture with just the home side renamed goes on the end, so Perú
        // meets that fixture's away team and the original match stays as it was.
        QJsonObject fixture = fixtures[0].toObject();
        fixture["homeTeamName"] = "Perú";
        fixtures.append(fixture);
        league["fixtures"] = fixtures;
    });
    const auto outcome = runOnFeed(
        "wait 4200\nsettle\ndrag 600 164 200 164 400\nwait 1000\ntap-text \"EQUIPOS\"\nsettle\n"
        "tap-text \"MÉXICO\"\nwait 1000\ntap-text \"Plantilla\"\nwait 300\n" +
            dumpLine("notice.json") +
            "tap-image images/btn_volver_white.png\nwait 800\n"
            "drag 384 900 384 500 400\nwait 1500\ndrag 384 900 384 500 400\nwait 1500\n" +
            dumpLine("list.json") + "tap-text \"PERÚ\"\nwait 1000\n" + dumpLine("peru.json"),
        "es");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;

    // The teams list lies drawn under the detail; the squad page holds the notice alone.
    const QJsonObject notice = readDump("notice.json");
    EXPECT_TRUE(showsTitle(notice, "MÉXICO"));
    EXPECT_TRUE(shows(notice, "La lista de convocados aún no se encuentra disponible."));
    for (const char* heading : {"Porteros", "Defensas", "Centrocampistas", "Delanteros"}) {
        EXPECT_FALSE(shows(notice, heading)) << heading;
    }

    const QJsonObject peru = readDump("peru.json");
    EXPECT_TRUE(showsTitle(peru, "PERÚ"));
    int competitionTabs = 0;
    for (const QJsonObject& tab : imagesOf(peru, "images/tab.png")) {
        // The app's own tab bar uses the same image, 160 wide, and is in the dump as well.
        // Counting the other widths leaves the competition tabs: one here, for the one fixture
        // added.
        competitionTabs += boundsOf(tab).width() != 160;
    }
    EXPECT_EQ(competitionTabs, 1);
    EXPECT_TRUE(shows(peru, "TOTTENHAM HOTSPUR"));
}

TEST_F(TabsFiveEndToEnd, WithoutTheNationalTeamNoClubIsCalledOne) {
    editLeague([](QJsonObject& league) {
        QJsonArray squads;
        for (const auto& squad : league["squads"].toArray()) {
            if (squad.toObject()["team"] != "México") {
                squads.append(squad);
            }
        }
        league["squads"] = squads;
    });
    const auto outcome = runOnFeed("wait 4200\nsettle\ndrag 600 164 200 164 400\nwait 1000\n"
                                   "tap-text \"TEAMS\"\nsettle\n" +
                                       dumpLine("teams.json"),
                                   "en");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const QJsonObject teams = readDump("teams.json");
    const auto rows = textsBelow(teams, kContentTop);
    ASSERT_GE(rows.size(), 3u);
    // With México in the feed the list opens with the national heading. Without it the clubs'
    // heading must come first, and no club may move up into the national team's place.
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 3),
              (std::vector<std::string>{"Clubs", "ARSENAL", "BOURNEMOUTH"}));
    EXPECT_FALSE(shows(teams, "National Team"));
}

} // namespace
} // namespace velmora::testing

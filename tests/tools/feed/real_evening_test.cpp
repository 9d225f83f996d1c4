// SPDX-License-Identifier: MIT
// The app against the sample server stepping the real season on: the cup evening of
// 2018-12-11 played out minute by minute ends at its real final scores.

#include "platform/host/headless_app.h"
#include "tools/feed/feed_process.h"

#include <QJsonArray>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace velmora::feedtest {
namespace {

std::vector<std::string> textsOf(const QJsonObject& dump) {
    std::vector<std::string> texts;
    for (const auto& value : dump["objects"].toArray()) {
        const QJsonObject object = value.toObject();
        if (object["kind"].toString() == "text") {
            texts.push_back(object["text"].toString().toStdString());
        }
    }
    return texts;
}

// A match row draws its home team, its away team and the score one after the other.
bool showsRow(const std::vector<std::string>& texts, const std::vector<std::string>& row) {
    return std::search(texts.begin(), texts.end(), row.begin(), row.end()) != texts.end();
}

class RealEvening : public platform::HeadlessAppTest {};

TEST_F(RealEvening, AHundredSteppedMinutesEndWithEveryCupMatchAtItsRealScore) {
    const std::filesystem::path root = temp.path() / "feed";
    ServedFeed server(root,
                      {"--season", "2018-19", "--now", "2018-12-11T20:31:00Z", "--step", "60"});
    ASSERT_GT(server.port(), 0) << server.output();
    // One quiet refresh a minute, so that each asks the server for the next minute.
    std::ofstream(path("app.conf")) << "[live]\nrefresh_s=60\n";
    std::ostringstream script;
    script << "wait 4200\nsettle 10000\n";
    for (int minute = 0; minute < 100; ++minute) {
        script << "wait 60000\n";
    }
    script << "settle 10000\ndump " << path("top.json") << "\ndrag 384 800 384 400 400\n"
           << "wait 1500\ndump " << path("below.json") << "\n";
    const platform::Outcome outcome =
        run(script.str(),
            {"--config", QString::fromStdString(path("app.conf")), "--feed",
             QString::fromStdString("http://127.0.0.1:" + std::to_string(server.port()) + "/"),
             "--now", "2018-12-11T20:31:00Z", "--lang", "en"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;

    std::vector<std::string> texts = textsOf(readDump("top.json"));
    const std::vector<std::string> below = textsOf(readDump("below.json"));
    texts.insert(texts.end(), below.begin(), below.end());
    const std::vector<std::vector<std::string>> finals{
        {"LIVERPOOL", "NAPOLI", "1 - 0"},
        {"FC BARCELONA", "TOTTENHAM HOTSPUR", "1 - 1"},
        {"INTER", "PSV EINDHOVEN", "1 - 1"},
        {"AS MONACO", "BORUSSIA DORTMUND", "0 - 2"},
        {"CLUB BRUGGE", "ATLÉTICO MADRID", "0 - 0"},
        {"CRVENA ZVEZDA", "PARIS SAINT-GERMAIN", "1 - 4"},
        {"SCHALKE 04", "LOKOMOTIV MOSKVA", "1 - 0"},
        {"GALATASARAY", "FC PORTO", "2 - 3"},
    };
    for (const auto& row : finals) {
        EXPECT_TRUE(showsRow(texts, row)) << row[0] << " " << row[2] << " " << row[1];
    }
}

} // namespace
} // namespace velmora::feedtest

// SPDX-License-Identifier: MIT
// `velmora-feed generate`: determinism, any moment of the year, scale and refused arguments.

#include "tools/feed/feed_json.h"
#include "tools/feed/feed_process.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velmora::feedtest {
namespace {

namespace fs = std::filesystem;

// Paths below the output folder. Tests open the league fixtures by position as kResources[1], so
// the order matters.
const std::vector<std::string> kResources{
    "Apps/Sardeno/fixtures_sardeno.json", "Apps/Brenlo/fixtures_brenlo.json",
    "Apps/Ulvenor/fixtures_ulvenor_scorers.json", "Apps/Ulvenor/img_ulvenor.png",
    "Apps/Brenlo/fixtures_brenlo_scorers.json"};

fs::path pathOf(const QTemporaryDir& folder) {
    return folder.path().toStdString();
}

TEST(FeedGenerate, SameArgumentsGiveTheSameBytesAndAnotherSeedAnotherSeason) {
    for (const char* season : {"2018-19", "synthetic"}) {
        SCOPED_TRACE(season);
        QTemporaryDir first;
        QTemporaryDir second;
        QTemporaryDir otherSeed;
        const QStringList arguments{"--season", season, "--now", "2019-02-13T21:00:00Z"};
        ASSERT_EQ(generateFeed(pathOf(first), arguments + QStringList{"--seed", "42"}), 0);
        ASSERT_EQ(generateFeed(pathOf(second), arguments + QStringList{"--seed", "42"}), 0);
        ASSERT_EQ(generateFeed(pathOf(otherSeed), arguments + QStringList{"--seed", "43"}), 0);
        for (const std::string& resource : kResources) {
            const std::string bytes = readFile(pathOf(first) / resource);
            EXPECT_FALSE(bytes.empty()) << resource;
            EXPECT_EQ(bytes, readFile(pathOf(second) / resource)) << resource;
        }
        EXPECT_NE(readFile(pathOf(first) / kResources[1]),
                  readFile(pathOf(otherSeed) / kResources[1]));
    }
}

TEST(FeedGenerate, BracketIsAPngImage) {
    QTemporaryDir folder;
    ASSERT_EQ(generateFeed(pathOf(folder), {"--now", "2019-04-20T10:00:00Z"}), 0);
    const std::string png = readFile(pathOf(folder) / "Apps/Ulvenor/img_ulvenor.png");
    ASSERT_GT(png.size(), 1000u);
    // A PNG file starts with this eight-byte signature. It contains line-ending bytes, so
    // readFile() has to open files in binary mode for the comparison to hold.
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

// Whatever the moment, the day of generation has league matches and one of them is in play.
class FeedGenerateAnyMoment : public testing::TestWithParam<const char*> {};

TEST_P(FeedGenerateAnyMoment, TheDayOfNowHasMatchesInPlay) {
    QTemporaryDir folder;
    const std::string now = GetParam();
    ASSERT_EQ(generateFeed(pathOf(folder),
                           {"--season", "synthetic", "--now", QString::fromStdString(now)}),
              0);
    const Document league = loadDocument(pathOf(folder) / kResources[1]);
    int today = 0;
    int live = 0;
    for (simdjson::dom::object fixture : league.root["fixtures"].get_array()) {
        today += dayPart(text(fixture, "date")) == dayPart(now) ? 1 : 0;
        live += text(fixture, "status") == "LIVE" && text(fixture, "date") <= now ? 1 : 0;
    }
    EXPECT_GE(today, 3);
    EXPECT_GE(live, 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, FeedGenerateAnyMoment,
                         testing::Values("2018-12-11T20:31:00Z",   // cup evening in December
                                         "2019-03-04T09:00:00Z",   // a Monday morning
                                         "2019-07-02T14:00:00Z",   // between two seasons
                                         "2021-01-01T00:40:00Z",   // just after midnight
                                         "2030-05-25T23:50:00Z")); // just before midnight

TEST(FeedGenerate, ScaleRepeatsTheSeason) {
    QTemporaryDir folder;
    ASSERT_EQ(generateFeed(pathOf(folder), {"--now", "2018-12-11T20:31:00Z", "--scale", "3"}), 0);
    const Document league = loadDocument(pathOf(folder) / kResources[1]);
    // Twenty clubs each host the other nineteen, which makes 20 * 19 = 380 matches a season and
    // 1140 at scale 3. The table does not grow with the scale and still has one row per club.
    EXPECT_EQ(league.root["fixtures"].get_array().size(), 3u * 380u);
    EXPECT_EQ(league.root["standings"].get_array().at(0).get_array().size(), 20u);
}

TEST(FeedGenerate, ScaleWithoutASeasonPlaysTheSyntheticOneAndWithTheRealOneIsRefused) {
    QTemporaryDir scaled;
    ASSERT_EQ(generateFeed(pathOf(scaled), {"--now", "2018-12-11T20:31:00Z", "--scale", "2"}), 0);
    EXPECT_EQ(loadDocument(pathOf(scaled) / kResources[1]).root["fixtures"].get_array().size(),
              2u * 380u);
    QProcess refused;
    refused.start(kFeedBinary,
                  {"generate", "--out", "/tmp/unused", "--season", "2018-19", "--scale", "2"});
    ASSERT_TRUE(refused.waitForFinished(10000));
    EXPECT_EQ(refused.exitCode(), 2);
    EXPECT_NE(refused.readAllStandardError().indexOf("2018-19 season was played once"), -1);
}

TEST(FeedGenerate, UnusableArgumentsAreRefused) {
    const std::vector<QStringList> cases{
        {"--now", "yesterday"},  {"--now", "2018-12-11T20:31:00"}, // no zone: ambiguous
        {"--seed", "-3"},        {"--scale", "0"},
        {"--colour", "red"},     {"--seed"},
        {"--season", "2019-20"}, {"--season", "2018-19", "--scale", "2"},
    };
    for (const QStringList& arguments : cases) {
        QTemporaryDir folder;
        EXPECT_EQ(generateFeed(pathOf(folder), arguments), 2) << arguments.join(' ').toStdString();
        EXPECT_FALSE(fs::exists(pathOf(folder) / "Apps")) << arguments.join(' ').toStdString();
    }
}

} // namespace
} // namespace velmora::feedtest

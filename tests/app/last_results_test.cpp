// SPDX-License-Identifier: MIT
// The copy of the last complete download: written whole, read back only while sound, replaced
// only by a newer complete download and bounded in size.

#include "app/last_results.h"
#include "support/temp_dir.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace velmora::app {
namespace {

namespace fs = std::filesystem;

const std::string kCup = R"({"fixtures": [], "standingsChampions": []})";
const std::string kLeague = R"({"fixtures": [], "standings": [], "squads": []})";

void download(LastResults& results, const std::string& cup, const std::string& league,
              std::int64_t savedUtc) {
    results.begin();
    results.keep("cup.json", cup);
    results.keep("league.json", league);
    results.commit(savedUtc);
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path onlyCopyFolder(const fs::path& root) {
    fs::path found;
    for (const auto& entry : fs::directory_iterator(root)) {
        if (entry.path().filename().string().rfind("copy-", 0) == 0) {
            EXPECT_TRUE(found.empty()) << "two copies on disk";
            found = entry.path();
        }
    }
    return found;
}

TEST(LastResults, ACompleteDownloadReadsBackAsItCame) {
    testing::TempDir dir;
    LastResults results(dir.path() / "last");
    download(results, kCup, kLeague, 1544560260);

    const auto copy = results.copy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->savedUtc, 1544560260);
    const auto cup = results.read(*copy, "cup.json");
    ASSERT_TRUE(cup);
    EXPECT_EQ(*cup, kCup);
    EXPECT_GE(cup->capacity() - cup->size(), 64u) << "the parser reads past the end";
    EXPECT_EQ(results.read(*copy, "league.json"), kLeague);
    EXPECT_FALSE(results.read(*copy, "scorers.json")) << "never downloaded";
}

TEST(LastResults, OnlyANewerCompleteDownloadReplacesTheCopy) {
    testing::TempDir dir;
    const fs::path root = dir.path() / "last";
    {
        LastResults results(root);
        download(results, kCup, kLeague, 100);
        // A download that stops half-way: the app is killed or a document fails.
        results.begin();
        results.keep("cup.json", "{\"fixtures\": [1]}");
    }
    LastResults restarted(root);
    auto copy = restarted.copy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->savedUtc, 100);
    EXPECT_EQ(restarted.read(*copy, "cup.json"), kCup);

    download(restarted, "{\"new\": 1}", kLeague, 200);
    copy = restarted.copy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->savedUtc, 200);
    EXPECT_EQ(restarted.read(*copy, "cup.json"), "{\"new\": 1}");
    onlyCopyFolder(root);
}

TEST(LastResults, ADownloadPastTheLimitLeavesTheLastCopy) {
    testing::TempDir dir;
    LastResults results(dir.path() / "last", 100);
    download(results, kCup, kLeague, 100);
    download(results, kCup, std::string(101 - kCup.size(), ' '), 200);

    const auto copy = results.copy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->savedUtc, 100);
    EXPECT_EQ(results.read(*copy, "league.json"), kLeague);
}

TEST(LastResults, ADamagedCopyIsIgnored) {
    const struct {
        const char* name;
        std::function<void(const fs::path& root, const fs::path& copy)> damage;
    } cases[] = {
        {"a document cut short",
         [](const fs::path&, const fs::path& copy) {
             fs::resize_file(copy / "document-1", kLeague.size() / 2);
         }},
        {"a byte changed",
         [](const fs::path&, const fs::path& copy) {
             std::string bytes = contents(copy / "document-0");
             bytes[3] ^= 1;
             std::ofstream(copy / "document-0", std::ios::binary) << bytes;
         }},
        {"a document gone",
         [](const fs::path&, const fs::path& copy) { fs::remove(copy / "document-1"); }},
        {"the copy's folder gone",
         [](const fs::path&, const fs::path& copy) { fs::remove_all(copy); }},
        {"the manifest not JSON",
         [](const fs::path& root, const fs::path&) {
             std::ofstream(root / "manifest.json") << "{\"saved_utc\": 1,";
         }},
        {"the manifest naming a folder elsewhere",
         [](const fs::path& root, const fs::path&) {
             std::ofstream(root / "manifest.json")
                 << R"({"saved_utc": 1, "folder": "../../etc", "documents": []})";
         }},
        {"the manifest with a size that is not one",
         [](const fs::path& root, const fs::path& copy) {
             std::ofstream(root / "manifest.json")
                 << R"({"saved_utc": 1, "folder": ")" << copy.filename().string()
                 << R"(", "documents": [{"path": "cup.json", "size": -4, "crc32": 0}]})";
         }},
        {"the manifest a directory",
         [](const fs::path& root, const fs::path&) {
             fs::remove(root / "manifest.json");
             fs::create_directories(root / "manifest.json");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        const fs::path root = dir.path() / "last";
        LastResults results(root);
        download(results, kCup, kLeague, 100);
        c.damage(root, onlyCopyFolder(root));
        EXPECT_FALSE(results.copy());
    }
}

TEST(LastResults, NoCopyBeforeTheFirstCompleteDownload) {
    testing::TempDir dir;
    LastResults results(dir.path() / "last");
    EXPECT_FALSE(results.copy());
    results.begin();
    results.keep("cup.json", kCup);
    EXPECT_FALSE(results.copy());
}

TEST(LastResults, AFolderThatTakesNoFilesKeepsNothingAndSaysSo) {
    testing::TempDir dir;
    std::ofstream(dir.path() / "last") << "a file where the folder should be";
    LastResults results(dir.path() / "last");
    download(results, kCup, kLeague, 100);
    EXPECT_FALSE(results.copy());
}

TEST(LastResults, AFileTheDownloadWroteIsKeptToo) {
    testing::TempDir dir;
    const fs::path picture = dir.path() / "img.png";
    std::ofstream(picture, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0", 10);
    LastResults results(dir.path() / "last");
    results.begin();
    results.keepFile("img.png", picture);
    results.commit(5);
    const auto copy = results.copy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(results.read(*copy, "img.png"), contents(picture));
}

} // namespace
} // namespace velmora::app

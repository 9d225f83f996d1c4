// SPDX-License-Identifier: MIT
// Randomised documents for the decoder, for a bounded time: mutated copies of a generated
// season must never crash it, and whatever it accepts must leave consistent lists.

#include "feed/builder_rig.h"
#include "tools/feed/feed_process.h"
#include "tools/feed/generated_feed.h"

#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace velmora::feedtest {
namespace {

// Copies of three generated documents are damaged by mutate() and decoded one after another
// through one BuilderRig until the time runs out. The two fixture documents fill the shared
// rig.lists, which are emptied before each run and checked by expectConsistent() after it. Scorers
// go into a vector of their own and are decoded just to see that the call returns. The seed is
// fixed, so run N meets the same mutations each time, though how many runs fit depends on the
// machine.
constexpr auto kBudget = std::chrono::milliseconds(1500);
constexpr std::string_view kValues[] = {"null", "1",    "-3",    "1.5",
                                        "1e99", "\"\"", "\"x\"", "[]",
                                        "{}",   "[1]",  "true",  "\"2018-99-99T99:99:99Z\""};

// Replaces the scalar value after a random key with another value, mostly of another type, so
// that most mutants stay JSON and reach the type checks.
void swapValue(std::string& doc, std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> at(0, doc.size() - 1);
    // The colon may also stand inside a text such as a kick-off time; the cut then runs on past
    // the closing quote, and the mutant is no longer JSON.
    const std::size_t colon = doc.find(':', at(random));
    if (colon == std::string::npos) {
        return;
    }
    std::size_t begin = colon + 1;
    while (begin < doc.size() && doc[begin] == ' ') {
        ++begin;
    }
    std::size_t end = begin;
    if (end < doc.size() && doc[end] == '"') {
        for (++end; end < doc.size() && doc[end] != '"'; ++end) {
            // Steps over the escaped character, so in "a\"b" the scan ends at the last quote and
            // not at the one after the backslash.
            end += doc[end] == '\\';
        }
        ++end;
    } else {
        while (end < doc.size() && std::string_view(",}] \n").find(doc[end]) == std::string::npos) {
            ++end;
        }
    }
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kValues) - 1);
    // An unterminated string leaves end one or two past the size, hence the min. With the colon as
    // last character, begin equals the size and the value is appended.
    doc.replace(begin, std::min(end, doc.size()) - begin, kValues[pick(random)]);
}

void mutate(std::string& doc, std::mt19937& random) {
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<std::size_t> at(0, doc.size() - 1);
    // Cases 0 to 2 come up once in ten each; the other seven go to swapValue().
    switch (kind(random)) {
    case 0:
        doc.resize(at(random));
        break;
    case 1:
        doc[at(random)] = static_cast<char>(random() % 256);
        break;
    case 2:
        doc.insert(at(random), 1, "{}[]\",:"[random() % 7]);
        break;
    default:
        swapValue(doc, random);
        break;
    }
}

void expectConsistent(feed::FeedLists& lists, const std::string& what) {
    auto [days, matches] = lists.retornarPartidos();
    std::set<std::pair<std::string, std::string>> stages;
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (i > 0) {
            // Strictly less, so the days are sorted and no date is listed twice. Comparing as text
            // works because the form is year, month, day at fixed width.
            ASSERT_LT(days[i - 1].fecha, days[i].fecha) << what;
        }
        for (const auto& fase : days[i].fase) {
            ASSERT_TRUE(stages.emplace(days[i].fecha, fase.stage).second) << what;
        }
    }
    for (std::size_t i = 0; i < matches.size(); ++i) {
        ASSERT_EQ(matches[i].fecha.size(), 10u) << what;
        ASSERT_EQ(matches[i].hora.size(), 8u) << what;
        ASSERT_TRUE(stages.count({std::string(matches[i].fecha), std::string(matches[i].fase)}))
            << what;
        // Must come before the comparison below, which reads this kick-off now and again as the
        // previous one in the next round. Equal kick-offs are allowed.
        ASSERT_TRUE(matches[i].kickoffUtc) << what;
        if (i > 0) {
            ASSERT_LE(*matches[i - 1].kickoffUtc, *matches[i].kickoffUtc) << what;
        }
    }
}

TEST(DecoderFuzz, MutatedDocumentsNeverCrashAndLeaveConsistentLists) {
    const GeneratedFeed& feed = generatedFeed();
    const std::string cup = readFile(feed.root / "Apps/Sardeno/fixtures_sardeno.json");
    const std::string league = readFile(feed.root / "Apps/Brenlo/fixtures_brenlo.json");
    const std::string scorers = readFile(feed.root / "Apps/Brenlo/fixtures_brenlo_scorers.json");
    ASSERT_FALSE(cup.empty());
    BuilderRig rig;
    std::mt19937 random(20181211);
    const auto deadline = std::chrono::steady_clock::now() + kBudget;
    int runs = 0;
    int accepted = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        std::string a = cup;
        std::string b = league;
        std::string c = scorers;
        // One to eight rounds; a round damages one of the two fixture documents and, in addition,
        // the scorers.
        for (int i = 0, n = 1 + static_cast<int>(random() % 8); i < n; ++i) {
            mutate(random() % 2 ? a : b, random);
            mutate(c, random);
        }
        rig.lists.resetArrays();
        const bool cupUsed = !rig.builder.cupFixtures(a, "es", "cup");
        const bool leagueUsed = !rig.builder.leagueFixtures(b, "en", "league");
        std::pmr::vector<feed::Goleador> scorers;
        rig.builder.scorers(c, scorers, "scorers");
        accepted += cupUsed && leagueUsed;
        expectConsistent(rig.lists, "run " + std::to_string(runs));
        // A failed ASSERT leaves expectConsistent() but not this loop, so without this check later
        // runs would bury the first failure.
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        ++runs;
    }
    // The mutations must reach the per-element checks, not only the parser's refusal.
    EXPECT_GT(accepted, 0);
}

} // namespace
} // namespace velmora::feedtest

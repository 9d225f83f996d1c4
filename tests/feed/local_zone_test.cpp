// SPDX-License-Identifier: MIT
// The kept local-time conversions of kick-off instants against the C library's own, around the
// summer-time changes of two zones and in zones without them.

#include "feed/builder_rig.h"
#include "feed/local_time.h"

#include <ctime>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace velmora::feedtest {
namespace {

std::tm uncached(std::int64_t epochSeconds) {
    const auto t = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

std::string describe(const std::tm& t) {
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S %z wday %w yday %j", &t);
    return std::string(text) + " dst " + std::to_string(t.tm_isdst);
}

struct ZoneInstants {
    const char* zone;
    // UTC instants the zone's clocks change at (or, for a zone without changes, any instants).
    std::vector<const char*> changes;
};

void PrintTo(const ZoneInstants& c, std::ostream* os) {
    *os << c.zone;
}

class LocalZoneConversions : public ::testing::TestWithParam<ZoneInstants> {};

// Each instant a second, a minute, half an hour and an hour either side of a change and on it,
// visited forwards, backwards and then alternating between the ends, so that the same instant
// comes back after others and straight after itself. Every answer, read only once all are
// asked, is the C library's for its own instant, and each distinct instant is converted once.
TEST_P(LocalZoneConversions, KeptConversionsAreTheLibrarysForEveryInstant) {
    const ZoneInstants& c = GetParam();
    ZoneScope zone(c.zone);
    std::vector<std::int64_t> instants;
    for (const char* change : c.changes) {
        const auto at = feed::parseKickoffUtc(change);
        ASSERT_TRUE(at) << change;
        for (const std::int64_t offset :
             {-3601, -3600, -1800, -60, -1, 0, 1, 60, 1800, 3599, 3600, 3601, 7200}) {
            instants.push_back(*at + offset);
        }
    }
    std::vector<std::int64_t> visits(instants);
    visits.insert(visits.end(), instants.rbegin(), instants.rend());
    for (std::size_t i = 0; i < instants.size(); ++i) {
        const std::int64_t end = instants[i % 2 == 0 ? i / 2 : instants.size() - 1 - i / 2];
        visits.push_back(end);
        visits.push_back(end);
    }

    int conversions = 0;
    feed::LocalZone kept([&conversions](std::int64_t t) {
        ++conversions;
        return uncached(t);
    });
    std::vector<const std::tm*> answers;
    for (const std::int64_t t : visits) {
        answers.push_back(&kept.at(t));
    }
    for (std::size_t i = 0; i < visits.size(); ++i) {
        EXPECT_EQ(describe(*answers[i]), describe(uncached(visits[i])))
            << "instant " << visits[i] << ", visit " << i;
        EXPECT_EQ(answers[i]->tm_gmtoff, uncached(visits[i]).tm_gmtoff) << visits[i];
    }
    EXPECT_EQ(conversions, static_cast<int>(std::set(instants.begin(), instants.end()).size()));

    feed::LocalZone library;
    for (const std::int64_t t : visits) {
        EXPECT_EQ(describe(library.at(t)), describe(uncached(t))) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, LocalZoneConversions,
    ::testing::Values(ZoneInstants{"Europe/Madrid",
                                   {"2018-03-25T01:00:00Z", "2018-10-28T01:00:00Z",
                                    "2019-03-31T01:00:00Z", "2019-10-27T01:00:00Z"}},
                      ZoneInstants{"Europe/London",
                                   {"2018-03-25T01:00:00Z", "2018-10-28T01:00:00Z",
                                    "2019-03-31T01:00:00Z", "2019-10-27T01:00:00Z"}},
                      ZoneInstants{
                          "Asia/Kolkata",
                          {"2018-03-25T01:00:00Z", "2018-10-28T01:00:00Z", "2018-12-31T18:30:00Z"}},
                      ZoneInstants{"UTC", {"2018-12-31T23:59:59Z", "2019-02-28T23:30:00Z"}}),
    [](const ::testing::TestParamInfo<ZoneInstants>& info) {
        std::string name = info.param.zone;
        for (char& ch : name) {
            if (ch == '/') {
                ch = '_';
            }
        }
        return name;
    });

} // namespace
} // namespace velmora::feedtest

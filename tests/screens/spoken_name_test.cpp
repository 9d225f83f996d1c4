// SPDX-License-Identifier: MIT
#include "screens/spoken_name.h"

#include <gtest/gtest.h>

namespace velmora::screens {
namespace {

TEST(SpokenName, WordsLoseTheirCapitalsButInitialsKeepThem) {
    const struct {
        const char* shown;
        const char* spoken;
    } cases[] = {
        {"MANCHESTER UNITED", "Manchester United"},
        {"ATLÉTICO MADRID", "Atlético Madrid"},
        {"PARIS SAINT-GERMAIN", "Paris Saint-Germain"},
        {"FC PORTO", "FC Porto"},
        {"PSV EINDHOVEN", "PSV Eindhoven"},
        {"1. FC KÖLN", "1. FC Köln"},
        {"BRIGHTON & HOVE ALBION", "Brighton & Hove Albion"},
        {"liverpool", "Liverpool"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spokenName(c.shown), c.spoken) << c.shown;
    }
}

} // namespace
} // namespace velmora::screens

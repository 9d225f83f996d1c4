// SPDX-License-Identifier: MIT
#pragma once

// The feed documents as the app downloads them, byte for byte.

#include "tools/feed/season.h"

#include <QByteArray>

namespace velmora::feedgen {

// These paths carry no leading slash: they are joined to a root folder, and an absolute path would
// replace that root instead of extending it.
inline constexpr std::string_view kCupFixturesPath = "Apps/Sardeno/fixtures_sardeno.json";
inline constexpr std::string_view kLeagueFixturesPath = "Apps/Brenlo/fixtures_brenlo.json";
inline constexpr std::string_view kCupScorersPath = "Apps/Ulvenor/fixtures_ulvenor_scorers.json";
inline constexpr std::string_view kBracketImagePath = "Apps/Ulvenor/img_ulvenor.png";
inline constexpr std::string_view kLeagueScorersPath = "Apps/Brenlo/fixtures_brenlo_scorers.json";

QByteArray cupFixturesDocument(const Season& season);
QByteArray leagueFixturesDocument(const Season& season);
QByteArray scorersDocument(const std::vector<Scorer>& scorers);

} // namespace velmora::feedgen

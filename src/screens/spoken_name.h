// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velmora::screens {

// A name as a screen reader should hear it. The feed keeps team names in capitals, and a reader
// spells out some words it meets in capitals: each word keeps only its first letter capital
// ("MANCHESTER UNITED" is read "Manchester United", "ATLÉTICO" "Atlético", "SAINT-GERMAIN"
// "Saint-Germain").
std::string spokenName(std::string_view name);

} // namespace velmora::screens

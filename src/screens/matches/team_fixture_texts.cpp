// SPDX-License-Identifier: MIT
#include "screens/matches/team_fixture_texts.h"

namespace velmora::matches {
namespace {

constexpr std::string_view kStageSeparator = " | ";

} // namespace

StageParts splitStage(std::string_view fase) {
    // The first separator decides: "A | B | C" gives "A" and "B | C".
    const std::size_t at = fase.find(kStageSeparator);
    if (at == std::string_view::npos) {
        return {};
    }
    return {std::string(fase.substr(0, at)), std::string(fase.substr(at + kStageSeparator.size()))};
}

} // namespace velmora::matches

#pragma once

#include "screens/partido_equipo.h"

#include <functional>
#include <string>
#include <string_view>

namespace velmora::matches {

// A stage text is the competition, " | ", then the round. Without the separator both parts are
// empty: the text names neither for sure.
struct StageParts {
    std::string competition;
    std::string roundName;
};
StageParts splitStage(std::string_view fase);

// The centre of a fixture row: the kick-off time, the final score once finished, or the words
// for a time not fixed yet, which are set smaller.
struct CentreText {
    std::string text;
    double size;
};
CentreText centreText(const screens::PartidoEquipo& partido,
                      const std::function<std::string(std::string_view)>& traducir);

} // namespace velmora::matches

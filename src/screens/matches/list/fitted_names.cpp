// SPDX-License-Identifier: MIT
#include "screens/matches/list/fitted_names.h"

namespace velmora::matches {

const FittedName& FittedNames::fit(const std::string& name, const platform::TextStyle& style,
                                   double width, int maxLines, double smallest) {
    Key key{name, style.font, style.size, width, maxLines, smallest};
    if (const auto found = fitted_.find(key); found != fitted_.end()) {
        return found->second;
    }
    FittedName fitted = fitName(name, style, width, maxLines, smallest);
    // Map entries never move, so references handed out earlier survive this insertion.
    return fitted_.emplace(std::move(key), std::move(fitted)).first->second;
}

} // namespace velmora::matches

// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/text_node.h"
#include "screens/matches/fitted_name.h"

#include <map>
#include <string>
#include <tuple>

namespace velmora::matches {

// The team names of the match list as fitted into their boxes, kept for the whole run: fitting
// one measures it at every size it tries, and the same teams come back in row after row and in
// every rebuild of the list.
class FittedNames {
public:
    // What `fitName` gives for these arguments, worked out the first time they are asked for.
    const FittedName& fit(const std::string& name, const platform::TextStyle& style, double width,
                          int maxLines, double smallest);

private:
    using Key = std::tuple<std::string, std::string, double, double, int, double>;
    std::map<Key, FittedName, std::less<>> fitted_;
};

} // namespace velmora::matches

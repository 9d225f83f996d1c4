// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace velmora::app {

// The quiet line under the top bar that says the lists on screen are not fresh from the feed.
// It moves no row and covers none; the next download that completes takes it away. The phrase
// is given untranslated, so that the line follows a change of language; a "#" in it stands for
// `number`, which goes in once the phrase is translated, so that one row of the phrase tables
// serves every number.
class OfflineSign {
public:
    virtual ~OfflineSign() = default;
    virtual void showOffline(const std::string& phrase, std::optional<long long> number) = 0;
    virtual void hideOffline() = 0;
};

} // namespace velmora::app

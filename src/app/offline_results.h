// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

namespace velmora::app {

// The last complete download kept on the device, which the error scene offers when a download
// fails.
class OfflineResults {
public:
    virtual ~OfflineResults() = default;
    // When the kept copy was saved, in epoch seconds; none when no sound copy is kept.
    virtual std::optional<std::int64_t> lastResultsSaved() const = 0;
    // Fills the lists from the copy and opens the match list, marked offline.
    virtual void openLastResults() = 0;
};

} // namespace velmora::app

// SPDX-License-Identifier: MIT
#pragma once

#include "tools/feed/season.h"

#include <filesystem>

namespace velmora::feedgen {

// Writes the five resources under `root`, each replaced atomically so that a server reading the
// same folder never serves half a file. Returns false (after logging why) when a file cannot be
// written.
bool writeFeed(const std::filesystem::path& root, const SeasonOptions& options);

} // namespace velmora::feedgen

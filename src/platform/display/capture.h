#pragma once

#include "platform/display/node.h"

#include <filesystem>

namespace velmora::platform {

// Saves a group, with the parts that lie off the screen, as a JPEG of the highest quality,
// replacing any earlier file. The background is left transparent, which JPEG stores as black.
bool captureGroupToJpeg(const Group& group, const std::filesystem::path& file, double scale);

} // namespace velmora::platform

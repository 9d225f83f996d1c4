// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"
#include "platform/display/group.h"

#include <filesystem>

namespace velmora::platform {

// Saves a group, with the parts that lie off the screen, as a JPEG of the highest quality,
// replacing any earlier file. The background is left transparent, which JPEG stores as black.
bool captureGroupToJpeg(const Group& group, const std::filesystem::path& file, double scale);

// Saves the device screen as it looks now as a PNG, replacing any earlier file: the same file
// that saving the rendered screen with Qt gives, painted and written a band of rows at a time so
// that the screen is never held whole beside what it shows.
bool captureScreenToPng(const Display& display, const std::filesystem::path& file);

} // namespace velmora::platform

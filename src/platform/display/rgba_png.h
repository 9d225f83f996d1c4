// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <filesystem>
#include <optional>

namespace velmora::platform {

// The app's own pictures are 8-bit RGBA PNGs without interlacing: this reads them through
// libpng into the pixels Qt's reader gives, in the file's byte order (Format_RGBA8888), without
// the zlib stream's Adler-32 pass, which costs as much again as inflating them. The chunks'
// CRCs are still checked. Nothing for any other kind of PNG or for a file libpng refuses: Qt's
// reader then decodes it, or says why not.
std::optional<QImage> readRgbaPng(const std::filesystem::path& file);

} // namespace velmora::platform

// SPDX-License-Identifier: MIT
#pragma once

#include "tools/assets/studio.h"

#include <QStringList>

namespace velmora::assets {

// Writes each picture into the images folder (its path without the leading "images/"), as JPEG
// when the name ends in ".jpg" and as PNG otherwise. Returns one line per file that failed.
QStringList writeImages(const Pictures& pictures, const QString& imagesDir);

// Writes one picture to exactly this file.
bool writePicture(const Picture& picture, const QString& file);

// One sheet with every picture at the given scale on a checkered tile (transparency shows),
// each captioned with its path, for looking the set over at phone size.
QImage contactSheet(const Pictures& pictures, const Studio& studio, qreal scale);

} // namespace velmora::assets

// SPDX-License-Identifier: MIT
#pragma once

#include "tools/assets/studio.h"

namespace velmora::assets {

// The pictures with fixed names, by group. Each group lives in its own file.
Pictures surfacePictures(const Studio& studio); // background, bars, bands, rows, tabs
Pictures controlPictures(const Studio& studio); // buttons with their pressed variants
Pictures menuPictures(const Studio& studio);    // side menu, one set per language
Pictures iconPictures(const Studio& studio);    // match events and small markers
Pictures emblemPictures(const Studio& studio);  // splash logo, app icon, competition logos
Pictures lineupPictures(const Studio& studio);  // pitch, fixed shirts, crest placeholder
Pictures teamPictures();                        // a shirt per team and image name

// Every fixed picture, in contact-sheet order.
Pictures fixedPictures(const Studio& studio);

// The fixed pictures and the shirt of every team under each of its image names.
Pictures allPictures(const Studio& studio);

// The app's launcher icon; drawn beside the images, not inside them.
Picture appIcon(const Studio& studio);

} // namespace velmora::assets

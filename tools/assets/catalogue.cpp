// SPDX-License-Identifier: MIT
#include "tools/assets/catalogue.h"

namespace velmora::assets {

Pictures fixedPictures(const Studio& studio) {
    Pictures all;
    // Taken by value because the elements of a braced list are const and could not be moved from.
    for (Pictures group : {surfacePictures(studio), controlPictures(studio), menuPictures(studio),
                           iconPictures(studio), emblemPictures(studio), lineupPictures(studio)}) {
        std::move(group.begin(), group.end(), std::back_inserter(all));
    }
    return all;
}

Pictures allPictures(const Studio& studio) {
    Pictures all = fixedPictures(studio);
    Pictures shirts = teamPictures();
    std::move(shirts.begin(), shirts.end(), std::back_inserter(all));
    return all;
}

} // namespace velmora::assets

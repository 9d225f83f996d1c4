// SPDX-License-Identifier: MIT
#pragma once

#include "text/image_names.h"

#include <functional>
#include <string>
#include <string_view>

namespace velmora::matches {

// The folder prefix of team pictures under "images/" (`getEscudo`): this app draws shirts.
std::string_view getEscudo();
// The scale the match list and the scorers list draw team pictures at (`getSizeEscudo`).
double getSizeEscudo();

// Whether the platform's image loader yields an image for a path. Supplied by the caller, so
// the choice of picture stays testable without a display.
using ImageLoadable = std::function<bool(const std::string& path)>;

inline constexpr std::string_view kNoShieldPicture = "images/shields/noShield.png";

// "images/" + folder + imageName + ".png", or the fallback when that cannot be loaded. An
// image name that is not a safe file name (it comes from the network) is never looked up: it
// counts as a picture that cannot be loaded.
std::string picturePath(std::string_view folder, std::string_view imageName,
                        std::string_view fallback, const ImageLoadable& canLoad);

// A team's picture as every screen draws it: the team name in the screen's own image-name
// form, in the crest folder, or the no-shield picture.
std::string teamPicturePath(std::string_view teamName, text::ImageNameForm form,
                            const ImageLoadable& canLoad);

} // namespace velmora::matches

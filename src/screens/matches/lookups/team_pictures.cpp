// SPDX-License-Identifier: MIT
#include "screens/matches/lookups/team_pictures.h"

namespace velmora::matches {
namespace {

// The app once drew club crests; it now draws team shirts. The style is fixed when building.
enum class TeamPictureStyle { Shields, Shirts };
constexpr TeamPictureStyle kTeamPictureStyle = TeamPictureStyle::Shirts;

} // namespace

// The result is a prefix, not just a folder: the "F" runs straight into the image name, so "ABC"
// becomes "images/shirts/FABC.png".
std::string_view getEscudo() {
    return kTeamPictureStyle == TeamPictureStyle::Shirts ? "shirts/F" : "shields/";
}

double getSizeEscudo() {
    return kTeamPictureStyle == TeamPictureStyle::Shirts ? 0.5 : 0.6;
}

std::string picturePath(std::string_view folder, std::string_view imageName,
                        std::string_view fallback, const ImageLoadable& canLoad) {
    if (!text::isSafeImageName(imageName)) {
        return std::string(fallback);
    }
    std::string path = "images/";
    path += folder;
    path += imageName;
    path += ".png";
    // Calling an empty std::function throws, so a missing loader is tested first and counts as not
    // loadable.
    if (!canLoad || !canLoad(path)) {
        return std::string(fallback);
    }
    return path;
}

std::string teamPicturePath(std::string_view teamName, text::ImageNameForm form,
                            const ImageLoadable& canLoad) {
    return picturePath(getEscudo(), text::replaceCharsImage(form, teamName), kNoShieldPicture,
                       canLoad);
}

} // namespace velmora::matches

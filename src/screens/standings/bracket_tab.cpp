#include "platform/log/console_log.h"
#include "screens/standings/tab_contents.h"

namespace velmora::standings {

std::shared_ptr<platform::ScrollView> copaFinales(const Painter& d, platform::Group& tab,
                                                  const std::string& imagen, double top) {
    // A little air between the tab buttons and the top of the picture.
    auto view = verticalList(d, tab, top + 5, true);
    const std::string file = imagen + ".png";
    auto box =
        d.platform.display().newImage(&view->content(), file, platform::ImageBase::Documents);
    if (!box) {
        platform::logLine("Cannot load the bracket picture " + file);
        return view;
    }
    box->setPosition(platform::Canvas::kWidth / 2, 1 + box->height() / 2);
    // Like the other lists, room after the end so the banner never hides the picture's foot.
    d.transparentBlock(&view->content(), 1 + box->height() + kListFooterHeight / 2,
                       kListFooterHeight);
    return view;
}

} // namespace velmora::standings
